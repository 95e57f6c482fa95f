#!/usr/bin/env bash
# Sets everything up, checks the folder dependencies, builds, lints the QML and runs every test
# headless. The server tests run on SQLite and on a throw-away PostgreSQL cluster that lives only
# as long as the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# No folder of the application depends on another that depends back on it.
python3 scripts/check-folder-cycles.py app
export QT_QPA_PLATFORM=offscreen
cmake --build --preset default --target all_qmllint
bash scripts/with-test-postgres.sh ctest --preset default -j2
