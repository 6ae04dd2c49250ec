#!/usr/bin/env bash
# The real program under a virtual X server and openbox, started with one
# file named twice. Typed into and saved, then the other tab asked for
# (Ctrl+Tab), typed into and saved again: the file keeps both edits,
# the first one not written over by a tab that never saw it.
# Usage: endtoend_onefiletwice.sh PATH/TO/yavo-pad
set -uo pipefail
program="$1"
. "$(dirname "$0")/endtoend_common.sh"
require Xvfb xdotool openbox
use_own_home
printf 'old line\n' > "$HOME/notes.txt"

start_x
start_window_manager openbox
"$program" notes.txt notes.txt &
apid=$!
wait_window 'YavoPad' || exit 1
wait_keyboard "at start" || exit 1
sleep 0.5
saved_with() { grep -q "$1" "$HOME/notes.txt"; }
xdotool type --delay 40 'nAvu'
xdotool key ctrl+s
for _ in $(seq 1 100); do
    saved_with 'ನಾವು' && break
    sleep 0.1
done
saved_with 'ನಾವು' || { echo "the first edit was not saved"; exit 1; }
xdotool key ctrl+Tab
sleep 0.5
xdotool type --delay 40 'avaru '
xdotool key ctrl+s
for _ in $(seq 1 100); do
    saved_with 'ಅವರು' && break
    sleep 0.1
done
saved_with 'ಅವರು' || { echo "the second edit was not saved"; exit 1; }
quit_through_file_menu || exit 1

printf '\xef\xbb\xbf%s\n' 'ನಾವುಅವರು old line' > "$work/expected.txt"
if ! cmp -s "$work/expected.txt" "$HOME/notes.txt"; then
    echo "notes.txt holds:"; cat "$HOME/notes.txt"
    exit 1
fi
echo "one file named twice kept both edits"
