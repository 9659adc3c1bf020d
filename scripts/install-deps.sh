#!/usr/bin/env bash
# Installs the Debian 12 packages that ORVEX builds with. Safe to run again:
# it only calls apt-get when a package is missing.
#   install-deps.sh         what the program needs to build and run
#   install-deps.sh test    that, and what the test suites need besides
#                           (a virtual display, the fuzzers' compiler, a
#                           spreadsheet program to open exported workbooks)
set -euo pipefail

packages=(
  g++ cmake make pkg-config binutils
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libcli11-dev nlohmann-json3-dev
  locales  # locale sources: the run pipeline suite builds a decimal-comma locale privately
  # the windows: Qt 6 Widgets, printing, SVG, OpenGL with GLU, and the xcb platform
  qt6-base-dev qt6-svg-dev libqt6opengl6-dev qt6-qpa-plugins
  libgl-dev libglu1-mesa-dev libgl1-mesa-dri libglx-mesa0 fonts-dejavu-core
  libxlsxwriter-dev  # spreadsheet export of graphs
  xdg-utils          # opening reports, manuals and workbooks with the desktop's programs
)
if [ "${1:-}" = "test" ]; then
  packages+=(
    xvfb xauth                          # a display for the window tests
    clang libclang-rt-14-dev            # libFuzzer targets
    libreoffice-calc-nogui              # opens exported workbooks in a test
  )
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The runner suite checks that a run under a decimal-comma locale writes the
# same bytes; it needs de_DE.UTF-8 generated on the machine.
if [ "${1:-}" = "test" ] && ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  $sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
