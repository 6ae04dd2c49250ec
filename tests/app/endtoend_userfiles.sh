#!/usr/bin/env bash
# The real program under openbox with named pipes in place of the user's own
# files that it reads: the QuickBytes file (at start) and the word file
# "usr.dct" (when it builds its word list, 300 ms later). It comes up
# without waiting on either, tells of each in a box beside its window, and,
# the boxes closed, takes the keys typed into its document, which Ctrl+S
# saves.
# Usage: endtoend_userfiles.sh PATH/TO/yavo-pad
set -uo pipefail
program="$1"
. "$(dirname "$0")/endtoend_common.sh"
require Xvfb xdotool openbox
use_own_home
mkdir -p "$XDG_DATA_HOME/yavosoftware" "$XDG_DATA_HOME/Quenvel/Yavo"
mkfifo "$XDG_DATA_HOME/yavosoftware/quickbytes.txt" "$XDG_DATA_HOME/Quenvel/Yavo/usr.dct" || exit 1
printf 'line\n' > "$work/a.txt"

start_x
start_window_manager openbox
"$program" "$work/a.txt" &
apid=$!
wait_window 'YavoPad' || { kill -0 "$apid" 2>/dev/null && echo "no window: waiting on a pipe?"; exit 1; }

shown() { xdotool search --onlyvisible --class 'yavo-pad' 2>/dev/null; }
for _ in $(seq 1 100); do
    [ "$(shown | wc -l)" -ge 3 ] && break
    sleep 0.1
done
[ "$(shown | wc -l)" -eq 3 ] || { echo "$(shown | wc -l) windows, not the window and a box for each file"; exit 1; }
# The window is the largest; Return closes a box that has the keys.
main=$(for w in $(shown); do
           eval "$(xdotool getwindowgeometry --shell "$w")"
           echo "$((WIDTH * HEIGHT)) $w"
       done | sort -n | tail -1 | cut -d' ' -f2)
for w in $(shown); do
    [ "$w" = "$main" ] && continue
    xdotool windowactivate --sync "$w" 2>/dev/null
    xdotool key Return
done
for _ in $(seq 1 100); do
    [ "$(shown | wc -l)" -eq 1 ] && break
    sleep 0.1
done
[ "$(shown | wc -l)" -eq 1 ] || { echo "the boxes did not close"; exit 1; }

xdotool windowactivate --sync "$main" 2>/dev/null
wait_keyboard "after the boxes" || exit 1
xdotool type --delay 40 'ka'
xdotool key ctrl+s
saved() { grep -q 'ಕ' "$work/a.txt"; }
for _ in $(seq 1 100); do
    saved && break
    sleep 0.1
done
saved || { echo "the key typed was not saved: $(od -c "$work/a.txt" | head -2)"; exit 1; }
quit_through_file_menu || exit 1
echo "yavo-pad started beside pipes for its user files, told of them and took the keys"
