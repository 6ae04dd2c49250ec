#!/usr/bin/env bash
# The real program under a virtual X server and openbox, started with a
# file and typed into; then the file is deleted, or renamed, from outside.
# The program asks what to do with the tab; No (close it) brings the usual
# save question for the typing, and Yes there writes the file again where
# it was. The file's bytes are read back.
# Usage: endtoend_filegone.sh PATH/TO/yavo-pad delete|rename
set -uo pipefail
program="$1"
how="$2"
. "$(dirname "$0")/endtoend_common.sh"
require Xvfb xdotool openbox
use_own_home
printf 'old line\n' > "$work/notes.txt"

start_x
start_window_manager openbox
"$program" "$work/notes.txt" &
apid=$!
wait_window 'YavoPad' || exit 1
wait_keyboard "at start" || exit 1
sleep 0.5
xdotool type --delay 40 'nAvu'
sleep 0.5
case "$how" in
    delete) rm "$work/notes.txt" ;;
    rename) mv "$work/notes.txt" "$work/renamed.txt" ;;
esac
wait_window 'File deleted or moved' || exit 1
wait_keyboard "the question" 'File deleted or moved' || exit 1
# No: the tab is to be closed.
xdotool key alt+n
# The typing is not dropped without a word.
wait_window 'Save file' || { echo "the typing was dropped without the save question"; exit 1; }
wait_keyboard "the save question" 'Save file' || exit 1
xdotool key alt+y
for _ in $(seq 1 100); do
    [ -e "$work/notes.txt" ] && break
    sleep 0.1
done
sleep 0.3
quit_through_file_menu || exit 1

printf '\xef\xbb\xbf%s\n' 'ನಾವುold line' > "$work/expected.txt"
if ! cmp -s "$work/expected.txt" "$work/notes.txt"; then
    echo "notes.txt holds:"; od -An -c "$work/notes.txt" 2>&1 | head -5
    exit 1
fi
if [ "$how" = rename ] && [ "$(cat "$work/renamed.txt")" != 'old line' ]; then
    echo "the renamed file was changed"; exit 1
fi
echo "the typing was saved again after the file was ${how}d"
