#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang in build-fuzz and runs each
# for a bounded time, seeded from examples/ and tests/data/.
#   scripts/fuzz.sh [SECONDS_PER_TARGET]   (default 60)
#   FUZZ_TARGETS="fuzz_json_text ..." scripts/fuzz.sh   runs only those targets
# A crash, leak or timeout leaves its input as build-fuzz/findings/<target>-*;
# make it a fixture in tests/data/, named after what it shows, and add a test
# of the reader it broke that replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
build=build-fuzz
targets=(fuzz_engine_reader fuzz_engine_run fuzz_data_file_reader fuzz_data_file_check
         fuzz_plot_data_reader fuzz_expression_evaluator fuzz_check_run_convert fuzz_json_text)
if [[ -n "${FUZZ_TARGETS:-}" ]]; then read -r -a targets <<<"$FUZZ_TARGETS"; fi

# Every library the targets link is instrumented for coverage and checked by
# the sanitizers; only the targets themselves link libFuzzer's main.
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVEX_FUZZ=ON \
  -DORVEX_BUILD_TESTS=OFF -DORVEX_BUILD_GUI=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${targets[@]}"

seeds="$build/seeds"
rm -rf "$seeds" && mkdir -p "$seeds/data" "$seeds/plot" "$seeds/expression" "$seeds/json" "$build/findings"
cp examples/*.ox8d tests/data/*.ox8d tests/data/*.oxd "$seeds/data/"
cp tests/data/*.ox8p "$seeds/plot/"
printf '%s\n' '12.5' '3*(2+4)' '1e30' '-0.5e-3' '2/0' '((((1))))' > "$seeds/expression/list"
split -l 1 "$seeds/expression/list" "$seeds/expression/seed-" && rm "$seeds/expression/list"
printf 'caf\xe9.ox8d' > "$seeds/json/latin1-name"
printf 'Error on Line 4 Item 7: found \xb0' > "$seeds/json/stray-byte"
printf 'plain \xe2\x82\xac text' > "$seeds/json/utf8"

seed_of() {
  case "$1" in
    fuzz_plot_data_reader) echo "$seeds/plot" ;;
    fuzz_expression_evaluator) echo "$seeds/expression" ;;
    fuzz_json_text) echo "$seeds/json" ;;
    *) echo "$seeds/data" ;;
  esac
}

failed=0
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  echo "== $target (${seconds}s)"
  if ! ASAN_OPTIONS=detect_leaks=1 "$build/bin/$target" "$corpus" "$(seed_of "$target")" \
      -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -max_len=8192 \
      -artifact_prefix="$build/findings/$target-" -print_final_stats=1 2>"$build/$target.log"; then
    failed=1
    echo "   FINDING: see $build/$target.log and $build/findings/"
  fi
  grep -E "stat::number_of_executed_units|stat::new_units_added" "$build/$target.log" | sed 's/^/   /' || true
done
exit "$failed"
