#!/usr/bin/env bash
# Installs what is missing, builds ORVANT in Release and starts it with the arguments given.
# The data files live in the user's data directory unless --data-dir DIR says otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target orvant -j "$(nproc)"

exec build/release/src/app/orvant "$@"
