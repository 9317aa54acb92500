#!/usr/bin/env bash
# Sets up, builds and runs every test, headless.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
# Warnings are errors here, where the compiler is the one the project knows.
"$root/scripts/build.sh" -DZV_BUILD_TESTS=ON -DZV_WERROR=ON
export QT_QPA_PLATFORM=offscreen
cd "${ZV_BUILD_DIR:-$root/build}"
ctest --output-on-failure -j "${ZV_JOBS:-2}" --timeout 300
# Then every test once more, built with AddressSanitizer and
# UndefinedBehaviorSanitizer (and Clang) in a tree of its own; any report
# fails the run. ZV_SANITIZE=0 leaves it out (it about doubles the time).
if [ "${ZV_SANITIZE:-1}" != 0 ]; then
    "$root/scripts/sanitize.sh"
fi
