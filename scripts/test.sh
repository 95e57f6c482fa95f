#!/usr/bin/env bash
# Sets everything up, builds, lints the QML and runs every test headless. The server tests run
# on SQLite and on a throw-away PostgreSQL cluster that lives only as long as the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
cmake --build --preset default --target all_qmllint
bash scripts/with-test-postgres.sh ctest --preset default -j2
