#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quellivar developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# quellivar-calc eval - file to file against CPython's decimal arithmetic alone, in one run:
# CPU nanoseconds per line for each, in rounds that pair the two, and the median ratio; the program's
# user-mode cycles per line when perf is there; the instructions per line that callgrind counts for
# the program (over a smaller input) when valgrind is there; then the
# program's start-up over an empty input beside that of a bare program linking QtCore, its floor.
# The figures are those of a Release build (-O3); by default only quellivar-calc is built, into
# build-release/. A build folder given as the first argument is measured as it stands.
# Usage: bench/eval_cli_vs_cpython.sh [build-dir] [lines]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ $# -ge 1 ]; then
  build=$1
else
  build=$here/../build-release
  cmake -S "$here/.." -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUELLIVAR_WERROR=ON > /dev/null
  cmake --build "$build" --target quellivar-calc --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-4}" > /dev/null
fi
lines=${2:-200000}
calc=$build/bin/quellivar-calc
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Debian's own interpreter, whatever python3 comes first on PATH, so the figure is CPython's as the
# distribution ships it.
python=/usr/bin/python3
echo "CPython: $("$python" --version 2>&1) ($python)"
"$python" "$here/make_eval_input.py" "$lines" > "$work/input.txt"
# CPU time (user + system) rather than wall time, so that other work on a shared machine weighs
# less. This machine's speed drifts by half from one second to the next, so each run of the
# program is paired with a round of CPython's arithmetic just before it, both on one processor
# when taskset is there, and the median of the pairs' ratios is the figure.
pin=()
if command -v taskset > /dev/null; then pin=(taskset -c "$(( $(nproc) - 1 ))"); fi
"${pin[@]}" "$python" "$here/cpython_decimal_arithmetic.py" "$work/input.txt" "$work/output.txt" "$calc" eval - \
  > "$work/pairs.txt"
echo "quellivar-calc eval -, file to file (start-up included), against CPython's decimal arithmetic alone,"
echo "CPU ns/line, one pair a round:"
awk '$1 != "median" { printf "  %s against %s: %s\n", $1, $2, $3 }' "$work/pairs.txt"
awk '$1 == "median" { printf "median ratio: %s of CPython\n", $2 }' "$work/pairs.txt"

# User-mode cycles a line, which stay steady from run to run on one processor where times do
# not (the median of fifteen runs): the figure to compare two builds by. A machine without
# hardware counters answers "<not supported>" or "<not counted>": then nothing is claimed.
if command -v perf > /dev/null && perf stat -e cycles:u true > /dev/null 2>&1; then
  for _ in $(seq 15); do
    "${pin[@]}" perf stat -x, -e cycles:u "$calc" eval - < "$work/input.txt" 2>&1 > /dev/null | awk -F, 'NR == 1 { print $1 }'
  done > "$work/cycles.txt"
  if grep -qvE '^[0-9]+$' "$work/cycles.txt" || ! grep -qE '^[1-9]' "$work/cycles.txt"; then
    echo "user cycles per line: not counted (perf has no cycle counter on this machine)"
  else
    sort -n "$work/cycles.txt" | awk -v n="$lines" '{ c[NR] = $1 } END { printf "user cycles per line (perf, median of %d runs): %.0f\n", NR, c[int((NR + 1) / 2)] / n }'
  fi
else
  echo "user cycles per line: not counted (perf is not installed or cannot count cycles here)"
fi

if command -v valgrind > /dev/null; then
  small=$(( lines < 20000 ? lines : 20000 ))
  head -n "$small" "$work/input.txt" > "$work/small.txt"
  valgrind --tool=callgrind --callgrind-out-file="$work/cg.out" "$calc" eval - \
    < "$work/small.txt" > /dev/null 2> "$work/cg.log"
  total=$(grep -E "^summary:|^totals:" "$work/cg.out" | head -1 | awk '{ print $2 }')
  # The fixed cost of starting the program, measured over an empty input.
  valgrind --tool=callgrind --callgrind-out-file="$work/cg0.out" "$calc" eval - \
    < /dev/null > /dev/null 2> /dev/null
  base=$(grep -E "^summary:|^totals:" "$work/cg0.out" | head -1 | awk '{ print $2 }')
  awk -v t="$total" -v b="$base" -v n="$small" \
    'BEGIN { printf "instructions per line (callgrind, start-up excluded): %.0f\n", (t - b) / n }'
fi

# Start-up over an empty input against its floor: a program that only loads and uses QtCore.
if command -v pkg-config > /dev/null && pkg-config --exists Qt6Core; then
  printf '#include <QString>\nint main(int argc, char** argv) { return QString::fromLocal8Bit(argv[argc - 1]).isEmpty(); }\n' \
    > "$work/floor.cpp"
  c++ -std=c++20 -O2 -fPIC "$work/floor.cpp" -o "$work/floor" $(pkg-config --cflags --libs Qt6Core)
  # CPU microseconds a start, over 50 starts in a row (one start is below the timer's resolution).
  TIMEFORMAT='%3U %3S'
  mean_start() {
    { time (for _ in $(seq 50); do "$@" < /dev/null > /dev/null; done); } 2> "$work/time.txt"
    awk '{ printf "%d", ($1 + $2) * 1e6 / 50 }' "$work/time.txt"
  }
  calc_start=$(mean_start "$calc" eval -)
  floor_start=$(mean_start "$work/floor")
  echo "start-up of eval over an empty input: $calc_start us CPU, a bare QtCore program: $floor_start us"
  if command -v valgrind > /dev/null; then
    valgrind --tool=callgrind --callgrind-out-file="$work/cgf.out" "$work/floor" > /dev/null 2> /dev/null
    floor_base=$(grep -E "^summary:|^totals:" "$work/cgf.out" | head -1 | awk '{ print $2 }')
    echo "start-up instructions (callgrind): $base, the bare QtCore program: $floor_base"
  fi
fi
