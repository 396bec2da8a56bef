#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quellivar developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The resident size of quellivar after start and after a tour a user might make: every tool of
# the catalogue once (opened with Return in the catalogue, left with the Catalogue key Alt+Home),
# then the periodic table, the molar mass calculator and the preferences, each opened by its
# shortcut and closed with Ctrl+W, and back to the catalogue. Runs the program in English with
# fresh settings on a virtual display of its own, driven by xdotool.
# Usage: bench/memory_tour.sh [build-dir] [tours]   (default build, 1; a second tour shows growth)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
tours=${2:-1}
program="$build/bin/quellivar"
share="$build/share/quellivar"
[ -x "$program" ] || { echo "no $program: build first (scripts/build $build)" >&2; exit 1; }

if [ -z "${QUELLIVAR_TOUR_DISPLAY:-}" ]; then
  scripts/setup scripts/packages.txt scripts/packages-dev.txt
  exec env QUELLIVAR_TOUR_DISPLAY=1 xvfb-run -a -s '-screen 0 1366x768x24' "$0" "$@"
fi

# The catalogue's tools, counted from its file.
tools=$(/usr/bin/python3 -c 'import plistlib, sys; print(sum(len(c["children"]) for c in plistlib.load(open(sys.argv[1], "rb"))))' \
  "$share/Tools.plist")

home=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$home"' EXIT
env -i PATH="$PATH" DISPLAY="$DISPLAY" XAUTHORITY="${XAUTHORITY:-}" HOME="$home" XDG_CONFIG_HOME="$home/.config" \
  XDG_RUNTIME_DIR="$home" LANG=C.UTF-8 LANGUAGE=en QT_QPA_PLATFORM=xcb "$program" >/dev/null 2>&1 &
pid=$!

resident() { awk '/^VmRSS:/ { printf "%.1f", $2 / 1024 }' "/proc/$pid/status"; }
settle() { sleep "${1:-0.5}"; }
focus() { xdotool windowfocus --sync "$1"; }

main_window=$(timeout 20 xdotool search --sync --all --pid "$pid" --name '^Quellivar$' | head -n1)
settle 1.5
echo "VmRSS after start: $(resident) MiB"

# $1: the shortcut, $2: the window's title
visit_window() {
  focus "$main_window"
  xdotool key --clearmodifiers "$1"
  local window
  window=$(timeout 10 xdotool search --sync --all --pid "$pid" --name "$2" | head -n1)
  [ -n "$window" ] || { echo "the $2 window did not open" >&2; exit 1; }
  settle 1
  focus "$window"
  xdotool key --clearmodifiers ctrl+w
  settle
}

for ((tour = 1; tour <= tours; tour++)); do
  # Down the outline from its first row: Return on a tool opens it (the window takes its title),
  # on a category folds it, so a second Return unfolds it again.
  focus "$main_window"
  xdotool key --clearmodifiers Home
  opened=0
  for ((row = 0; opened < tools && row < 3 * tools; row++)); do
    xdotool key --clearmodifiers Return
    settle 0.4
    if [ "$(xdotool getwindowname "$main_window")" = Quellivar ]; then
      xdotool key --clearmodifiers Return
    else
      opened=$((opened + 1))
      xdotool key --clearmodifiers alt+Home
      settle 0.4
    fi
    xdotool key --clearmodifiers Down
  done
  [ "$opened" -eq "$tools" ] || { echo "opened $opened of the $tools tools" >&2; exit 1; }
  visit_window ctrl+shift+p 'Periodic Table'
  visit_window ctrl+shift+m 'Molar Mass'
  visit_window ctrl+comma 'Preferences'
  focus "$main_window"
  settle 1.5
  echo "VmRSS after tour $tour: $(resident) MiB ($tools tools, the periodic table, molar mass and preferences windows)"
done
