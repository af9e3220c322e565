#!/usr/bin/env bash
# Installs what is missing, builds the program and its installation folder, and starts it.
set -euo pipefail
cd "$(dirname "$0")"

scripts/instalar-dependencias.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKELVORA_BUILD_BENCH=OFF
cmake --build build --parallel "$(nproc)" --target kelvora kelvora-calc kelvora_installation kelvora_booklet

programa=build/Kelvora/bin/kelvora
# The menu entry and the icon, so the program also starts from the desktop's applications menu.
scripts/instalar-atalho.sh build/Kelvora || echo "Aviso: o atalho no menu de aplicativos não foi instalado."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Não há tela gráfica disponível (DISPLAY vazio)."
  echo "O programa foi compilado em $programa. Para abri-lo sem tela, use uma destas formas:"
  echo "  xvfb-run -a $programa          (pacote xvfb: uma tela virtual)"
  echo "  QT_QPA_PLATFORM=offscreen $programa   (sem janela visível)"
  exit 0
fi
exec "$programa"
