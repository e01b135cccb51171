#!/usr/bin/env bash
# Configures and builds the project into build/, or into the directory given first with the
# CMake options that follow it (scripts/build.sh build-sanitize -DZELTRA_SANITIZE=address,undefined).
set -euo pipefail
cd "$(dirname "$0")/.."
directory=${1:-build}
[ -f "$directory/build.ninja" ] || cmake -S . -B "$directory" -G Ninja "${@:2}" >/dev/null
cmake --build "$directory"
