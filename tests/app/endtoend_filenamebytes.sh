#!/usr/bin/env bash
# The real program started with a file whose name is bytes that are no
# UTF-8 (Latin-1, as an old archive leaves them): it opens the file, a key
# typed and Ctrl+S save it under the same name, and File > Exit quits.
# Usage: endtoend_filenamebytes.sh PATH/TO/yavo-pad
set -uo pipefail
program="$1"
. "$(dirname "$0")/endtoend_common.sh"
require Xvfb xdotool openbox
use_own_home
name="$work/$(printf 'caf\xe9 \xff.txt')"
printf 'latin one\n' > "$name"

start_x
start_window_manager openbox
"$program" "$name" &
apid=$!
wait_window 'YavoPad' || exit 1
# A file that did not open would have shown its message, which takes the
# keys instead.
wait_keyboard "at start" || exit 1
xdotool type --delay 40 'x'
xdotool key ctrl+s
saved() { head -c 3 "$name" | cmp -s - <(printf '\xef\xbb\xbf') && grep -q 'latin one' "$name"; }
for _ in $(seq 1 100); do
    saved && break
    sleep 0.1
done
saved || { echo "the file of those bytes was not saved: $(od -c "$name" | head -2)"; exit 1; }
[ "$(ls "$work" | grep -c 'caf')" -eq 1 ] || { echo "another file was made: $(ls "$work")"; exit 1; }
quit_through_file_menu || exit 1
echo "the file named in bytes that are no UTF-8 opened and was saved"
