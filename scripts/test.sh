#!/usr/bin/env bash
# Sets up this machine, builds for Linux, for Windows and under AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test. The sanitized build leaves out the tests that
# run the whole program: their limits are in seconds of a real run, which ASan makes slower.
set -euo pipefail
# The run goes on in a session of its own, which a Ctrl+C or a TERM of this script ends whole:
# ctest, the tests' displays, sound servers and Wine, apt. A session, as ninja and others give
# their children process groups of their own; Wine's server leaves it, and run_wine.sh ends that.
# A command run in the background ignores Ctrl+C, and the caller's session is not the run's to
# end.
if [ -z "${ZELTRA_TEST_RUN:-}" ]; then
  ZELTRA_TEST_RUN=$$ setsid bash "$0" "$@" &
  run=$!
  in_run() { ps --no-headers --format pid,stat --sid "$run" | awk '$2 !~ /^Z/ { print $1 }'; }
  stop() {
    trap '' INT TERM
    # A process that ended meanwhile fails the kill, which must not end the handler under set -e.
    # shellcheck disable=SC2046 # one id a word
    kill -TERM $(in_run) 2>/dev/null || true
    for _ in $(seq 60); do
      [ -n "$(in_run)" ] || exit "$1"
      sleep 0.5
    done
    echo "test.sh: processes of the run did not end within 30 s of a TERM: killed" >&2
    # shellcheck disable=SC2046
    kill -KILL $(in_run) 2>/dev/null || true
    exit "$1"
  }
  trap 'stop 130' INT
  trap 'stop 143' TERM
  status=0
  wait "$run" || status=$?
  exit "$status"
fi
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
# The Windows program, its tests and benchmarks, which run under Wine through the Linux build's
# helpers; the Linux build's tests include the Windows program's end-to-end test.
bash scripts/build-windows.sh
# The Windows release's zip, which the Linux build's tests unpack and run.
cmake --build build-windows --target package
bash scripts/build.sh build-sanitize -DZELTRA_SANITIZE=address,undefined

# The Linux build's tests run beside the Windows build's under Wine and then the sanitized
# build's, which take half as many cores. Each run's report is printed whole as it ends.
cores=$(nproc)
beside=$(((cores + 1) / 2))
run_tests() {
  local directory=$1 jobs=$2
  shift 2
  local status=0
  ctest --test-dir "$directory" --output-on-failure -j "$jobs" --timeout 900 "$@" >"$directory/ctest.log" 2>&1 ||
    status=$?
  cat "$directory/ctest.log"
  return "$status"
}
run_tests build "$cores" &
linux=$!
status=0
run_tests build-windows "$beside" || status=1
run_tests build-sanitize "$beside" --exclude-regex '^ProgramTest\.' || status=1
wait "$linux" || status=1
exit "$status"
