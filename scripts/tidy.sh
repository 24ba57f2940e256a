#!/usr/bin/env bash
# Runs clang-tidy over the code with the checks of .clang-tidy; fails on any finding.
# usage: scripts/tidy.sh [PATH-REGEX]   (needs clang-tidy-19 and a release build's compile commands)
set -euo pipefail
cd "$(dirname "$0")/.."
[[ -f build/release/compile_commands.json ]] || scripts/build.sh release
run-clang-tidy-19 -p build/release -j "$(nproc)" -quiet "${1:-src/|tools/|tests/}"
