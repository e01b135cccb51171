#!/usr/bin/env bash
# The link check on a fixture whose broken links are known: it must fail and name each of them by
# file, line and target, and none of the good ones.
#   bash tests/docs/check_links_test.sh scripts/check-links.sh
set -euo pipefail
checker=${1:?the link check script}
fixture=$(dirname "$0")/fixture
expected="README.md:7: docs/missing.md: no such file
README.md:7: docs/guide.md#secnd-part: no heading has the anchor #secnd-part
README.md:15: docs/picture.txt#top: an anchor into a file that is not Markdown
README.md:19: docs/gone.md: no such file
docs/guide.md:5: ../README.md#nowhere: no heading has the anchor #nowhere"
status=0
reported=$(bash "$checker" "$fixture" 2>/dev/null) || status=$?
if [ "$status" -ne 1 ]; then
  echo "the link check ended with status $status on the fixture's broken links, not 1"
  exit 1
fi
if [ "$reported" != "$expected" ]; then
  echo "the link check reported other links than the fixture's broken ones (- expected, + reported):"
  diff -u <(echo "$expected") <(echo "$reported") | tail -n +3
  exit 1
fi
