#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Needs no display and no sound card.
# usage: ./test.sh [release|dev|sanitize] [arguments of ctest]
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-release}
scripts/build.sh "$preset"
ctest --test-dir "build/$preset" --parallel "$(nproc)" --output-on-failure --no-tests=error "${@:2}"
