#!/usr/bin/env bash
# Sets up a Debian 12 machine for Tastovka, builds it and then either starts
# the program (run) or runs the whole test suite (test).
#   tools/dev.sh run    install what is missing, build, start the program
#   tools/dev.sh test   install what is missing, build, run the test suite
set -euo pipefail
cd "$(dirname "$0")/.."

what=${1:-run}
# libqt6svg6 carries Qt's SVG image plugin, which draws the help pictures.
packages=(g++ cmake make pkg-config
  qt6-base-dev qt6-translations-l10n libqt6svg6
  libcanberra-dev sound-theme-freedesktop
  libgtest-dev libgmock-dev libbenchmark-dev
  hunspell hunspell-cs
  fonts-liberation2 fonts-dejavu-core)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=()
  [[ $(id -u) -eq 0 ]] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
cmake --build build -j"$(nproc)"

case "$what" in
  run) exec ./build/tastovka ;;
  test) cd build && exec ctest --output-on-failure -j"$(nproc)" ;;
  *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac
