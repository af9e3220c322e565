#!/bin/sh
# Runs a window test on a real X server (Xvfb, screen WIDTHxHEIGHT) with a light window manager
# (openbox), as on a user's desktop. Usage: run_under_x.sh WIDTHxHEIGHT TEST [ARGS...]
size="$1"
shift
for tool in xvfb-run openbox; do
  command -v "$tool" >/dev/null 2>&1 || { echo "falta $tool: rode scripts/instalar-dependencias.sh"; exit 1; }
done
exec xvfb-run -a -s "-screen 0 ${size}x24" sh -c '
  openbox >/dev/null 2>&1 &
  manager=$!
  sleep 1
  QT_QPA_PLATFORM=xcb "$@"
  status=$?
  kill "$manager" 2>/dev/null
  exit $status' sh "$@"
