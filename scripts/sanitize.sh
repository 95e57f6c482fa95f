#!/usr/bin/env bash
# Builds the server and its tests with AddressSanitizer and UndefinedBehaviorSanitizer (preset
# `asan`, folder build-asan) and runs the server tests under them, on SQLite and, beside a
# throw-away cluster (with-test-postgres.sh), on PostgreSQL. The server processes that the tests
# start are sanitized too. Every report, of a test or of a server it started, is written to
# build-asan/sanitizer/ and fails the run, as does a failing test.
#
# Usage: scripts/sanitize.sh [CTEST ARGUMENTS...]      e.g. scripts/sanitize.sh -R tst_accounts
set -euo pipefail
cd "$(dirname "$0")/.."

if command -v ccache >/dev/null; then
  export CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache
fi
cmake --preset asan >/dev/null
cmake --build --preset asan

reports="$PWD/build-asan/sanitizer"
rm -rf "$reports"
mkdir -p "$reports"
# Qt, SQLite, libsodium and the other system libraries are not instrumented; what they allocate
# and never free at exit is theirs (scripts/sanitize.supp).
export ASAN_OPTIONS="log_path=$reports/asan:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export UBSAN_OPTIONS="log_path=$reports/ubsan:print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/sanitize.supp:print_suppressions=0"
export QT_QPA_PLATFORM=offscreen

status=0
bash scripts/with-test-postgres.sh ctest --preset asan -j2 "$@" || status=$?
if compgen -G "$reports/*" >/dev/null; then
  echo "sanitize: the sanitizers reported (each file is one process):" >&2
  for report in "$reports"/*; do
    echo "=== $report" >&2
    head -n 60 "$report" >&2
  done
  status=1
fi
exit "$status"
