#!/usr/bin/env bash
# Installs what is missing, builds ORVANT in Release and starts it. The data files live in
# the user's data directory; pass --data-dir DIR to use another one.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target orvant -j "$(nproc)"

data_dir="${XDG_DATA_HOME:-$HOME/.local/share}/orvant"
if [ $# -gt 0 ]; then
  exec build/release/src/app/orvant "$@"
fi
exec build/release/src/app/orvant --data-dir "$data_dir"
