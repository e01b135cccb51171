#!/usr/bin/env bash
# Sets up this machine, builds, and runs every test. Then builds the program's code again under
# AddressSanitizer and UndefinedBehaviorSanitizer and runs its tests there, all but those that run
# the whole program: their limits are in seconds of a real run, which ASan makes slower.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
ctest --test-dir build --output-on-failure -j "$(nproc)" --timeout 900
bash scripts/build.sh build-sanitize -DZELTRA_SANITIZE=address,undefined
ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)" --timeout 900 \
  --label-exclude long --exclude-regex '^ProgramTest\.'
