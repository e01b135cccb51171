#!/usr/bin/env bash
# run_wine.sh with Wine's own cmd.exe as the program: the program's status and streams come
# through; a run where Wine did not start is tried once more, saying so, and fails if that one
# does too; a TERM ends the run; and no run leaves its prefix or a process of it behind.
# Needs a display: run under run_headless.
#   run_wine_test.sh RUN_WINE SCRATCH_FOLDER
set -uo pipefail
run_wine=$1
scratch=$(mktemp -d "$2/run-wine-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
runs="$(dirname "$run_wine")/wine-runs"
cmd=/usr/lib/x86_64-linux-gnu/wine/x86_64-windows/cmd.exe
[ -f "$cmd" ] || { echo "FAILED: $cmd is missing: the wine64 package is not installed" >&2; exit 1; }
failed=0
fail() {
  echo "FAILED: $*" >&2
  failed=1
}

# start NAME COMMAND...: runs cmd.exe /c COMMAND under run_wine.sh in the background, its
# streams into SCRATCH/NAME.out and .err; its process id in `run`.
start() {
  local name=$1
  shift
  "$run_wine" "$cmd" /c "$@" >"$scratch/$name.out" 2>"$scratch/$name.err" &
  run=$!
}

# finish NAME EXPECTED_STATUS: waits for the run and checks its status and that its prefix and
# the processes in it are gone.
finish() {
  local name=$1 expected=$2 status=0 prefixes
  wait "$run" || status=$?
  [ "$status" = "$expected" ] || fail "$name: status $status, not $expected; its standard error: $(cat "$scratch/$name.err")"
  prefixes=$(grep --files-with-matches --line-regexp --no-messages "$run" "$runs"/*/owner)
  [ -z "$prefixes" ] || fail "$name: its prefix is left: $prefixes"
  [ -z "$(grep --files-with-matches --null-data --no-messages "^WINEPREFIX=$runs/" /proc/[0-9]*/environ |
    xargs --no-run-if-empty grep --files-with-matches --null-data --line-regexp "ZELTRA_RUN_WINE_TEST=$name")" ] ||
    fail "$name: processes of its prefix are left"
}

contains() {
  grep --quiet --fixed-strings -- "$2" "$scratch/$1" || fail "$1 lacks \"$2\": $(cat "$scratch/$1")"
}

lacks() {
  ! grep --quiet --fixed-strings -- "$2" "$scratch/$1" || fail "$1 has \"$2\": $(cat "$scratch/$1")"
}

# The program's own failure is its status, with no second try.
export ZELTRA_RUN_WINE_TEST=failing
start failing "echo to standard output& 1>&2 echo to standard error& exit 3"
finish failing 3
contains failing.out "to standard output"
contains failing.err "to standard error"
lacks failing.err "run_wine:"

# Wine's words from a run that fails: tried once more, and failed when they come again.
export ZELTRA_RUN_WINE_TEST=not_started
start not_started "1>&2 echo 0024:err:winediag:nodrv_CreateWindow The explorer process failed to start.& exit 5"
finish not_started 1
contains not_started.err "run_wine: Wine did not start $cmd (0024:err:winediag:nodrv_CreateWindow The explorer process failed to start.); trying once more in a fresh prefix"
contains not_started.err "run_wine: Wine did not start $cmd again"

# Wine's words from a run that succeeds: its status stands.
export ZELTRA_RUN_WINE_TEST=succeeding
start succeeding "1>&2 echo wine: failed to map the shared user data: c0000018& exit 0"
finish succeeding 0
lacks succeeding.err "run_wine:"

# TERM while the program runs (Notepad waits for its window to close): the run ends at once,
# with the prefix's Wine processes.
export ZELTRA_RUN_WINE_TEST=stopped
start stopped "echo started & notepad"
for _ in $(seq 1200); do
  grep --quiet started "$scratch/stopped.out" && break
  sleep 0.1
done
contains stopped.out started
kill -TERM "$run"
finish stopped 143

[ "$failed" = 0 ] && echo "all passed"
exit "$failed"
