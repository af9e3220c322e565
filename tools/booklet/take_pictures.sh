#!/bin/sh
# Pictures every window for the manual: take_pictures.sh PROGRAM FOLDER. Runs without a display;
# the sanitizer's leak report of the font and window libraries is not ours. A window that does not
# come up (a slow machine) does not stop the build: the manual goes without that picture, this
# warns, and the tests (gui.TestCaptures, manual.booklet-pages) fail.
program=$1
folder=$2
rm -rf "$folder"
if ! QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 "$program" --capturas "$folder"; then
  echo "AVISO: nem todas as janelas foram fotografadas para o manual (veja as linhas 'falhou' acima)." >&2
fi
exit 0
