#!/usr/bin/env bash
# The run command's menu entry, installed with HOME pointed at a temporary folder: the entry and
# the icons land in ~/.local/share, the entry starts the installed program (also from a folder
# whose name has blanks), and installing twice changes nothing.
set -euo pipefail
script=$1
appdir=$2
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home
unset XDG_DATA_HOME

falha() { echo "FALHOU: $*" >&2; exit 1; }

# The width and height of a PNG file, from its header.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $3*256+$4 "x" $7*256+$8}'; }

check_install() {
  local pasta=$1
  "$script" "$pasta" >/dev/null
  local share=$HOME/.local/share
  local entry=$share/applications/kelvora.desktop
  [ -f "$entry" ] || falha "a entrada $entry não foi criada"
  [ -f "$share/icons/hicolor/scalable/apps/kelvora.svg" ] || falha "falta o ícone SVG"
  grep -q '<svg' "$share/icons/hicolor/scalable/apps/kelvora.svg" || falha "o ícone SVG não é SVG"
  for size in 48 128 256; do
    local png=$share/icons/hicolor/${size}x${size}/apps/kelvora.png
    [ -f "$png" ] || falha "falta o ícone $png"
    [ "$(png_size "$png")" = "${size}x${size}" ] || falha "o ícone $png mede $(png_size "$png")"
  done
  grep -qx 'Icon=kelvora' "$entry" || falha "a entrada não nomeia o ícone"
  grep -qx 'Type=Application' "$entry" || falha "a entrada não é de um aplicativo"
  grep -qx "Exec=\"$pasta/bin/kelvora\"" "$entry" || falha "Exec não abre $pasta/bin/kelvora: $(grep ^Exec= "$entry")"
  # What the desktop runs: the Exec line unquoted names the program, which answers --version.
  local program
  program=$(sed -n 's/^Exec="\(.*\)"$/\1/p' "$entry")
  "$program" --version | grep -q '^Kelvora Vers' || falha "o programa da entrada não respondeu"
  if command -v desktop-file-validate >/dev/null 2>&1; then
    desktop-file-validate "$entry" || falha "desktop-file-validate recusou a entrada"
  fi
  ls "$share/applications" | grep -q 'tmp' && falha "sobrou um arquivo temporário"
  return 0
}

check_install "$(cd "$appdir" && pwd)"
first=$(cat "$HOME/.local/share/applications/kelvora.desktop")
check_install "$(cd "$appdir" && pwd)"
[ "$first" = "$(cat "$HOME/.local/share/applications/kelvora.desktop")" ] || falha "a segunda instalação mudou a entrada"

# A program folder whose name has blanks.
ln -s "$(cd "$appdir" && pwd)" "$home/Meus Programas"
check_install "$home/Meus Programas"

# No installation folder: refused, nothing written elsewhere.
if "$script" "$home/nada" 2>/dev/null; then falha "aceitou uma pasta sem o programa"; fi
echo "ok"
