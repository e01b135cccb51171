#!/usr/bin/env bash
# The whole show through zeltra_capture: its wall and processor time. By default at 30 steps a
# second writing one frame a second (minutes here, most of them the smoke's compute steps); other
# capture options replace those, --video taking a name inside the temporary folder. Not run by
# CTest.   bench/capture/whole_show_time.sh [BUILD_DIR [CAPTURE OPTIONS...]]
set -euo pipefail
build=$(realpath "${1:-build}")
options=("${@:2}")
[ ${#options[@]} -gt 0 ] || options=(--fps 30 --every 30)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cd "$out"
export VK_ICD_FILENAMES=${VK_ICD_FILENAMES:-/usr/share/vulkan/icd.d/lvp_icd.json}
TIMEFORMAT='whole show: %R s wall, %U s user, %S s system'
time "$build/tools/capture/zeltra_capture" --out frames "${options[@]}"
echo "$(($(wc -l < frames/frames.tsv) - 1)) frames written"
