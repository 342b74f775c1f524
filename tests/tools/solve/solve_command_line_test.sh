#!/usr/bin/env bash
# quillmoor-solve on small levels: the script it writes wins when quillmoor-sim replays it, the
# trap beside the way is found with its reason and a script that reaches it, a level without one
# gives none, and bad arguments are refused.
# Usage: solve_command_line_test.sh BIN_DIR FIXTURE_TEXT
set -uo pipefail
bin=$1
fixture=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

"$bin/levtool" build "$fixture" "$work/fixture.lev" || { echo "FAIL: levtool build"; exit 1; }

# A win, written and replayed.
out=$("$bin/quillmoor-solve" "$work/fixture.lev" 1 --seed 7 --out "$work/win.txt" --data "$bin") ||
  fail "quillmoor-solve exited with $?: $out"
[ "$(printf '%s\n' "$out" | head -1)" = "solved yes" ] || fail "no win: $out"
printf '%s\n' "$out" | grep -qE '^time [0-9]+\.[0-9]{3} s$' || fail "no time of the win: $out"
printf '%s\n' "$out" | grep -qE '^states [0-9]+$' || fail "no states: $out"
printf '%s\n' "$out" | grep -qE '^seconds [0-9]+\.[0-9]{3}$' || fail "no seconds: $out"
report=$("$bin/quillmoor-sim" "$work/fixture.lev" 1 --seed 7 --script "$work/win.txt" --no-draw --data "$bin")
printf '%s\n' "$report" | grep -qx "levelWon yes" || fail "the script does not win in the simulator: $report"
printf '%s\n' "$report" | grep -qx "levelOutcome 1" || fail "the replay does not end made: $report"

# The trap beside the way, and a script that reaches it, from which no win is left.
out=$("$bin/quillmoor-solve" "$work/fixture.lev" 1 --traps --out "$work/pocket" --data "$bin") ||
  fail "quillmoor-solve --traps exited with $?: $out"
[ "$(printf '%s\n' "$out" | tail -1)" = "traps 1" ] || fail "not one trap: $out"
printf '%s\n' "$out" | grep -q "^trap 1: at [0-9.]* s, the player in cell 3,2: the cell below the exit can no longer be reached$" ||
  fail "the trap or its reason: $out"
[ -f "$work/pocket-trap-1.txt" ] || fail "no trap script"
after=$("$bin/quillmoor-solve" "$work/fixture.lev" 1 --after "$work/pocket-trap-1.txt" --data "$bin")
[ "$(printf '%s\n' "$after" | head -1)" = "solved no" ] || fail "the trap script leads where a win is left: $after"
report=$("$bin/quillmoor-sim" "$work/fixture.lev" 1 --script "$work/pocket-trap-1.txt" --no-draw --data "$bin")
printf '%s\n' "$report" | grep -qx "player cell 3,2 position 140.000,100.000" || fail "the trap script goes elsewhere: $report"

# No trap where every step can be undone.
out=$("$bin/quillmoor-solve" "$work/fixture.lev" 2 --traps --data "$bin")
[ "$(printf '%s\n' "$out" | tail -1)" = "traps 0" ] || fail "a trap where there is none: $out"

# Bad arguments and files: a message and a non-zero status, never a crash.
"$bin/quillmoor-solve" "$work/fixture.lev" >/dev/null 2>&1; [ $? -eq 2 ] || fail "a missing level number is not refused with 2"
"$bin/quillmoor-solve" "$work/fixture.lev" 1 --time-limit -3 >/dev/null 2>&1; [ $? -eq 2 ] || fail "a negative time limit is not refused"
"$bin/quillmoor-solve" "$work/fixture.lev" 9 --data "$bin" >/dev/null 2>&1; [ $? -eq 1 ] || fail "a level the file lacks is not refused with 1"
"$bin/quillmoor-solve" "$work/nothing.lev" 1 >/dev/null 2>&1; [ $? -eq 1 ] || fail "a missing file is not refused with 1"
echo "1 16 Q" >"$work/bad.txt"
"$bin/quillmoor-solve" "$work/fixture.lev" 1 --after "$work/bad.txt" --data "$bin" >/dev/null 2>&1; [ $? -eq 1 ] ||
  fail "a bad script is not refused with 1"

[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "all passed"
