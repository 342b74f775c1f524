#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR with the prefix /usr, checks the tree file by file,
# runs the desktop-entry, AppStream and MIME tools on it where they are installed, checks each
# program's --help and --version against its man page, runs the staged game and simulator from
# /usr/games, and uninstalls it again with the manifest the install wrote.
# Usage: install_tree_test.sh BUILD_DIR VERSION
set -uo pipefail
build=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

stage=$work/stage
# Files of other programs already there, which the uninstall must leave alone.
mkdir -p "$stage/usr/games" "$stage/usr/share/applications" "$stage/usr/share/doc/other"
echo other >"$stage/usr/games/othergame"
mkdir -p "$stage/usr/share/man/man6"
echo other >"$stage/usr/share/man/man6/othergame.6"
echo other >"$stage/usr/share/doc/other/README"
rm -f "$build/install_manifest.txt"
if ! DESTDIR=$stage cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1; then
  cat "$work/install.log"
  echo "FAIL: cmake --install"
  exit 1
fi
# The list of what the install wrote, for the uninstall at the end.
cp "$build/install_manifest.txt" "$work/install_manifest.txt"
usr=$stage/usr

# Every file a desktop install needs, where freedesktop and Debian look for it.
expected=(
  games/quillmoor games/quillmooreditor games/quillmoor-sim games/quillmoor-solve games/levtool games/dxgpack
  share/quillmoor/quillmoor.dxg share/quillmoor/meniu.dxg share/quillmoor/sounds.dxg
  share/quillmoor/computer.dxg share/quillmoor/forest.dxg share/quillmoor/underground.dxg
  share/quillmoor/kitchen.dxg share/quillmoor/editor.dxg share/quillmoor/quillmoor.lev
  share/quillmoor/Quillmoor.Cfg share/quillmoor/partimes.txt
  share/quillmoor/org.quillmoor.Quillmoor.png share/quillmoor/org.quillmoor.QuillmoorEditor.png
  share/applications/org.quillmoor.Quillmoor.desktop
  share/applications/org.quillmoor.QuillmoorEditor.desktop
  share/metainfo/org.quillmoor.Quillmoor.metainfo.xml
  share/metainfo/org.quillmoor.QuillmoorEditor.metainfo.xml
  share/mime/packages/quillmoor.xml
  share/man/man6/quillmoor.6.gz share/man/man6/quillmooreditor.6.gz share/man/man6/quillmoor-sim.6.gz share/man/man6/quillmoor-solve.6.gz
  share/man/man6/levtool.6.gz share/man/man6/dxgpack.6.gz
  share/doc/quillmoor/README share/doc/quillmoor/levels-text-format.md share/doc/quillmoor/par-times-format.md
  share/doc/quillmoor/best-times-format.md share/doc/quillmoor/dxg-format.md
  share/doc/quillmoor/simulator-and-scripts.md share/doc/quillmoor/level-analyser.md
)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/org.quillmoor.Quillmoor.png"
             "share/icons/hicolor/${size}x${size}/apps/org.quillmoor.QuillmoorEditor.png")
done
for f in "${expected[@]}"; do
  [ -f "$usr/$f" ] || fail "missing $f (or a link that leads nowhere)"
done
for p in quillmoor quillmooreditor quillmoor-sim quillmoor-solve levtool dxgpack; do
  [ -x "$usr/games/$p" ] || fail "games/$p is not executable"
done
# Nothing lands outside the prefix, nothing in bin/, nothing of the build's own tools, and of the
# documents only the players' and level makers'.
extra=$(cd "$stage" && find . -mindepth 1 -maxdepth 1 ! -name usr)
[ -z "$extra" ] || fail "installed outside /usr: $extra"
[ ! -e "$usr/bin" ] || fail "installed into bin/: $(ls "$usr/bin")"
for tool in artgen menugen soundgen mockup contactsheet; do
  [ ! -e "$usr/games/$tool" ] || fail "the build tool $tool is installed"
done
docs=$(cd "$usr/share/doc/quillmoor" && ls | tr '\n' ' ')
[ "$docs" = "README best-times-format.md dxg-format.md level-analyser.md levels-text-format.md par-times-format.md simulator-and-scripts.md " ] ||
  fail "the installed documents are: $docs"
grep -qx '## Playing' "$usr/share/doc/quillmoor/README" || fail "the installed README has no part on playing"
grep -qx '## Installing' "$usr/share/doc/quillmoor/README" && fail "the installed README holds the part on installing"
# The font is a link relative to its own folder, to the system's Liberation Sans.
font=$(readlink "$usr/share/quillmoor/LiberationSans-Regular.ttf")
[ "$font" = ../fonts/truetype/liberation2/LiberationSans-Regular.ttf ] || fail "the font links to $font"
# From /usr/share/quillmoor, where the package puts it, it leads to the system's font.
[ -f "$(realpath -m "/usr/share/quillmoor/$font")" ] || fail "the font link leads nowhere from /usr/share/quillmoor"
cmp -s "$usr/share/quillmoor/Quillmoor.Cfg" "$build/bin/Quillmoor.Cfg" || fail "the installed Quillmoor.Cfg differs from the built one"
cmp -s "$usr/share/quillmoor/partimes.txt" "$build/bin/partimes.txt" || fail "the installed partimes.txt differs from the built one"

# Icons are PNGs of the size their folder names.
if command -v file >/dev/null; then
  for size in 16 22 24 32 48 64 128 256; do
    for id in org.quillmoor.Quillmoor org.quillmoor.QuillmoorEditor; do
      info=$(file -b "$usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
      [[ $info == "PNG image data, $size x $size, 8-bit/color RGBA"* ]] || fail "$id at $size: $info"
    done
  done
fi

# The validators of the desktop entries and the AppStream metadata.
if command -v desktop-file-validate >/dev/null; then
  for d in "$usr"/share/applications/*.desktop; do
    out=$(desktop-file-validate "$d" 2>&1) || fail "desktop-file-validate $d: $out"
    [ -z "$out" ] || fail "desktop-file-validate $d says: $out"
  done
else
  echo "desktop-file-validate is not installed: skipped"
fi
if command -v appstreamcli >/dev/null; then
  for m in "$usr"/share/metainfo/*.xml; do
    out=$(appstreamcli validate --no-net "$m" 2>&1) || fail "appstreamcli validate $m: $out"
  done
else
  echo "appstreamcli is not installed: skipped"
fi
# Each component names its licence and its makers.
for m in "$usr"/share/metainfo/*.xml; do
  grep -q '<project_license>GPL-3.0-or-later</project_license>' "$m" || fail "$m names no GPL-3.0-or-later licence"
  grep -q '<developer_name>The Quillmoor developers</developer_name>' "$m" || fail "$m names no developer"
done
# The file type: with the MIME database built from the staged package, a file that begins with a
# levels file's header is a levels file whatever its name, and a "*.lev" that does not is not.
if command -v update-mime-database >/dev/null && command -v gio >/dev/null; then
  mkdir -p "$work/xdgdata" "$work/emptyhome"
  cp -r "$usr/share/mime" "$work/xdgdata/mime"
  if update-mime-database "$work/xdgdata/mime" >"$work/mime.log" 2>&1; then
    cp "$usr/share/quillmoor/quillmoor.lev" "$work/levels.lev"
    cp "$usr/share/quillmoor/quillmoor.lev" "$work/single.qol"
    cp "$usr/share/quillmoor/quillmoor.lev" "$work/levels-without-extension"
    printf 'LEVELS FROM ANOTHER PROGRAM\n' >"$work/other.lev"
    for f in levels.lev single.qol levels-without-extension other.lev; do
      type=$(XDG_DATA_HOME=$work/emptyhome XDG_DATA_DIRS=$work/xdgdata:/usr/share gio info -a standard::content-type "$work/$f" |
             sed -n 's/^ *standard::content-type: //p')
      if [ "$f" = other.lev ]; then
        [ "$type" != application/x-quillmoor-levels ] || fail "$f, without the header, is taken for a levels file"
      else
        [ "$type" = application/x-quillmoor-levels ] || fail "$f is taken for $type"
      fi
    done
  else
    fail "update-mime-database: $(cat "$work/mime.log")"
  fi
else
  echo "update-mime-database or gio is not installed: the file type is not checked"
fi
grep -qx 'MimeType=application/x-quillmoor-levels;' "$usr/share/applications/org.quillmoor.QuillmoorEditor.desktop" ||
  fail "the editor's entry does not open levels files"

# --version of every program, and its man page of the same version.
declare -A section=([quillmoor]=6 [quillmooreditor]=6 [quillmoor-sim]=6 [quillmoor-solve]=6 [levtool]=6 [dxgpack]=6)
# The options a text names: "-o", "--record", ... (a hyphen inside a word, as in quillmoor-sim, is not one).
options_in() { grep -oE '(^|[^A-Za-z0-9./-])--?[a-z][a-z-]*' | sed -E 's/^[^-]*//' | sort -u; }
export XDG_DATA_HOME=$work/xdg
for p in "${!section[@]}"; do
  out=$("$usr/games/$p" --version 2>&1)
  [[ $out =~ ^"$p (Quillmoor) $version"$'\n'"Quillmoor $version, commit "([0-9a-f]{12}|unknown)", built "[0-9]{4}-[0-9]{2}-[0-9]{2}$'\n'.*$'\n'"Licence: GPL-3.0-or-later "[^$'\n']*$ ]] ||
    fail "$p --version says \"$out\""
  man=$(gzip -dc "$usr/share/man/man${section[$p]}/$p.${section[$p]}.gz" | sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g')
  th=$(printf '%s\n' "$man" | grep '^\.TH')
  [[ $th == *"\"Quillmoor $version\""* ]] || fail "$p man page: $th"
  help=$("$usr/games/$p" --help 2>&1) || fail "$p --help exits non-zero"
  if [ "$(printf '%s\n' "$help" | options_in)" != "$(printf '%s\n' "$man" | options_in)" ]; then
    fail "$p: --help names the options $(printf '%s\n' "$help" | options_in | tr '\n' ' ')but the man page $(printf '%s\n' "$man" | options_in | tr '\n' ' ')"
  fi
done

# The staged programs find the staged data, and the game keeps the user's files in the XDG folder.
help=$("$usr/games/quillmoor" --help)
[[ $help == *"read from:"$'\n'"  $usr/share/quillmoor/"$'\n'* ]] || fail "quillmoor --help names another data folder: $help"
[[ $help == *"kept in:"$'\n'"  $XDG_DATA_HOME/quillmoor/" ]] || fail "quillmoor --help names another files folder: $help"
[ ! -e "$XDG_DATA_HOME" ] || fail "--help made the files folder"
help=$("$usr/games/quillmooreditor" --help)
[[ $help == *"$usr/share/quillmoor/"* ]] || fail "quillmooreditor --help names another data folder: $help"
help=$("$usr/games/quillmoor-sim" --help)
[[ $help == *"$usr/share/quillmoor/"* ]] || fail "quillmoor-sim --help names another data folder: $help"
help=$("$usr/games/quillmoor-solve" --help)
[[ $help == *"$usr/share/quillmoor/"* ]] || fail "quillmoor-solve --help names another data folder: $help"

# The game needs its font, which links to the fonts package's file: in the staged tree that file
# is put where the link expects it for the runs below (as the fonts package puts it in /usr),
# and taken away again before the uninstall.
mkdir -p "$usr/share/fonts/truetype/liberation2"
ln -s /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf "$usr/share/fonts/truetype/liberation2/"
before=$(cd "$usr/share/quillmoor" && ls -la --time-style=+%s)
if "$usr/games/quillmoor" --frames 3 >"$work/game.log" 2>&1; then
  [ -f "$XDG_DATA_HOME/quillmoor/playersnames.grf" ] || fail "no roster in $XDG_DATA_HOME/quillmoor"
  cmp -s "$XDG_DATA_HOME/quillmoor/Quillmoor.Cfg" "$usr/share/quillmoor/Quillmoor.Cfg" ||
    fail "the user's settings are not the installed ones"
  [ "$(stat -c %a "$XDG_DATA_HOME/quillmoor")" = 700 ] || fail "the files folder is not private"
else
  fail "the staged game did not run: $(cat "$work/game.log")"
fi
[ "$before" = "$(cd "$usr/share/quillmoor" && ls -la --time-style=+%s)" ] || fail "the game wrote into its data folder"
"$usr/games/quillmoor-sim" "$usr/share/quillmoor/quillmoor.lev" 1 >"$work/sim.log" 2>&1 ||
  fail "the staged simulator did not run: $(cat "$work/sim.log")"
"$usr/games/quillmoor-solve" "$usr/share/quillmoor/quillmoor.lev" 2 >"$work/solve.log" 2>&1 && grep -qx "solved yes" "$work/solve.log" ||
  fail "the staged solver did not win level 2: $(cat "$work/solve.log")"
rm -r "$usr/share/fonts"

# The uninstall removes every file the install wrote, the font link too, and the folders of
# Quillmoor's own, and leaves the other programs' files.
if DESTDIR=$stage cmake -DMANIFEST="$work/install_manifest.txt" -P "$(dirname "$0")/../../packaging/uninstall.cmake" \
     >"$work/uninstall.log" 2>&1; then
  left=$(cd "$stage" && find . ! -type d | sort | tr '\n' ' ')
  [ "$left" = "./usr/games/othergame ./usr/share/doc/other/README ./usr/share/man/man6/othergame.6 " ] ||
    fail "after the uninstall the stage holds: $left"
  [ ! -e "$usr/share/quillmoor" ] && [ ! -e "$usr/share/doc/quillmoor" ] || fail "the uninstall left Quillmoor's folders"
else
  fail "uninstall: $(cat "$work/uninstall.log")"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s); the install log:"
  cat "$work/install.log"
  exit 1
fi
echo "the staged install of ${#expected[@]} files is complete and runs"
