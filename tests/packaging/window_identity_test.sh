#!/usr/bin/env bash
# Runs the game and the editor from a portable copy (the programs and their data copied into a
# fresh folder) on a virtual X display, and checks that each window carries the class its desktop
# entry names in StartupWMClass and the 64-pixel icon the data holds, so that a task bar shows the
# entry's name and icon. Skips (77) without Xvfb, xdotool or xprop.
# Usage: window_identity_test.sh BIN_DIR PACKAGING_SOURCE_DIR
set -uo pipefail
bin=$1
packaging=$2
for tool in Xvfb xdotool xprop; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The portable copy: programs and data side by side, as the build folder has them.
copy=$work/copy
mkdir -p "$copy"
for f in quillmoor quillmooreditor *.dxg quillmoor.lev partimes.txt Quillmoor.Cfg LiberationSans-Regular.ttf \
         org.quillmoor.Quillmoor.png org.quillmoor.QuillmoorEditor.png; do
  (cd "$bin" && cp -L $f "$copy/") || { echo "FAIL: $bin has no $f"; exit 1; }
done

# The display: Xvfb writes its number once it takes connections.
exec 3< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>"$work/xvfb.log")
pids+=($!)
display=
read -r -t 60 display <&3 || { echo "FAIL: Xvfb did not start: $(cat "$work/xvfb.log")"; exit 1; }
export DISPLAY=:$display

# The visible window of a process, waited for with a generous deadline; empty when none came.
window_of() {
  local pid=$1 deadline=$((SECONDS + 120)) w
  while [ $SECONDS -lt $deadline ] && kill -0 "$pid" 2>/dev/null; do
    w=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1)
    [ -n "$w" ] && { echo "$w"; return; }
    sleep 0.2
  done
}

# check NAME DESKTOP_ID COMMAND...: starts the program and checks its window.
check() {
  local name=$1 id=$2
  shift 2
  "$@" >"$work/$name.log" 2>&1 &
  local pid=$!
  pids+=($pid)
  local w
  w=$(window_of "$pid")
  if [ -z "$w" ]; then
    fail "$name showed no window: $(cat "$work/$name.log")"
    return
  fi
  local wanted
  wanted=$(sed -n 's/^StartupWMClass=//p' "$packaging/$id.desktop")
  [ "$wanted" = "$id" ] || fail "$id.desktop names the class \"$wanted\""
  # WM_CLASS(STRING) = "instance", "class"
  local class
  class=$(xprop -id "$w" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
  [ "$class" = "$wanted" ] || fail "$name's window has the class \"$class\", its entry says \"$wanted\": $(xprop -id "$w" WM_CLASS)"
  # _NET_WM_ICON = width, height, pixels...: one 64 x 64 picture, not all of it transparent.
  local icon
  icon=$(xprop -id "$w" -notype 32c _NET_WM_ICON)
  [[ $icon == "_NET_WM_ICON = 64, 64, "* ]] || fail "$name's window has no 64 x 64 icon: ${icon:0:80}"
  local opaque
  opaque=$(printf '%s\n' "${icon#*= 64, 64, }" | tr ',' '\n' | awk '$1 >= 4278190080' | wc -l)
  [ "$opaque" -gt 1000 ] || fail "$name's icon has only $opaque opaque pixels"
  kill "$pid" 2>/dev/null
}

# The editor keeps its recent files in the configuration folder: a fresh one.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 QT_QPA_PLATFORM=xcb
check game org.quillmoor.Quillmoor "$copy/quillmoor"
check editor org.quillmoor.QuillmoorEditor "$copy/quillmooreditor"

[ "$failures" -eq 0 ] || exit 1
echo "the game's and the editor's windows carry their entries' classes and icons"
