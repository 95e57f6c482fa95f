#!/usr/bin/env bash
# Measures the daily backup (`backup` into its folder) and `copy-to-postgres` of a demo facility
# with 0, 10,000 and 100,000 earlier one-night stays (each with a payment) in its history: the
# wall time of each command, and the size of the SQLite file. Needs the test cluster (the copy's
# target): run it under scripts/with-test-postgres.sh. Not run by the tests.
#
# Usage: scripts/with-test-postgres.sh benchmarks/copytopostgres.sh [path/to/tesmor-server]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
server="${1:-$here/../build/server/tesmor-server}"
read -r -a sizes <<<"${BENCH_SIZES:-0 10000 100000}"
source "$here/common.sh"
[ -n "$pg_socket" ] || { echo "TESMOR_TEST_POSTGRES is not set (scripts/with-test-postgres.sh)" >&2; exit 1; }

seconds_of() { local start end; start=$(date +%s.%N); "$@" >/dev/null; end=$(date +%s.%N); echo "$end - $start" | bc; }

printf '%-10s %-10s %-12s %-14s %s\n' history bookings "file (MB)" "backup (s)" "copy-to-postgres (s)"
for size in "${sizes[@]}"; do
  new_facility sqlite "copy$size"
  base_ms=$(( $(date +%s) * 1000 - 86400000 * 2 ))
  [ "$size" -eq 0 ] || one_night_history_sql "$size" "$base_ms" | fill sqlite "$db"
  target="tesmor_copy_${size}_$$"
  databases+=("$target")
  psql_on postgres -c "CREATE DATABASE $target"
  backup_s=$(seconds_of "$server" --config "$dir/server.ini" backup)
  copy_s=$(seconds_of "$server" --config "$dir/server.ini" copy-to-postgres --to "postgresql://tesmor@/$target?host=$pg_socket")
  printf '%-10s %-10s %-12s %-14.2f %.2f\n' "$size" "$(sqlite3 "$db" 'SELECT COUNT(*) FROM bookings')" \
    "$(echo "scale=1; $(stat -c %s "$db") / 1048576" | bc)" "$backup_s" "$copy_s"
done
