#!/usr/bin/env bash
# Builds the client and runs it. Arguments go to the client.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
"$root/tools/install-deps.sh"
configure build/release -DCMAKE_CXX_COMPILER=g++
cmake --build build/release --target client >/dev/null
exec build/release/src/app/client "$@"
