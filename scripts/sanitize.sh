#!/usr/bin/env bash
# Builds Zentavo with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-sanitize/ (override with ZV_BUILD_DIR) and runs every test headless.
# Any report fails the test that caused it. Slow: a full build of its own and
# tests several times slower than usual. Extra arguments go to cmake.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZV_BUILD_DIR:-$root/build-sanitize}
"$root/scripts/deps.sh"
# -O1 keeps the tests fast enough; frame pointers give readable stacks.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
  -DZV_SANITIZE=ON -DZV_WERROR=ON -DZV_BUILD_TESTS=ON "$@" >/dev/null
cmake --build "$build" -j "${ZV_JOBS:-2}"
export QT_QPA_PLATFORM=offscreen
# Leak checking is off: the toolkit keeps objects to the end of the process on
# purpose (fonts, the application object), which would drown real reports.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
cd "$build"
ctest --output-on-failure -j "${ZV_JOBS:-2}" --timeout 900
