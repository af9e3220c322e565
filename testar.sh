#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer,
# builds the fuzz targets with clang, and runs every test (core and windows) through ctest.
set -euo pipefail
cd "$(dirname "$0")"

scripts/instalar-dependencias.sh
cmake -S . -B build-testes -DCMAKE_BUILD_TYPE=Debug -DKELVORA_SANITIZE=ON
cmake --build build-testes --parallel "$(nproc)"

# The libFuzzer targets, built with clang and never run here, so that none falls behind the code
# it reads (the ordinary build above compiles them too, with a plain main).
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Debug -DKELVORA_FUZZ=ON -DKELVORA_SANITIZE=ON \
  -DKELVORA_BUILD_GUI=OFF -DKELVORA_BUILD_BENCH=OFF
cmake --build build-fuzz --parallel "$(nproc)" --target fuzz_targets

export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-testes --output-on-failure --parallel "$(nproc)"
