#!/usr/bin/env bash
# Installs the build into a scratch prefix and uses it from there, as a user
# would: the runner analyses an installed example, the window program starts
# and stays up, and the manuals, desktop entry and file type are in place.
#   installed_program_test.sh BUILD_DIR
set -euo pipefail
build="$1"
prefix=$(mktemp -d)
work=$(mktemp -d)
trap 'rm -rf "$prefix" "$work"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
for f in bin/orvex lib/orvex/Orvex2017_DLL.so share/applications/orvex.desktop \
         share/icons/hicolor/scalable/apps/orvex.svg share/mime/packages/orvex.xml; do
  [ -e "$prefix/$f" ] || fail "$f is not installed"
done

cp "$prefix/share/orvex/examples/sand-over-clay.ox8d" "$work/"
(cd "$work" && "$prefix/bin/orvex" run sand-over-clay.ox8d) > "$work/run.txt" || fail "orvex run failed: $(cat "$work/run.txt")"
grep -q "status 0" "$work/run.txt" || fail "no status 0: $(cat "$work/run.txt")"
[ -s "$work/sand-over-clay.ox8o" ] || fail "no report written"

if [ -e "$prefix/bin/winorvex2017" ]; then
  for m in "Orvex 2017 Users Manual.pdf" "OrvexTechnicalManual.pdf"; do
    [ -s "$prefix/lib/orvex/$m" ] || fail "manual $m is not installed"
  done
  if [ -n "${DISPLAY:-}" ]; then
    # The program starts on the installed example and is still running after
    # three seconds; then it is ended.
    "$prefix/bin/winorvex2017" "$work/sand-over-clay.ox8d" > "$work/gui.txt" 2>&1 &
    pid=$!
    sleep 3
    kill -0 "$pid" 2>/dev/null || fail "winorvex2017 did not stay up: $(cat "$work/gui.txt")"
    kill "$pid"; wait "$pid" 2>/dev/null || true
  fi
fi
echo "installed program works"
