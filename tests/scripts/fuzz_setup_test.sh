#!/usr/bin/env bash
# The fuzz set-up reaches real files: every target in fuzz/ is listed in docs/fuzzing.md and has
# seeds in fuzz/corpus/<name>/, and the inputs scripts/fuzz.sh allows are long enough for the
# levels file the game ships, for a level of the largest size and for a classic levels file.
# Called with the source folder and the programs' folder (which holds levtool and quillmoor.lev).
set -u
root="$1"
bin="$2"
failed=0
fail() { echo "$*" >&2; failed=1; }

for src in "$root"/fuzz/fuzz_*.cpp; do
  target=$(basename "$src" .cpp)
  name=${target#fuzz_}
  grep -q "\`$target\`" "$root/docs/fuzzing.md" || fail "$target is not described in docs/fuzzing.md"
  [ -n "$(ls -A "$root/fuzz/corpus/$name" 2>/dev/null)" ] || fail "$target has no seeds in fuzz/corpus/$name/"
done

# At least `size` bytes must be allowed to the target.
allows() {
  local target="$1" size="$2" what="$3" max
  max=$(bash "$root/scripts/fuzz.sh" --max-len "$target") || { fail "scripts/fuzz.sh --max-len $target failed"; return; }
  if [ -z "$max" ]; then
    fail "$target leaves the input length to libFuzzer, which guesses it from the seeds: $what takes $size bytes"
  elif [ "$max" -lt "$size" ]; then
    fail "$target allows inputs of $max bytes: $what takes $size"
  fi
}

shipped=$(stat -c %s "$bin/quillmoor.lev") || exit 1
allows fuzz_levels "$shipped" "the shipped levels file"

# The largest level there can be, built by levtool.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
{
  printf 'quillmoor-levels-text 1\nlevel 1\ntileSetFile "computer.dxg"\nlevelName "Largest"\n'
  printf 'startX 60\nstartY 60\nwidth 100\nheight 100\ngrid\n'
  row=$(printf '16 %.0s' $(seq 100))
  for _ in $(seq 100); do echo "$row"; done
  printf 'end\n'
} >"$work/largest.txt"
"$bin/levtool" build "$work/largest.txt" "$work/largest.lev" || exit 1
allows fuzz_levels "$(stat -c %s "$work/largest.lev")" "a level of 100 x 100 cells"
allows fuzz_classic 170496 "a classic levels file"

[ "$failed" -eq 0 ] && echo "every fuzz target is described, seeded and takes its largest real file"
exit "$failed"
