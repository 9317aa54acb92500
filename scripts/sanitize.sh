#!/usr/bin/env bash
# Builds Zentavo with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-sanitize/ (override with ZV_SANITIZE_DIR) and runs every test headless.
# Any report fails the test that caused it. A full build of its own, and tests
# a few times slower than usual. Extra arguments go to cmake.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZV_SANITIZE_DIR:-$root/build-sanitize}
"$root/scripts/deps.sh"
# Built with Clang, so that every CI run also compiles the whole tree with a
# second compiler (ZV_SANITIZE_CXX=g++ builds it with GCC instead).
cxx=${ZV_SANITIZE_CXX:-clang++}
# -O1 keeps the tests fast enough; line tables (-g1) give reports with file
# and line at a fraction of full debug information's build time.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g1 -O1" \
  -DZV_SANITIZE=ON -DZV_WERROR=ON -DZV_BUILD_TESTS=ON "$@" >/dev/null
cmake --build "$build" -j "${ZV_JOBS:-2}"
export QT_QPA_PLATFORM=offscreen
# Leak checking is off: the toolkit keeps objects to the end of the process on
# purpose (fonts, the application object), which would drown real reports.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
cd "$build"
ctest --output-on-failure -j "${ZV_JOBS:-2}" --timeout 900
