#!/usr/bin/env bash
# Builds ORVEX and runs every test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# The benchmark is built (one small program) so that it keeps compiling; it is never run as a test.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVEX_BUILD_BENCH=ON >/dev/null
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)"
