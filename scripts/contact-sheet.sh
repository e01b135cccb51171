#!/usr/bin/env bash
# Makes the show's contact sheet from a capture folder: per timeline row the frame nearest the
# middle of its stay, labelled with the row and its music time, in a grid of six a line.
#   scripts/contact-sheet.sh CAPTURE_DIR docs/contact-sheet.jpg
# A row without a frame is left out: write a frame at least every second
# (zeltra_capture --fps 30 --every 30), and add rows shorter than that from another capture.
set -euo pipefail
capture=${1:?capture folder}
output=${2:?output picture}
frames=()
labels=()
while IFS=$'\t' read -r step seconds row; do
  frames+=("$capture/$(printf '%06d' "$step").png")
  labels+=("row $row, $(printf '%.0f' "$seconds") s")
done < <(awk -F'\t' 'NR > 1 { n[$5]++; rows[$5, n[$5]] = $1 "\t" $2; if ($5 > last) last = $5 }
  END { for (r = 0; r <= last; r++) if (r in n) print rows[r, int((n[r] + 1) / 2)] "\t" r }' "$capture/frames.tsv")
arguments=()
for i in "${!frames[@]}"; do arguments+=(-label "${labels[$i]}" "${frames[$i]}"); done
montage "${arguments[@]}" -tile 6x -geometry 320x180+4+4 -background black -fill white \
  -font DejaVu-Sans -pointsize 13 -quality 82 "$output"
