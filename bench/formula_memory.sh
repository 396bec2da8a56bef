#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quellivar developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Peak resident memory of quellivar-calc molar-mass - for formulas of every size: a run of one
# element's symbol (each an atom), the longest formula the reader takes, lines past it (refused
# without being held), and deep brackets round many elements. The reader keeps one set of
# element counts per open bracket, so its part of the peak does not grow with the number of
# atoms; what grows up to the limit is the line itself.
# Usage: bench/formula_memory.sh [build-dir]   (default: build; needs /usr/bin/time)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
calc=$build/bin/quellivar-calc
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

peak() {  # peak resident KiB of: calc molar-mass - < FILE, and its first answer
  /usr/bin/time -f %M -o "$work/peak" "$calc" molar-mass - < "$1" > "$work/answer" || true
  echo "$(tail -n 1 "$work/peak") $(head -c 60 "$work/answer" | head -n 1)"
}

atoms() {  # a line of N hydrogen atoms
  { head -c "$1" /dev/zero | tr '\0' 'H'; echo; } > "$work/line"
}

: > "$work/line"
read -r base _ <<< "$(peak "$work/line")"
echo "empty input: $base KiB"
for count in 65536 1048576 8388608 67108864; do
  atoms "$count"
  read -r kib answer <<< "$(peak "$work/line")"
  echo "$count atoms of H on one line: $kib KiB ($((kib - base)) KiB above empty input): $answer"
done
# 990 nested brackets, each holding ten different elements.
python3 -c "print('(LiBeBNaMgAlSiPSCl' * 990 + 'H' + ')' * 990)" > "$work/line"
read -r kib answer <<< "$(peak "$work/line")"
echo "990 nested brackets of 10 elements each: $kib KiB ($((kib - base)) KiB above empty input): $answer"
