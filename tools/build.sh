#!/usr/bin/env bash
# tools/build.sh <preset> [target...]: installs the missing packages, then bakes and builds what is out of date.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=$1
shift

tools/install-packages.sh
cmake --preset "$preset" --log-level=WARNING >/dev/null
cmake --build --preset "$preset" --parallel "$(nproc)" --target "${@:-all}"
