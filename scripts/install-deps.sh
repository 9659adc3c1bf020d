#!/usr/bin/env bash
# Installs the Debian 12 packages that ORVEX builds and tests with. Safe to run
# again: it only calls apt-get when a package is missing.
set -euo pipefail

packages=(
  g++ cmake make pkg-config binutils
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libcli11-dev nlohmann-json3-dev
  locales  # locale sources: the run pipeline suite builds a decimal-comma locale privately
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
