#!/usr/bin/env bash
# Builds ORVEX and analyses an example project with the headless runner.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target orvex
build/bin/orvex run "${1:-examples/sand-over-clay.ox8d}"
