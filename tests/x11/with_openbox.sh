#!/bin/sh
# Runs a command beside openbox on the X server xvfb-run started: $1 is the
# window manager, the rest the command. The command starts once openbox
# manages the screen (at most about five seconds later): a window mapped
# before is framed and focused only when openbox takes it over, later than
# the tests wait for.
wm=$1
shift
"$wm" --sm-disable >/dev/null 2>&1 &
wm_pid=$!
tries=0
while ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && [ "$tries" -lt 100 ]; do
  sleep 0.05
  tries=$((tries + 1))
done
TASTOVKA_TEST_WM=openbox "$@"
rc=$?
kill "$wm_pid" 2>/dev/null
exit $rc
