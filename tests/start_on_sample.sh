#!/usr/bin/env bash
# start_on_sample.sh PROGRAM SAMPLE_FOLDER, on an X display: the real executable, with Qt's real
# platform plugin, must open a copy of the sample forest without a complaint and quit when asked.
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
cp -r "$2"/. "$work"
document=$(echo "$work"/*.vmap)

# Left to itself Qt starts a desktop bus on this display, and leaks a buffer of the connection.
DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=xcb "$program" "$document" &
running=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name "$(basename "$document" .vmap)")

# A message box would take the keys, and the program would not quit.
for _ in $(seq 60); do
  xdotool windowfocus "$window" key ctrl+q 2>/dev/null || true
  sleep 0.5
  kill -0 "$running" 2>/dev/null || break
done
kill "$running" 2>/dev/null && echo "The program did not quit." && exit 1
wait "$running"
diff -r "$2" "$work"
