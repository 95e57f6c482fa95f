#!/usr/bin/env bash
# How long a one-line change takes to rebuild: a comment line added to one QML file, then to one
# server source, each followed by `cmake --build BUILD_DIR` of everything (the application or
# server and every test program that uses it), then the line taken out again and the tree built
# back. Prints the seconds of each build and the programs that were linked again.
#
# Usage: benchmarks/rebuild.sh [BUILD_DIR] [ROUNDS]    (default: build 1)
# The build directory must be built already; the source files are restored on exit.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
rounds="${2:-1}"
changes=(app/report/ReportHeader.qml server/domain/dayreport.cpp)
backup="$(mktemp -d)"
restore() {
  for f in "${changes[@]}"; do
    [ ! -f "$backup/$(basename "$f")" ] || cp -p "$backup/$(basename "$f")" "$root/$f"
  done
  rm -rf "$backup"
}
trap restore EXIT
for f in "${changes[@]}"; do cp -p "$root/$f" "$backup/$(basename "$f")"; done

cmake --build "$build" >/dev/null
for ((round = 1; round <= rounds; round++)); do
  for f in "${changes[@]}"; do
    echo "// rebuilt on purpose" >>"$root/$f"
    start=$EPOCHREALTIME
    log="$(cmake --build "$build")"
    end=$EPOCHREALTIME
    linked="$(grep -c 'Linking' <<<"$log" || true)"
    awk -v f="$f" -v s="$start" -v e="$end" -v l="$linked" \
      'BEGIN { printf "%-32s %6.1f s   %s programs or libraries linked\n", f, e - s, l }' 
    cp -p "$backup/$(basename "$f")" "$root/$f"
    touch "$root/$f"
    cmake --build "$build" >/dev/null
  done
done
