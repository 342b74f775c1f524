#!/bin/bash
# quillmoor --play LEVELS_FILE N as a program, on SDL's dummy drivers: a relative levels file from
# the working folder, --record and --frames beside it, no player file written, and every refusal
# on standard error before any window, with its exit status; --replay watching a script to the
# outcome the simulator reaches; a missing font and a failed save at the close, with their status.
# Usage: play_command_line_test.sh BIN SOLUTIONS_FOLDER
set -u
bin=$1
solutions=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A copy of the game whose own folder is its data folder and the folder of its files.
mkdir -p "$work/game" "$work/here/levels"
cp "$bin/quillmoor" "$bin"/*.dxg "$bin/quillmoor.lev" "$bin/Quillmoor.Cfg" "$bin/LiberationSans-Regular.ttf" "$work/game/"
cp "$bin/quillmoor.lev" "$work/here/levels/mine.lev"
head -c 100 "$bin/quillmoor.lev" > "$work/here/levels/short.lev"
cd "$work/here" || fail "no working folder"
game=$work/game/quillmoor

out=$(timeout 60 "$game" --play levels/mine.lev 2 --frames 30 --record runs 2>&1)
status=$?
[ $status -eq 0 ] || fail "a level played for 30 frames ends with status $status: $out"
[ -z "$out" ] || fail "a level played says: $out"
recordings=(runs/level-002-*.txt)
[ ${#recordings[@]} -eq 1 ] && [ -f "${recordings[0]}" ] || fail "no recording of level 2 in runs/: $(ls runs 2>&1)"
grep -q '^# level 2$' "${recordings[0]}" || fail "the recording is not of level 2"
for f in playersnames.grf besttimes.txt; do
  [ ! -e "$work/game/$f" ] || fail "--play wrote $f"
done

# Refusals: the message, the status, and no window (each ends within the timeout).
check() {
  local expected_status=$1 expected=$2
  shift 2
  out=$(timeout 60 "$game" "$@" 2>&1)
  status=$?
  [ $status -eq "$expected_status" ] || fail "$* ends with status $status, not $expected_status: $out"
  [[ $out == *"$expected"* ]] || fail "$* says \"$out\", not \"$expected\""
}
check 1 "Quillmoor: levels/none.lev: cannot open: No such file or directory" --play levels/none.lev 1
check 1 "Quillmoor: levels/mine.lev: there is no level 0; the file holds levels 1 to " --play levels/mine.lev 0
check 1 "Quillmoor: levels/mine.lev: there is no level 999; the file holds levels 1 to " --play levels/mine.lev 999
check 1 "Quillmoor: levels/short.lev: " --play levels/short.lev 1
check 2 "Quillmoor: --play needs a whole level number after the levels file, not \"one\"" --play levels/mine.lev one
check 2 "Quillmoor: --play needs a levels file and a level number" --play levels/mine.lev
check 2 "Quillmoor: --play level number 99999999999999999999 is out of range: no levels file holds it" \
  --play levels/mine.lev 99999999999999999999
printf '1 16\n1 16 Q\n' > bad-script.txt
check 1 "Quillmoor: bad-script.txt: line 2: " --play levels/mine.lev 3 --replay bad-script.txt
check 2 "Quillmoor: --replay needs --play LEVELS_FILE N" --replay bad-script.txt
for f in playersnames.grf besttimes.txt; do
  [ ! -e "$work/game/$f" ] || fail "a refused --play wrote $f"
done

# Watching a script: its level's outcome on standard output, the one the simulator reaches.
watch() {
  local level=$1 script=$2 expected=$3
  shift 3
  out=$(timeout 120 "$game" --play levels/mine.lev "$level" --replay "$script" 2>"$work/watch.err")
  status=$?
  [ $status -eq 0 ] || fail "watching $script ends with status $status: $(cat "$work/watch.err")"
  [ "$out" = "levelOutcome $expected" ] || fail "watching $script prints \"$out\", not \"levelOutcome $expected\""
  sim=$("$bin/quillmoor-sim" levels/mine.lev "$level" --script "$script" --no-draw)
  for line in "$@"; do
    grep -qx "$line" <<< "$sim" || fail "the simulator does not end $script with \"$line\""
  done
}
watch 3 "$solutions/level-03.txt" made "levelWon yes" "levelOutcome 1"
printf '# seed 3\n1 16\n30 16 R\n' > short-walk.txt
watch 3 short-walk.txt none "levelWon no" "aborting no" "playerDead no"
printf '1 16\n1 16 E\n' > give-up.txt
watch 3 give-up.txt aborted "aborting yes" "levelOutcome 3"
[ ! -e "$work/game/playersnames.grf" ] || fail "watching a script wrote the roster"

# Every start and every close that goes wrong says why and ends with status 1.
mv "$work/game/LiberationSans-Regular.ttf" "$work/font.ttf"
check 1 "Quillmoor: Cannot load the font the game writes with: " --frames 3
mkdir "$work/game/LiberationSans-Regular.ttf"
check 1 "LiberationSans-Regular.ttf: is a folder, not a file" --frames 3
rmdir "$work/game/LiberationSans-Regular.ttf"
mv "$work/font.ttf" "$work/game/LiberationSans-Regular.ttf"
chmod 444 "$work/game/Quillmoor.Cfg"
check 1 "Quillmoor.Cfg: cannot save: the file is read-only" --frames 3
check 1 "Quillmoor.Cfg: cannot save: the file is read-only" --play levels/mine.lev 2 --frames 3
chmod 644 "$work/game/Quillmoor.Cfg"
check 0 "" --frames 3
echo "ok"
