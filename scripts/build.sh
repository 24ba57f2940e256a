#!/usr/bin/env bash
# Installs what is missing and builds into build/PRESET.
# usage: scripts/build.sh [release|dev|sanitize]
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-release}

scripts/install-packages.sh
[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
cmake --build "build/$preset" -- "${@:2}"
