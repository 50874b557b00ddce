#!/usr/bin/env bash
# Builds everything and runs the tests; they need no display and no sound card.
# Arguments go to ctest: ./test.sh -R Storage
set -euo pipefail
cd "$(dirname "$0")"

tools/build.sh release
exec ctest --preset release --parallel "$(nproc)" --no-tests=error "$@"
