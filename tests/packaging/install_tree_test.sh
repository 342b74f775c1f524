#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR with the prefix /usr, checks the tree file by file,
# runs the desktop-entry, AppStream and MIME tools on it where they are installed, checks each
# program's --help and --version against its man page, and runs the staged game and simulator.
# Usage: install_tree_test.sh BUILD_DIR VERSION
set -uo pipefail
build=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

stage=$work/stage
if ! DESTDIR=$stage cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1; then
  cat "$work/install.log"
  echo "FAIL: cmake --install"
  exit 1
fi
usr=$stage/usr

# Every file a desktop install needs, where freedesktop and Debian look for it.
expected=(
  bin/quillmoor bin/quillmooreditor bin/quillmoor-sim bin/quillmoor-solve bin/levtool bin/dxgpack
  share/quillmoor/quillmoor.dxg share/quillmoor/meniu.dxg share/quillmoor/sounds.dxg
  share/quillmoor/computer.dxg share/quillmoor/forest.dxg share/quillmoor/underground.dxg
  share/quillmoor/kitchen.dxg share/quillmoor/editor.dxg share/quillmoor/quillmoor.lev
  share/quillmoor/Quillmoor.Cfg share/quillmoor/LiberationSans-Regular.ttf share/quillmoor/partimes.txt
  share/applications/org.quillmoor.Quillmoor.desktop
  share/applications/org.quillmoor.QuillmoorEditor.desktop
  share/metainfo/org.quillmoor.Quillmoor.metainfo.xml
  share/metainfo/org.quillmoor.QuillmoorEditor.metainfo.xml
  share/mime/packages/quillmoor.xml
  share/man/man6/quillmoor.6.gz share/man/man6/quillmooreditor.6.gz share/man/man6/quillmoor-sim.6.gz share/man/man6/quillmoor-solve.6.gz
  share/man/man1/levtool.1.gz share/man/man1/dxgpack.1.gz
  share/doc/quillmoor/README.md share/doc/quillmoor/architecture.md
  share/doc/quillmoor/screenshots/playing.png share/doc/quillmoor/screenshots/title-menu.png
  share/doc/quillmoor/screenshots/editor.png
)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/org.quillmoor.Quillmoor.png"
             "share/icons/hicolor/${size}x${size}/apps/org.quillmoor.QuillmoorEditor.png")
done
for f in "${expected[@]}"; do
  [ -f "$usr/$f" ] || fail "missing $f (or a link that leads nowhere)"
done
for p in quillmoor quillmooreditor quillmoor-sim quillmoor-solve levtool dxgpack; do
  [ -x "$usr/bin/$p" ] || fail "bin/$p is not executable"
done
# Nothing lands outside the prefix, and nothing of the build's own tools is installed.
extra=$(cd "$stage" && find . -mindepth 1 -maxdepth 1 ! -name usr)
[ -z "$extra" ] || fail "installed outside /usr: $extra"
for tool in artgen menugen soundgen mockup contactsheet; do
  [ ! -e "$usr/bin/$tool" ] || fail "the build tool $tool is installed"
done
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
# The file type: the MIME database built from the staged package names the editor's type for
# both extensions and for the word a levels file begins with.
if command -v update-mime-database >/dev/null; then
  cp -r "$usr/share/mime" "$work/mime"
  if update-mime-database "$work/mime" >"$work/mime.log" 2>&1; then
    grep -qx 'application/x-quillmoor-levels:\*\.lev' "$work/mime/globs" || fail "no glob *.lev in the MIME database"
    grep -qx 'application/x-quillmoor-levels:\*\.qol' "$work/mime/globs" || fail "no glob *.qol in the MIME database"
    grep -q 'QMLV' "$work/mime/magic" || fail "no magic QMLV in the MIME database"
  else
    fail "update-mime-database: $(cat "$work/mime.log")"
  fi
  [ "$(head -c 4 "$usr/share/quillmoor/quillmoor.lev")" = "QMLV" ] || fail "quillmoor.lev does not begin with QMLV"
fi
grep -qx 'MimeType=application/x-quillmoor-levels;' "$usr/share/applications/org.quillmoor.QuillmoorEditor.desktop" ||
  fail "the editor's entry does not open levels files"

# --version of every program, and its man page of the same version.
declare -A section=([quillmoor]=6 [quillmooreditor]=6 [quillmoor-sim]=6 [quillmoor-solve]=6 [levtool]=1 [dxgpack]=1)
# The options a text names: "-o", "--record", ... (a hyphen inside a word, as in quillmoor-sim, is not one).
options_in() { grep -oE '(^|[^A-Za-z0-9./-])--?[a-z][a-z-]*' | sed -E 's/^[^-]*//' | sort -u; }
export XDG_DATA_HOME=$work/xdg
for p in "${!section[@]}"; do
  out=$("$usr/bin/$p" --version 2>&1)
  [ "$out" = "$p (Quillmoor) $version" ] || fail "$p --version says \"$out\""
  man=$(gzip -dc "$usr/share/man/man${section[$p]}/$p.${section[$p]}.gz" | sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g')
  th=$(printf '%s\n' "$man" | grep '^\.TH')
  [[ $th == *"\"Quillmoor $version\""* ]] || fail "$p man page: $th"
  help=$("$usr/bin/$p" --help 2>&1) || fail "$p --help exits non-zero"
  if [ "$(printf '%s\n' "$help" | options_in)" != "$(printf '%s\n' "$man" | options_in)" ]; then
    fail "$p: --help names the options $(printf '%s\n' "$help" | options_in | tr '\n' ' ')but the man page $(printf '%s\n' "$man" | options_in | tr '\n' ' ')"
  fi
done

# The staged programs find the staged data, and the game keeps the user's files in the XDG folder.
help=$("$usr/bin/quillmoor" --help)
[[ $help == *"read from:"$'\n'"  $usr/share/quillmoor/"$'\n'* ]] || fail "quillmoor --help names another data folder: $help"
[[ $help == *"kept in:"$'\n'"  $XDG_DATA_HOME/quillmoor/" ]] || fail "quillmoor --help names another files folder: $help"
[ ! -e "$XDG_DATA_HOME" ] || fail "--help made the files folder"
help=$("$usr/bin/quillmooreditor" --help)
[[ $help == *"$usr/share/quillmoor/"* ]] || fail "quillmooreditor --help names another data folder: $help"
help=$("$usr/bin/quillmoor-sim" --help)
[[ $help == *"$usr/share/quillmoor/"* ]] || fail "quillmoor-sim --help names another data folder: $help"
help=$("$usr/bin/quillmoor-solve" --help)
[[ $help == *"$usr/share/quillmoor/"* ]] || fail "quillmoor-solve --help names another data folder: $help"

before=$(cd "$usr/share/quillmoor" && ls -la --time-style=+%s)
if "$usr/bin/quillmoor" --frames 3 >"$work/game.log" 2>&1; then
  [ -f "$XDG_DATA_HOME/quillmoor/playersnames.grf" ] || fail "no roster in $XDG_DATA_HOME/quillmoor"
  cmp -s "$XDG_DATA_HOME/quillmoor/Quillmoor.Cfg" "$usr/share/quillmoor/Quillmoor.Cfg" ||
    fail "the user's settings are not the installed ones"
  [ "$(stat -c %a "$XDG_DATA_HOME/quillmoor")" = 700 ] || fail "the files folder is not private"
else
  fail "the staged game did not run: $(cat "$work/game.log")"
fi
[ "$before" = "$(cd "$usr/share/quillmoor" && ls -la --time-style=+%s)" ] || fail "the game wrote into its data folder"
"$usr/bin/quillmoor-sim" "$usr/share/quillmoor/quillmoor.lev" 1 >"$work/sim.log" 2>&1 ||
  fail "the staged simulator did not run: $(cat "$work/sim.log")"
"$usr/bin/quillmoor-solve" "$usr/share/quillmoor/quillmoor.lev" 2 >"$work/solve.log" 2>&1 && grep -qx "solved yes" "$work/solve.log" ||
  fail "the staged solver did not win level 2: $(cat "$work/solve.log")"

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s); the install log:"
  cat "$work/install.log"
  exit 1
fi
echo "the staged install of ${#expected[@]} files is complete and runs"
