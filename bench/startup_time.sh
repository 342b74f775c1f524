#!/usr/bin/env bash
# Start-up time of the game: whole runs of `quillmoor --frames N` without a display, wall clock of each, median and spread.
#
# usage: bench/startup_time.sh [BIN_DIR] [RUNS] [FRAMES] [VIDEO_DRIVER]
#   BIN_DIR       the built programs and their data (default build/release/bin); the runs use a
#                 copy of it, since the game saves its roster and configuration when it closes
#   RUNS          number of timed runs (default 20), after one untimed run that warms the file cache
#   FRAMES        frames each run plays before it closes as the window's close does (default 1)
#   VIDEO_DRIVER  offscreen or dummy (default offscreen); the sound runs on SDL's dummy driver
set -euo pipefail

bin_dir=${1:-build/release/bin}
runs=${2:-20}
frames=${3:-1}
driver=${4:-offscreen}

if [[ ! -x "$bin_dir/quillmoor" ]]; then
    echo "startup_time.sh: no quillmoor in $bin_dir (run make release first)" >&2
    exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$bin_dir"/. "$work"/
cd "$work"

run_once() {
    SDL_VIDEODRIVER=$driver SDL_AUDIODRIVER=dummy ./quillmoor --frames "$frames" >/dev/null 2>&1
}

run_once || { echo "startup_time.sh: quillmoor --frames $frames failed" >&2; exit 1; }
times=()
for ((i = 0; i < runs; ++i)); do
    t0=$(date +%s%N)
    run_once
    t1=$(date +%s%N)
    times+=($(((t1 - t0) / 1000)))
done

printf '%s\n' "${times[@]}" | sort -n | awk -v runs="$runs" -v frames="$frames" -v driver="$driver" '
    { v[NR] = $1 / 1000 }
    END {
        median = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "quillmoor --frames %d, video %s: %d runs, median %.1f ms, min %.1f ms, max %.1f ms\n",
               frames, driver, runs, median, v[1], v[NR]
    }'
