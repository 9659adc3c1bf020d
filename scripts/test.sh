#!/usr/bin/env bash
# Builds ORVEX and runs every test suite; the window suites run on a virtual
# display (xvfb), and their screenshots land in build/screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
# The benchmarks are built so that they keep compiling; they are never run as tests.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVEX_BUILD_BENCH=ON >/dev/null
cmake --build build -j"$(nproc)"
xvfb-run -a -s "-screen 0 1920x1080x24" \
  ctest --test-dir build --output-on-failure -j"$(nproc)"
