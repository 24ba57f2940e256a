#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/build.sh release ombrisel2
exec build/release/ombrisel2 "$@"
