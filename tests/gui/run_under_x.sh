#!/bin/sh
# Runs a window test on a real X server (Xvfb, screen WIDTHxHEIGHT) with a light window manager
# (openbox), as on a user's desktop. The server picks a free display itself (-displayfd) and says
# which once it is ready, so runs in parallel, of this or of other checkouts, never share nor race
# for one. Usage: run_under_x.sh WIDTHxHEIGHT TEST [ARGS...]
size="$1"
shift
for tool in Xvfb openbox; do
  command -v "$tool" >/dev/null 2>&1 || { echo "falta $tool: rode scripts/instalar-dependencias.sh"; exit 1; }
done
work=$(mktemp -d) || exit 1
server=
manager=
finish() {
  [ -n "$manager" ] && kill "$manager" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT
trap 'exit 1' INT TERM

# waitfor WHAT PID TEST...: polls TEST until true (up to 30 s) while PID lives.
waitfor() {
  what="$1"; pid="$2"; shift 2
  tries=0
  until "$@"; do
    tries=$((tries + 1))
    if [ "$tries" -gt 300 ] || ! kill -0 "$pid" 2>/dev/null; then
      echo "$what não iniciou"; cat "$work/x.log" 2>/dev/null; exit 1
    fi
    sleep 0.1
  done
}

Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>"$work/x.log" &
server=$!
waitfor "o servidor X (Xvfb)" "$server" test -s "$work/display"
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY

# The test starts once the window manager is up (openbox runs --startup then).
openbox --startup "touch $work/up" >/dev/null 2>&1 &
manager=$!
waitfor "o gerenciador de janelas (openbox)" "$manager" test -e "$work/up"

QT_QPA_PLATFORM=xcb "$@"
