#!/usr/bin/env bash
# The whole show through zeltra_capture at 30 steps a second, writing one frame a second: its
# wall and processor time (minutes here, most of them the smoke's compute steps). Not run by
# CTest.   bench/capture/whole_show_time.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export VK_ICD_FILENAMES=${VK_ICD_FILENAMES:-/usr/share/vulkan/icd.d/lvp_icd.json}
TIMEFORMAT='whole show: %R s wall, %U s user, %S s system'
time "$build/tools/capture/zeltra_capture" --out "$out" --fps 30 --every 30
echo "$(($(wc -l < "$out/frames.tsv") - 1)) frames written"
