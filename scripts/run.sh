#!/usr/bin/env bash
# Sets up, builds and starts Zentavo; arguments are passed on (a document path).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
ZV_BUILD_TESTS=OFF "$root/scripts/build.sh" -DZV_BUILD_TESTS=OFF
exec "${ZV_BUILD_DIR:-$root/build}/src/app/zentavo" "$@"
