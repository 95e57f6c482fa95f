#!/usr/bin/env bash
# Sets everything up, builds, lints the QML and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
cmake --build --preset default --target all_qmllint
ctest --preset default -j2
