#!/usr/bin/env bash
# A download that fails shows npm's reason, not only that it failed:
#   fetch_dawn_test.sh SCRIPTS_FOLDER
set -uo pipefail
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
# Nothing listens on port 9, the discard port (without a network, nothing is reached at all).
npm_config_registry=http://127.0.0.1:9/ npm_config_fetch_retries=0 \
  bash "$1/fetch-dawn.sh" zeltra-absent-package 1.0.0 0000 library.so "$folder/dawn" 2>"$folder/stderr"
status=$?
failures=0
check() { grep -q -- "$1" "$folder/stderr" || { echo "FAILED: the error names $2"; failures=1; }; }
((status != 0)) || { echo "FAILED: status 0 for a download that cannot succeed"; failures=1; }
check "cannot download zeltra-absent-package@1.0.0" "the package"
check "127.0.0.1:9" "the registry npm could not reach, in npm's words"
grep -q '^npm [a-zA-Z!]* *at ' "$folder/stderr" && { echo "FAILED: npm's stack frames are shown"; failures=1; }
[ -e "$folder/dawn" ] && { echo "FAILED: $folder/dawn was made"; failures=1; }
((failures)) && { echo "--- stderr"; cat "$folder/stderr"; exit 1; }
echo "fetch-dawn: a failed download shows npm's reason"
