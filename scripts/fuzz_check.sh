#!/usr/bin/env bash
# Runs every fuzz target that `make fuzz` built once over each of its seeds (fuzz/corpus/<name>/
# and those the build makes in build/fuzz/fuzz-seeds/<name>/), so that a reader that crashes on a
# seed, or a target that no longer builds, fails the tests. Each target must have seeds.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/fuzz"
status=0
for source in "$root"/fuzz/fuzz_*.cpp; do
  target=$(basename "$source" .cpp)
  name=${target#fuzz_}
  program="$build/bin/$target"
  if [ ! -x "$program" ]; then
    echo "fuzz check: $program is missing: 'make fuzz' did not build it" >&2
    status=1
    continue
  fi
  seeds=()
  for folder in "$root/fuzz/corpus/$name" "$build/fuzz-seeds/$name"; do
    [ -d "$folder" ] || continue
    while IFS= read -r -d '' file; do seeds+=("$file"); done < <(find "$folder" -type f -print0 | sort -z)
  done
  if [ ${#seeds[@]} -eq 0 ]; then
    echo "fuzz check: $target has no seeds in fuzz/corpus/$name/" >&2
    status=1
    continue
  fi
  # Given files rather than folders, libFuzzer runs each input once and ends.
  log=$(mktemp)
  if "$program" "${seeds[@]}" >"$log" 2>&1; then
    echo "fuzz check: $target ran its ${#seeds[@]} seeds"
  else
    cat "$log" >&2
    echo "fuzz check: $target failed on its seeds" >&2
    status=1
  fi
  rm -f "$log"
done
exit $status
