#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
# (the fuzz targets too, each with a plain main) and runs every test (core and windows) through ctest.
set -euo pipefail
cd "$(dirname "$0")"

scripts/instalar-dependencias.sh
cmake -S . -B build-testes -DCMAKE_BUILD_TYPE=Debug -DKELVORA_SANITIZE=ON
cmake --build build-testes --parallel "$(nproc)"

export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-testes --output-on-failure --parallel "$(nproc)"
