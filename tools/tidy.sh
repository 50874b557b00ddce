#!/usr/bin/env bash
# Runs clang-tidy over the game and its tools, with the compile commands of the release build.
# Version 16 is the oldest that understands the ranges of GCC 12.
set -euo pipefail
cd "$(dirname "$0")/.."

find src tools -name '*.cpp' -print0 |
    xargs -0 -n 4 -P "$(nproc)" clang-tidy-16 -p build --quiet --extra-arg=-Wno-unknown-warning-option 2> >(
        grep -v 'warnings\? generated\.$' >&2
    )
