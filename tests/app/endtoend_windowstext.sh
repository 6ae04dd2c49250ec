#!/usr/bin/env bash
# The real program under a virtual X server and openbox, started with a text
# file in Windows-1252 (single bytes, no byte-order mark, as a Windows editor
# leaves it): Ctrl+S with nothing typed leaves the file as it was; a word
# typed with no click first and Ctrl+S save it in UTF-8 with every accented
# letter kept; File > Exit quits.
# Usage: endtoend_windowstext.sh PATH/TO/yavo-pad
set -uo pipefail
program="$1"
. "$(dirname "$0")/endtoend_common.sh"
require Xvfb xdotool openbox
use_own_home
file="$work/windows.txt"
printf 'caf\xe9 na\xefve \xbd\n' > "$file"
cp "$file" "$work/original.txt"

start_x
start_window_manager openbox
"$program" "$file" &
apid=$!
wait_window 'YavoPad' || exit 1
wait_keyboard "at start" || exit 1
# Nothing changed: nothing is written.
xdotool key ctrl+s
sleep 1
cmp -s "$file" "$work/original.txt" || { echo "an unchanged file was written: $(od -An -tx1 "$file")"; exit 1; }

xdotool type --delay 40 'satyamEva'
xdotool key ctrl+s
printf '\xef\xbb\xbf%s\n' 'ಸತ್ಯಮೇವcafé naïve ½' > "$work/expected"
saved() { cmp -s "$work/expected" "$file"; }
for _ in $(seq 1 100); do
    saved && break
    sleep 0.1
done
saved || { echo "saved bytes: $(od -An -tx1 "$file" | head -3)"; exit 1; }
quit_through_file_menu || exit 1
echo "the Windows-1252 text opened with its accented letters and was saved in UTF-8 with them"
