#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quellivar developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# One long input line through a pipe into quellivar-calc eval - and molar-mass -, at each size
# given in MiB: the seconds each takes and the growth from one size to the next. A pipe hands
# the line over in pieces of at most 64 KiB, so a program that searched its whole line buffer
# after every read would take time growing with the square of the size (4 times the size, 16
# times the time); time in proportion to the size grows 4 times.
# The eval line is spaces before a 1, the molar-mass line a formula refused at its first
# character, so that the line handling, not the arithmetic, is what is measured.
# Usage: bench/cli_long_line.sh [build-dir] [MiB...]   (default: build, 8 32 128)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
shift || true
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(8 32 128)
calc=$build/bin/quellivar-calc
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

seconds() {  # seconds of wall time of: cat FILE | calc ARGS...
  local file=$1
  shift
  local start end
  start=$(date +%s.%N)
  cat "$file" | "$calc" "$@" > /dev/null || true
  end=$(date +%s.%N)
  echo "$start $end" | awk '{ printf "%.3f", $2 - $1 }'
}

for command in eval molar-mass; do
  previous=
  echo "quellivar-calc $command - on one line through a pipe:"
  for size in "${sizes[@]}"; do
    if [ "$command" = eval ]; then
      { head -c "$((size * 1024 * 1024))" /dev/zero | tr '\0' ' '; echo 1; } > "$work/line"
    else
      { head -c "$((size * 1024 * 1024))" /dev/zero | tr '\0' 'x'; echo; } > "$work/line"
    fi
    took=$(seconds "$work/line" "$command" -)
    if [ -n "$previous" ]; then
      echo "  $size MiB: $took s ($(echo "$took $previous" | awk '{ printf "%.1f", $1 / ($2 > 0 ? $2 : 0.001) }') times the previous size's)"
    else
      echo "  $size MiB: $took s"
    fi
    previous=$took
  done
done
