#!/usr/bin/env bash
# Makes the Debian packages from a copy of the tree with debhelper, the way `make package` does,
# but taking the programs and data of the given build (`cmake --install` into debian/tmp) instead
# of compiling them again; then checks what each package holds: the programs, menu entries, file
# type, man pages and users' documents in quillmoor, the data and icons in quillmoor-data, the
# copyright and changelog in both, the font as a relative link, and nothing that belongs to the
# other package or to the developers. Skips (77) without dpkg-buildpackage or debhelper.
# Usage: debian_packages_test.sh SOURCE_DIR BUILD_DIR VERSION
set -uo pipefail
src=$1
build=$(cd "$2" && pwd)
version=$3
for tool in dpkg-buildpackage dh fakeroot dpkg-deb; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

tree=$work/quillmoor-$version
mkdir -p "$tree"
tar -C "$src" --exclude=./build --exclude=./.git -c . | tar -C "$tree" -x
# The build's own install stands in for configuring and compiling.
cat >>"$tree/debian/rules" <<RULES

override_dh_auto_configure override_dh_auto_build override_dh_auto_test:
override_dh_auto_install:
	DESTDIR=\$(CURDIR)/debian/tmp cmake --install $build --prefix /usr
# The test build's programs are large; packing them uncompressed saves minutes.
override_dh_builddeb:
	dh_builddeb -- -Znone
RULES
if ! (cd "$tree" && DEB_BUILD_OPTIONS=nostrip dpkg-buildpackage -us -uc -b -d >"$work/build.log" 2>&1); then
  tail -n 40 "$work/build.log"
  echo "FAIL: dpkg-buildpackage"
  exit 1
fi
arch=$(dpkg --print-architecture)
programs=$work/quillmoor_${version}_$arch.deb
data=$work/quillmoor-data_${version}_all.deb
for deb in "$programs" "$data"; do
  [ -f "$deb" ] || { echo "FAIL: no $(basename "$deb"); made: $(ls "$work")"; exit 1; }
done
# "./usr/games/quillmoor" for each file, "./usr/share/quillmoor/x.ttf -> target" for links.
contents() { dpkg-deb -c "$1" | awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }' | sed 's|^\./|/|'; }
contents "$programs" >"$work/programs.txt"
contents "$data" >"$work/data.txt"

# must_hold LIST FILE...: every file is in the list, as a file of its own (a document may be
# compressed, as debhelper does with the larger ones).
must_hold() {
  local list=$1
  shift
  for f in "$@"; do
    grep -qxF "$f" "$work/$list.txt" || { [[ $f == /usr/share/doc/*.md ]] && grep -qxF "$f.gz" "$work/$list.txt"; } ||
      fail "$list package lacks $f"
  done
}
must_hold programs /usr/games/quillmoor /usr/games/quillmooreditor /usr/games/quillmoor-sim \
  /usr/games/levtool /usr/games/dxgpack \
  /usr/share/man/man6/quillmoor.6.gz /usr/share/man/man6/quillmooreditor.6.gz /usr/share/man/man6/quillmoor-sim.6.gz \
  /usr/share/man/man6/levtool.6.gz /usr/share/man/man6/dxgpack.6.gz \
  /usr/share/applications/org.quillmoor.Quillmoor.desktop /usr/share/applications/org.quillmoor.QuillmoorEditor.desktop \
  /usr/share/metainfo/org.quillmoor.Quillmoor.metainfo.xml /usr/share/metainfo/org.quillmoor.QuillmoorEditor.metainfo.xml \
  /usr/share/mime/packages/quillmoor.xml \
  /usr/share/doc/quillmoor/copyright /usr/share/doc/quillmoor/changelog.gz /usr/share/doc/quillmoor/README \
  /usr/share/doc/quillmoor/levels-text-format.md /usr/share/doc/quillmoor/par-times-format.md
must_hold data \
  /usr/share/quillmoor/quillmoor.dxg /usr/share/quillmoor/meniu.dxg /usr/share/quillmoor/sounds.dxg \
  /usr/share/quillmoor/computer.dxg /usr/share/quillmoor/forest.dxg /usr/share/quillmoor/underground.dxg \
  /usr/share/quillmoor/kitchen.dxg /usr/share/quillmoor/editor.dxg /usr/share/quillmoor/quillmoor.lev \
  /usr/share/quillmoor/partimes.txt /usr/share/quillmoor/Quillmoor.Cfg \
  /usr/share/quillmoor/org.quillmoor.Quillmoor.png /usr/share/quillmoor/org.quillmoor.QuillmoorEditor.png \
  "/usr/share/quillmoor/LiberationSans-Regular.ttf -> ../fonts/truetype/liberation2/LiberationSans-Regular.ttf" \
  /usr/share/doc/quillmoor-data/copyright /usr/share/doc/quillmoor-data/changelog.gz
for size in 16 22 24 32 48 64 128 256; do
  must_hold data "/usr/share/icons/hicolor/${size}x${size}/apps/org.quillmoor.Quillmoor.png" \
    "/usr/share/icons/hicolor/${size}x${size}/apps/org.quillmoor.QuillmoorEditor.png"
done

# Each package holds only its own part, and no developers' notes are installed.
grep -E '^/usr/share/(quillmoor|icons)/.' "$work/programs.txt" && fail "the programs' package holds data"
grep -E '^/usr/(games|bin)/.' "$work/data.txt" && fail "the data package holds programs"
grep -E '^/usr/bin/.' "$work/programs.txt" && fail "a program of the game lies outside /usr/games"
grep -E '/(architecture|art|fuzzing|menus-and-sounds|level-editor)\.md|/README\.md|screenshots' \
  "$work/programs.txt" "$work/data.txt" && fail "developers' notes are installed"
grep -E '^/usr/(share/quillmoor/|games/|bin/).*/' "$work/programs.txt" "$work/data.txt" | grep -v -- ' -> ' |
  grep -vE '/$' && fail "a program or data file lies in a sub-folder"
# The installed README is the players' and editor users' part of the tree's README.
dpkg-deb --fsys-tarfile "$programs" | tar -xO ./usr/share/doc/quillmoor/README >"$work/README" 2>/dev/null
for part in "## Playing" "## The editor" "## Licence"; do
  grep -qxF "$part" "$work/README" || fail "the installed README lacks \"$part\""
done
for part in "## Installing" "## Rebuilding the data" "## Other targets"; do
  grep -qxF "$part" "$work/README" && fail "the installed README holds the developers' part \"$part\""
done

# Control fields: one package per architecture, one for all; the programs need their data.
field() { dpkg-deb -f "$1" "$2"; }
[ "$(field "$programs" Architecture)" = "$arch" ] || fail "quillmoor is for $(field "$programs" Architecture)"
[ "$(field "$data" Architecture)" = all ] || fail "quillmoor-data is for $(field "$data" Architecture)"
[[ $(field "$programs" Depends) == *"quillmoor-data (= $version)"* ]] || fail "quillmoor depends on: $(field "$programs" Depends)"
[[ $(field "$data" Depends) == *fonts-liberation2* ]] || fail "quillmoor-data depends on: $(field "$data" Depends)"
[ "$(field "$programs" Section)" = games ] || fail "quillmoor is in the section $(field "$programs" Section)"

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s). quillmoor holds:"; cat "$work/programs.txt"
  echo "quillmoor-data holds:"; cat "$work/data.txt"
  exit 1
fi
echo "quillmoor holds $(wc -l <"$work/programs.txt") entries, quillmoor-data $(wc -l <"$work/data.txt"), each its own"
