#!/bin/sh
# Runs a command beside openbox on the X server xvfb-run started: $1 is the
# window manager, the rest the command. A window mapped before openbox is
# ready is taken over when it starts, so nothing waits for it here.
wm=$1
shift
"$wm" --sm-disable >/dev/null 2>&1 &
wm_pid=$!
TASTOVKA_TEST_WM=openbox "$@"
rc=$?
kill "$wm_pid" 2>/dev/null
exit $rc
