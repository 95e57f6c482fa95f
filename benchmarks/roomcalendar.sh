#!/usr/bin/env bash
# Measures a room's month calendar ("room/calendar") with 1,000 and 10,000 bookings in that room's
# history, on SQLite and, when TESMOR_TEST_POSTGRES names a cluster, on PostgreSQL. Each row: a
# fresh demo facility, the bookings added to the demo's calendar room K402 in one statement
# (one-night stays, checked out or canceled, one a day going back from before the current
# month), the server started, then wrk for SECONDS at 1 connection and at 8 (2 threads), asking
# for the current month (the demo's stays) and for a month of the history (31 of the added
# stays). The month's cost should not grow with the history. Also prints the plan of the month's
# query. Not run by the tests.
#
# Usage: benchmarks/roomcalendar.sh [path/to/tesmor-server] [seconds]   (BENCH_SIZES="10000")
#   PostgreSQL too:  TESMOR_TEST_POSTGRES_DURABLE=1 scripts/with-test-postgres.sh benchmarks/roomcalendar.sh
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
server="${1:-$here/../build/server/tesmor-server}"
seconds="${2:-5}"
read -r -a sizes <<<"${BENCH_SIZES:-0 1000 10000}"
command -v wrk >/dev/null || { echo "wrk is needed (apt-get install wrk)" >&2; exit 1; }

source "$here/common.sh"

# One-night stays of the room, one a day, the newest ending two days before `base_ms`.
history_sql() {  # count base_ms room
  cat <<SQL
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < $1 - 1)
INSERT INTO bookings (facility_id, identity, status, rate_id, rate_snapshot, room_id, customer_id,
  stay_start, stay_end, stay_duration, checkout_time, total_cost_cents, charge_cents, created_at, updated_at)
SELECT 1, 'C' || n.i, CASE WHEN n.i % 10 = 0 THEN 'canceled' ELSE 'checked-out' END,
  (SELECT rate_id FROM rooms WHERE id = $3), '{}', $3, (SELECT MIN(id) FROM customers),
  $2 - (n.i + 3) * CAST(86400000 AS BIGINT), $2 - (n.i + 3) * CAST(86400000 AS BIGINT) + 72000000,
  1, '10:00', 15000000, 15000000, 0, 0
FROM n;
SQL
}

measure() {  # name connections url body
  wrk_figures "$2" post.lua "$3" "$4"
  echo "| $engine | $count | $1 | $2 | $rps | $p50 | $p99 |"
}

run_one() {  # engine count
  engine="$1" count="$2"
  new_facility "$engine" "calendar-$count"
  local month_start base_ms room
  month_start="$(TZ=Africa/Dar_es_Salaam date +%Y-%m-01)"
  base_ms="$(( $(TZ=Africa/Dar_es_Salaam date -d "$month_start" +%s) * 1000 ))"
  room="$(sql_value "$engine" "$db" "SELECT id FROM rooms WHERE name = 'K402'")"
  if [ "$count" -gt 0 ]; then
    history_sql "$count" "$base_ms" "$room" | fill "$engine" "$db"
    [ "$engine" = postgresql ] || sqlite3 "$db" "ANALYZE"
  fi
  local old_month
  old_month="$(TZ=Africa/Dar_es_Salaam date -d "$month_start - 2 months" +%F) 00:00:00.000"
  if [ "$engine" = sqlite ] && [ "$count" = "${sizes[-1]}" ]; then
    local to=$(( base_ms + 62 * 86400000 ))
    echo "<!-- EXPLAIN QUERY PLAN of the month's query, $count bookings in the room:"
    sqlite3 "$db" "EXPLAIN QUERY PLAN SELECT id, stay_start, stay_end, stay_duration FROM bookings WHERE room_id = $room AND status <> 'canceled' AND stay_end > $base_ms AND stay_end <= $to + (SELECT COALESCE(MAX(stay_end - stay_start), 0) FROM bookings WHERE facility_id = 1) AND stay_start < $to ORDER BY stay_start, id"
    echo "-->"
  fi

  start_server
  local now_body="room_id=$room&date=Today" old_body="room_id=$room&date=${old_month// /+}"
  local shown
  shown="$(curl -s -H "Authorization: Bearer $token" -d "$now_body" "$api/room/calendar" | grep -o '"identity"' | wc -l)"
  echo "<!-- $engine, $count bookings added to room $room: $shown booking cells this month -->"
  for c in 1 8; do measure "this month" "$c" "$api/room/calendar" "$now_body"; done
  [ "$count" -gt 0 ] && measure "a month of the history" 1 "$api/room/calendar" "$old_body"
  stop_server
}

echo "| engine | bookings added | month | connections | requests/s | p50 | p99 |"
echo "|---|---|---|---|---|---|---|"
for engine in "${engines[@]}"; do
  for count in "${sizes[@]}"; do run_one "$engine" "$count"; done
done
