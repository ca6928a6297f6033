#!/usr/bin/env bash
# Validates the desktop entry and the AppStream metainfo, installs the built
# program into a temporary prefix and checks that the installed tree is one a
# desktop can start: the program with its data in one folder, a working link
# in bin/, and the desktop files where desktops look for them.
#   packaging_check.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1
build=$2
id=cz.tastovka.Tastovka

desktop-file-validate "$src/packaging/$id.desktop"
appstreamcli validate --no-net "$src/packaging/$id.metainfo.xml"

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
dir=$prefix/lib/tastovka
[[ -x $dir/tastovka ]] || fail "no program in lib/tastovka"
for f in "$src"/data/*.DAT "$src"/data/*.html; do
  [[ -f $dir/$(basename "$f") ]] || fail "$(basename "$f") not installed beside the program"
done
[[ -f $dir/installed-layout ]] || fail "no installed-layout marker: the settings would stay in the prefix"
[[ ! -e $build/installed-layout ]] || fail "the build folder is marked as installed"
[[ -L $prefix/bin/tastovka ]] || fail "bin/tastovka is not a link"
[[ $(readlink -f "$prefix/bin/tastovka") == $(readlink -f "$dir/tastovka") ]] ||
  fail "bin/tastovka does not lead to lib/tastovka/tastovka"
[[ $(readlink "$prefix/bin/tastovka") != /* ]] || fail "bin/tastovka is an absolute link"
[[ -f $prefix/share/applications/$id.desktop ]] || fail "desktop entry not installed"
[[ -f $prefix/share/icons/hicolor/scalable/apps/$id.svg ]] || fail "icon not installed"
[[ -f $prefix/share/metainfo/$id.metainfo.xml ]] || fail "metainfo not installed"
grep -q "^Icon=$id\$" "$prefix/share/applications/$id.desktop" || fail "desktop entry names another icon"
grep -q "^Exec=tastovka\$" "$prefix/share/applications/$id.desktop" || fail "desktop entry starts another program"
echo "installed tree OK"
