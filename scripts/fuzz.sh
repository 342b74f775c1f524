#!/usr/bin/env bash
# Runs one fuzz target that `make fuzz` built, for a while (docs/fuzzing.md).
#
#   scripts/fuzz.sh TARGET [SECONDS]      e.g. scripts/fuzz.sh fuzz_levels 300
#   scripts/fuzz.sh --max-len TARGET      prints the input length the run allows ("" for libFuzzer's guess)
#
# The run starts from the target's seeds (fuzz/corpus/<name>/ and those the build makes in
# build/fuzz/fuzz-seeds/<name>/) and keeps what it finds in build/fuzz/work/<name>/, which the next
# run starts from. Inputs may grow as long as the largest real file the reader takes.
set -euo pipefail

# The longest input worth trying, for readers whose real files are larger than libFuzzer's guess
# (the largest seed, at least 4096 bytes).
max_len_of() {
  case "${1#fuzz_}" in
    levels) echo 200000 ;;   # a level of 100 x 100 cells makes a file of about 164 000 bytes
    classic) echo 180000 ;;  # a classic levels file is 170 496 bytes
    *) echo ;;
  esac
}
if [ "${1:-}" = "--max-len" ]; then
  max_len_of "${2:?usage: scripts/fuzz.sh --max-len TARGET}"
  exit 0
fi

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/fuzz"
target="${1:?usage: scripts/fuzz.sh TARGET [SECONDS]}"
seconds="${2:-300}"
name="${target#fuzz_}"
program="$build/bin/$target"
[ -x "$program" ] || { echo "$program is missing: run 'make fuzz' first" >&2; exit 1; }
max_len=$(max_len_of "$name")

work="$build/work/$name"
mkdir -p "$work"
corpora=("$work")
for seeds in "$root/fuzz/corpus/$name" "$build/fuzz-seeds/$name"; do
  [ -d "$seeds" ] && corpora+=("$seeds")
done
options=(-max_total_time="$seconds" -print_final_stats=1)
[ -n "$max_len" ] && options+=(-max_len="$max_len")
cd "$build"
exec "$program" "${options[@]}" "${corpora[@]}"
