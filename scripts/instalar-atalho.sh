#!/usr/bin/env bash
# Puts Kelvora in the user's applications menu, like any other desktop program: a freedesktop
# entry in ~/.local/share/applications and the icon (SVG and PNG sizes) in the user's hicolor
# theme. Argument: the installed program folder (with bin/kelvora and imagens/).
set -euo pipefail

if [ $# -ne 1 ] || [ ! -x "$1/bin/kelvora" ]; then
  echo "uso: $0 PASTA_DA_INSTALACAO   (a pasta Kelvora com bin/kelvora)" >&2
  exit 2
fi
appdir=$(cd "$1" && pwd)
imagens="$appdir/imagens"
dados="${XDG_DATA_HOME:-$HOME/.local/share}"
aplicativos="$dados/applications"
icones="$dados/icons/hicolor"

for arquivo in kelvora.svg kelvora-48.png kelvora-128.png kelvora-256.png; do
  if [ ! -f "$imagens/$arquivo" ]; then
    echo "O ícone $imagens/$arquivo não existe: compile o programa antes (cmake --build)." >&2
    exit 1
  fi
done

# Copies a file into place through a temporary name, so the menu never sees half a file.
instalar() {
  local origem=$1 destino=$2
  mkdir -p "$(dirname "$destino")"
  cp "$origem" "$destino.tmp.$$"
  mv -f "$destino.tmp.$$" "$destino"
}

instalar "$imagens/kelvora.svg" "$icones/scalable/apps/kelvora.svg"
for tamanho in 48 128 256; do
  instalar "$imagens/kelvora-$tamanho.png" "$icones/${tamanho}x${tamanho}/apps/kelvora.png"
done

# A value of the entry: backslashes doubled (the desktop entry's string escape).
valor() { printf '%s' "$1" | sed 's/\\/\\\\/g'; }
# The program as an argument of Exec: in double quotes, with ", `, $ and \ escaped, and % doubled.
argumento() {
  local texto
  texto=$(printf '%s' "$1" | sed -e 's/[\\"`$]/\\&/g' -e 's/%/%%/g')
  valor "\"$texto\""
}

mkdir -p "$aplicativos"
entrada="$aplicativos/kelvora.desktop"
cat > "$entrada.tmp.$$" <<FIM
[Desktop Entry]
Type=Application
Version=1.5
Name=Kelvora
GenericName=Folha de pagamento doméstica
Comment=Registro, pagamentos, férias, 13º salário, rescisão e documentos do empregado doméstico
Exec=$(argumento "$appdir/bin/kelvora")
Path=$(valor "$appdir/bin")
Icon=kelvora
Terminal=false
StartupNotify=true
Categories=Office;Finance;
Keywords=folha;salário;doméstica;doméstico;eSocial;INSS;FGTS;férias;rescisão;
FIM
mv -f "$entrada.tmp.$$" "$entrada"

# The menus of most desktops notice the new files by themselves; these caches help the others.
if command -v update-desktop-database >/dev/null 2>&1; then
  update-desktop-database -q "$aplicativos" 2>/dev/null || true
fi
if command -v gtk-update-icon-cache >/dev/null 2>&1; then
  gtk-update-icon-cache -q -t "$icones" 2>/dev/null || true
fi
echo "Kelvora foi incluído no menu de aplicativos ($entrada)."
