#!/usr/bin/env bash
# Sets everything up, checks the folder dependencies and the C++ format, builds, lints the QML
# and runs every test headless. The server tests run on SQLite and on a throw-away PostgreSQL
# cluster that lives only as long as the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# No folder of the application or the server depends on another that depends back on it, and
# every C++ file is formatted as .clang-format says.
python3 scripts/check-folder-cycles.py app
python3 scripts/check-folder-cycles.py server
bash scripts/check-format.sh
export QT_QPA_PLATFORM=offscreen
cmake --build --preset default --target all_qmllint
bash scripts/with-test-postgres.sh ctest --preset default -j2
