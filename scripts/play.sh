#!/usr/bin/env bash
# Builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
cmake --preset package
cmake --build --preset package -j "$(nproc)" --target brawlvex
exec build/package/windows/brawlvex
