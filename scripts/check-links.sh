#!/usr/bin/env bash
# Checks the relative links of README.md and docs/*.md: each must lead to a file or folder that
# exists, and its #anchor, if it has one, to a heading of the Markdown file it names. Web links
# are not followed. Prints FILE:LINE: TARGET and why for each broken link; fails if there is one.
#   bash scripts/check-links.sh [REPOSITORY]      (this repository by default)
set -euo pipefail
root=$(realpath "${1:-$(dirname "$0")/..}")
cd "$root"

# The anchors of a Markdown file's headings, as GitHub makes them: lower case, ASCII punctuation
# but '-' and '_' dropped, spaces as hyphens, and -1, -2 ... after a repeated one.
anchors() {
  awk '
    /^ *(```|~~~)/ { fenced = !fenced; next }
    fenced || !/^#+[ \t]/ { next }
    {
      text = $0
      sub(/^#+[ \t]+/, "", text)
      sub(/[ \t#]+$/, "", text)
      text = tolower(text)
      gsub(/[]!"#$%&'\''()*+,.\/:;<=>?@[\\^`{|}~]/, "", text)
      gsub(/ /, "-", text)
      n = seen[text]++
      print (n ? text "-" n : text)
    }' "$1"
}

# LINE<TAB>TARGET for each inline link, image and link definition outside code.
links() {
  awk '
    /^ *(```|~~~)/ { fenced = !fenced; next }
    fenced { next }
    {
      line = $0
      gsub(/`[^`]*`/, "", line)
      if (match(line, /^ *\[[^]]+\]:[ \t]+/)) {
        target = substr(line, RSTART + RLENGTH)
        sub(/[ \t].*$/, "", target)
        print FNR "\t" target
        next
      }
      while (match(line, /\]\([^)]*\)/)) {
        target = substr(line, RSTART + 2, RLENGTH - 3)
        line = substr(line, RSTART + RLENGTH)
        sub(/^[ \t]*</, "", target)
        sub(/[ \t].*$/, "", target)
        sub(/>$/, "", target)
        print FNR "\t" target
      }
    }' "$1"
}

# Whether a Markdown file has a heading with the anchor; each file's anchors are read once.
declare -A anchor_lists
has_anchor() {
  [ -n "${anchor_lists[$1]+read}" ] || anchor_lists[$1]=$'\n'"$(anchors "$1")"$'\n'
  [[ ${anchor_lists[$1]} == *$'\n'"$2"$'\n'* ]]
}

broken=0
report() {
  echo "$1:$2: $3: $4"
  broken=$((broken + 1))
}

shopt -s nullglob
for file in README.md docs/*.md; do
  folder=.
  [[ $file == */* ]] && folder=${file%/*}
  while IFS=$'\t' read -r line target; do
    case $target in
      *://* | mailto:*) continue ;;
      "") report "$file" "$line" "(empty)" "a link without a target"; continue ;;
    esac
    path=${target%%#*}
    anchor=
    [[ $target == *"#"* ]] && anchor=${target#*#}
    case $path in
      "") resolved=$file ;;
      /*) resolved=.$path ;;
      *) resolved=$folder/$path ;;
    esac
    if [ ! -e "$resolved" ]; then
      report "$file" "$line" "$target" "no such file"
    elif [ -n "$anchor" ] && [[ $resolved != *.md ]]; then
      report "$file" "$line" "$target" "an anchor into a file that is not Markdown"
    elif [ -n "$anchor" ] && ! has_anchor "$resolved" "$anchor"; then
      report "$file" "$line" "$target" "no heading has the anchor #$anchor"
    fi
  done < <(links "$file")
done

if ((broken)); then
  echo "check-links: $broken broken link(s) in $root" >&2
  exit 1
fi
