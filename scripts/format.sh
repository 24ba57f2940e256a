#!/usr/bin/env bash
# Formats every C++ file; with --check, fails on a file that is not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(-i)
[[ ${1:-} == --check ]] && mode=(--dry-run --Werror)
find src tools tests cmake \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 -P "$(nproc)" -n 40 clang-format-19 "${mode[@]}"
