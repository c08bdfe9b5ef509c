#!/bin/sh
# Runs a GL suite's test program on the display that shared_display started for this ctest
# run, whose name it wrote to DISPLAY_FILE, and never on the display ctest was started from:
# no test window may open on the player's desktop. CTest puts this in front of the program
# both to list its tests, before the display exists, and to run them; without the file the
# program gets no display at all.
# Usage: on-shared-display.sh DISPLAY_FILE PROGRAM [arguments]
file=$1
shift
unset DISPLAY WAYLAND_DISPLAY
if [ -r "$file" ]; then
  DISPLAY=$(cat "$file")
  export DISPLAY
fi
exec "$@"
