#!/usr/bin/env bash
# Builds the client and runs it. Arguments go to the client. JOBS=N sets the number of compile
# jobs (on a shared machine, fewer than the default). The build's progress goes to standard
# error, so that standard output carries only the screen dumps.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
"$root/tools/install-deps.sh" >&2
jobs=${JOBS:-$CMAKE_BUILD_PARALLEL_LEVEL}
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "JOBS must be a whole number above 0, not '$jobs'" >&2
  exit 2
fi
configure build/release -DCMAKE_CXX_COMPILER=g++ >&2
cmake --build build/release --target client -j "$jobs" >&2
exec build/release/src/app/client "$@"
