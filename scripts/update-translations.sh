#!/usr/bin/env bash
# Brings the application's catalogues up to date with its sources: new texts enter as unfinished,
# texts no longer in the code leave. Then translate the unfinished entries of
# translations/tesmor-manager_sw.ts (and any new plural of tesmor-manager_en.ts, whose forms are
# the English ones). scripts/check-translations.py, run by the tests, fails until none is left.
set -euo pipefail
cd "$(dirname "$0")/.."
LUPDATE=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
common=(-locations none -no-obsolete -source-language en)
"$LUPDATE" "${common[@]}" -target-language sw app -ts translations/tesmor-manager_sw.ts
"$LUPDATE" "${common[@]}" -target-language en -pluralonly app -ts translations/tesmor-manager_en.ts
