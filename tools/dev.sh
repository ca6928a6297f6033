#!/usr/bin/env bash
# Sets up a Debian 12 machine for Tastovka, builds it and then either starts
# the program (run) or runs the whole test suite (test).
#   tools/dev.sh run          install what is missing, build, start the program
#   tools/dev.sh test         install what is missing, build, run the test suite
#   tools/dev.sh test-asan    the suite built with AddressSanitizer and
#                             UndefinedBehaviorSanitizer (clang, build-asan/)
#   tools/dev.sh fuzz [SECS]  every fuzz target for SECS seconds (default 60)
#                             on the sanitizer build; crashes land in
#                             build-asan/fuzz-crashes/
#   tools/dev.sh soak [KEYS]  the main-window soak with KEYS random keys
#                             (default 1000000)
#   tools/dev.sh lint         every source against .clang-format, the core
#                             through clang-tidy (.clang-tidy), and the core
#                             and the widgets through clazy's Qt checks
set -euo pipefail
cd "$(dirname "$0")/.."

what=${1:-run}
# libqt6svg6 carries Qt's SVG image plugin, which draws the help pictures.
packages=(g++ cmake make pkg-config
  qt6-base-dev qt6-translations-l10n libqt6svg6
  libqt6sql6-sqlite libqt6sql6-psql postgresql qt6-charts-dev libqt6opengl6-dev
  qtkeychain-qt6-dev
  libcanberra-dev sound-theme-freedesktop
  libgtest-dev libgmock-dev libbenchmark-dev
  hunspell hunspell-cs
  fonts-liberation2 fonts-dejavu-core
  desktop-file-utils appstream
  xvfb xauth xdotool openbox x11-utils
  clang-14 libclang-rt-14-dev clang-format-14 clang-tidy-14 clazy)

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

# Any sanitizer report ends the process with an error, so a test fails on it.
export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1:strict_string_checks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS="suppressions=$PWD/tests/fuzz/lsan.supp:print_suppressions=0"

build_normal() {
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
  cmake --build build -j"$(nproc)" "$@"
}

# One clang build serves the sanitizer suite and the fuzz targets.
build_asan() {
  cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
    -DTASTOVKA_FUZZ=ON "${launcher[@]}" >/dev/null
  cmake --build build-asan -j"$(nproc)" "$@"
}

case "$what" in
  run)
    build_normal
    exec ./build/tastovka
    ;;
  test)
    build_normal
    cd build && exec ctest --output-on-failure -j"$(nproc)"
    ;;
  test-asan)
    build_asan
    cd build-asan && exec ctest --output-on-failure -j"$(nproc)"
    ;;
  fuzz)
    seconds=${2:-60}
    build_asan --target fuzz_ini fuzz_lesson fuzz_owntext
    mkdir -p build-asan/fuzz-crashes
    for target in ini lesson owntext; do
      # The seed corpus stays untouched: what the fuzzer finds goes to a
      # working corpus in the build folder.
      work=build-asan/fuzz-corpus/$target
      mkdir -p "$work"
      echo "== fuzz_$target for $seconds s"
      build-asan/tests/fuzz/fuzz_$target -max_total_time="$seconds" -max_len=4096 -timeout=30 -rss_limit_mb=2048 \
        -artifact_prefix=build-asan/fuzz-crashes/"$target"- -print_final_stats=1 \
        "$work" tests/fuzz/corpus/"$target"
    done
    ;;
  lint)
    # A drift from the house format or a finding of clang-tidy fails.
    git ls-files '*.cpp' '*.h' | xargs clang-format-14 --dry-run -Werror
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
    find core -name '*.cpp' -print0 | xargs -0 -P"$(nproc)" -n4 clang-tidy-14 -p build --quiet 2>&1 |
      { grep -v ' warnings generated\.$' || true; }
    # Qt's own pitfalls (detaching containers, connects, QString misuse).
    find core ui -name '*.cpp' -print0 |
      xargs -0 -P"$(nproc)" -n6 clazy-standalone -p build --checks=level0,level1 --extra-arg=-Werror
    echo "lint: format, clang-tidy and clazy clean"
    ;;
  soak)
    build_normal --target tastovka_soak
    QT_QPA_PLATFORM=offscreen exec ./build/tests/soak/tastovka_soak --keys="${2:-1000000}"
    ;;
  *) echo "usage: $0 run|test|test-asan|fuzz [SECONDS]|soak [KEYS]|lint" >&2; exit 2 ;;
esac
