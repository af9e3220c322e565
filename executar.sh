#!/usr/bin/env bash
# Installs what is missing, builds the program, installs it outside the checkout (cmake --install,
# by default under ~/.local) and starts the installed program. The user's data live in the user's
# own folders, so rebuilding or deleting build/ never touches them.
set -euo pipefail
cd "$(dirname "$0")"

scripts/instalar-dependencias.sh
prefixo="${KELVORA_PREFIXO:-$HOME/.local}"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKELVORA_BUILD_BENCH=OFF -DCMAKE_INSTALL_PREFIX="$prefixo"
cmake --build build --parallel "$(nproc)" --target kelvora kelvora-calc kelvora_installation kelvora_booklet
cmake --install build

programa="$prefixo/bin/kelvora"
echo "Kelvora foi instalado em $prefixo/lib/kelvora (para abrir: $programa)."
# The menu entry and the icon point to the installed program folder, not to the checkout.
scripts/instalar-atalho.sh "$prefixo/lib/kelvora" || echo "Aviso: o atalho no menu de aplicativos não foi instalado."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Não há tela gráfica disponível (DISPLAY vazio)."
  echo "Para abrir o programa sem tela, use uma destas formas:"
  echo "  xvfb-run -a $programa          (pacote xvfb: uma tela virtual)"
  echo "  QT_QPA_PLATFORM=offscreen $programa   (sem janela visível)"
  exit 0
fi
exec "$programa"
