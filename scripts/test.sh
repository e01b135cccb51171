#!/usr/bin/env bash
# Sets up this machine, builds for Linux and for Windows, and runs every test. Then builds the
# program's code again under AddressSanitizer and UndefinedBehaviorSanitizer and runs its tests
# there, all but those that run the whole program: their limits are in seconds of a real run,
# which ASan makes slower.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
# The Windows program, its tests and benchmarks, which run under Wine through the Linux build's
# helpers; the Linux build's tests include the Windows program's end-to-end test.
bash scripts/build-windows.sh
# The Windows release's zip, which the Linux build's tests unpack and run.
cmake --build build-windows --target package
ctest --test-dir build --output-on-failure -j "$(nproc)" --timeout 900
ctest --test-dir build-windows --output-on-failure -j "$(nproc)" --timeout 900
bash scripts/build.sh build-sanitize -DZELTRA_SANITIZE=address,undefined
ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)" --timeout 900 \
  --label-exclude long --exclude-regex '^ProgramTest\.'
