#!/usr/bin/env bash
# Builds the game's Debian package and installs it with apt-get, which brings
# in the libraries and the font it depends on. As root, or as a user through
# sudo. Only the game is built: no test, and no test tool is needed.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
cmake --preset package
cmake --build --preset package -j "$(nproc)"
cpack --preset package

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
deb=$(ls -t "$PWD"/build/package/brawlvex_*_"$(dpkg --print-architecture)".deb | head -n 1)
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y "$deb"
echo "Installed: start Brawlvex from the Games menu, or run brawlvex (/usr/games/brawlvex)."
