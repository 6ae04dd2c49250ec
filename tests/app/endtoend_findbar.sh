#!/usr/bin/env bash
# The real program under a virtual X server, on its own or under the openbox
# window manager: the Find bar opened with Ctrl+F and closed with Escape,
# then another script chosen from the Script menu, Find Next and Find
# Previous pressed with the bar closed, each followed by keys typed with the
# Phonetic layout: every key reaches the document, none the hidden search
# field. Saved with Ctrl+S and the file read back.
# Usage: endtoend_findbar.sh PATH/TO/yavo-pad [openbox]
set -uo pipefail
program="$1"
manager="${2:-}"
. "$(dirname "$0")/endtoend_common.sh"
require Xvfb xdotool
[ -z "$manager" ] || require "$manager"
use_own_home
printf 'end\n' > "$work/a.txt"

start_x
[ -z "$manager" ] || start_window_manager "$manager"

"$program" "$work/a.txt" &
apid=$!
wait_window 'YavoPad' || exit 1
[ -n "$manager" ] || xdotool search --onlyvisible --name 'YavoPad' windowfocus --sync 2>/dev/null
wait_keyboard "at start" || exit 1
sleep 0.5

# The search field takes the keys while the bar is shown, and gives them
# back when Escape closes it.
xdotool key ctrl+f
sleep 0.5
xdotool key Escape
sleep 0.3
# Script > Telugu, the second entry, from the keyboard. Alt+R opens Format,
# whose key Script shares: Script is reached from Edit, two menus on.
xdotool key --delay 200 alt+e Right Right Down Return
sleep 0.3
xdotool type --delay 40 'satyamEva jayate'
xdotool key F3
sleep 0.3
xdotool type --delay 40 ' nAvu'
xdotool key shift+F3
sleep 0.3
xdotool type --delay 40 ' nAvu'
xdotool key ctrl+s
sleep 0.5
quit_through_file_menu || exit 1

# The Phonetic layout in Telugu: the Kannada letters moved to the Telugu
# block.
printf '\xef\xbb\xbf%s\n' 'సత్యమేవ జయతె నావు నావుend' > "$work/expected.txt"
if ! cmp -s "$work/expected.txt" "$work/a.txt"; then
    echo "a.txt holds:"; cat "$work/a.txt"; echo "expected:"; cat "$work/expected.txt"
    exit 1
fi
echo "typed after the Find bar was closed${manager:+ under $manager}: all in the document"
