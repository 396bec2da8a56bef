#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quellivar developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Time per formula of quellivar-calc molar-mass - from a file to a file: 100 000 formulas of
# everyday chemistry (salts, hydrates, organic molecules, an ion), the whole run's wall time
# divided by the number of formulas, process start included; the median of several runs, with
# and without --composition.
# Usage: bench/molar_mass_cli.sh [build-dir] [runs]   (default: build, 11)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
runs=${2:-11}
calc=$build/bin/quellivar-calc
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
count=100000

formulas=(H2O 'Fe2(SO4)3' 'CuSO4·5H2O' C6H12O6 NaCl 'K4[Fe(CN)6]' 'Ca(OH)2' C12H22O11 '(NH4)2SO4'
          KMnO4 'Al2(SO4)3·18H2O' C2H5OH H2SO4 NaHCO3 'Mg3(PO4)2' CH3COOH C8H10N4O2
          'Na2CO3·10H2O' 'Ba(NO3)2' 'SO4^2-')
for ((i = 0; i < count; ++i)); do
  echo "${formulas[i % ${#formulas[@]}]}"
done > "$work/formulas"

median_microseconds() {  # median µs a formula of: calc molar-mass ARGS... - < formulas > file
  local times=()
  for ((run = 0; run < runs; ++run)); do
    local start end
    start=$(date +%s%N)
    "$calc" molar-mass "$@" - < "$work/formulas" > "$work/answers"
    end=$(date +%s%N)
    times+=("$((end - start))")
  done
  printf '%s\n' "${times[@]}" | sort -n | awk -v n="$count" '{ t[NR] = $1 } END { printf "%.3f", t[int((NR + 1) / 2)] / n / 1000 }'
}

echo "quellivar-calc molar-mass - on $count formulas, file to file ($build, median of $runs runs):"
echo "  molar mass only: $(median_microseconds) µs a formula"
echo "  --composition:   $(median_microseconds --composition) µs a formula"
