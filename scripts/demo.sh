#!/usr/bin/env bash
# Builds ORVEX and opens an example project in the window; without a display
# it analyses the example with the headless runner instead.
#   demo.sh [FILE.ox8d]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
project="${1:-examples/sand-over-clay.ox8d}"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  cmake --build build -j"$(nproc)" --target winorvex2017 orvex_manuals
  exec build/bin/winorvex2017 "$project"
fi
cmake --build build -j"$(nproc)" --target orvex
echo "No display: analysing $project with the headless runner."
build/bin/orvex run "$project"
