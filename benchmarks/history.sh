#!/usr/bin/env bash
# Measures the bookings of today (reports/get/bookings, date=Today) with 0, 1,000, 10,000 and
# 100,000 earlier bookings in the history, on SQLite and, when TESMOR_TEST_POSTGRES names a
# cluster, on PostgreSQL. Each row: a fresh demo facility, the history added in one statement,
# the server started, 50 requests to warm up, then REQUESTS requests over one kept-alive
# connection (curl), reporting the median and the 90th percentile of curl's time_total.
# With --explain it prints the plans of the searches over stays (100,000 bookings) instead.
# Not run by the tests.
#
# Usage: benchmarks/history.sh [--explain] [path/to/tesmor-server] [requests]
#   PostgreSQL too:  scripts/with-test-postgres.sh benchmarks/history.sh build/server/tesmor-server
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
explain=0
if [ "${1:-}" = "--explain" ]; then explain=1; shift; fi
server="${1:-$here/../build/server/tesmor-server}"
requests="${2:-400}"
read -r -a sizes <<<"${BENCH_SIZES:-0 1000 10000 100000}"
[ "$explain" -eq 0 ] || sizes=(100000)

source "$here/common.sh"

# The searches over stays, with the values of today (as the server binds them), and the
# overlap check of a new booking (SQLite's trigger; PostgreSQL's exclusion constraint searches
# its GiST index the same way), the set-based queries of a list of tickets, and the searches of
# selling and changing stays.
explain_sql() {  # engine from to now
  local p="EXPLAIN QUERY PLAN" in="IN (SELECT value FROM json_each('[1,2,3]'))"
  if [ "$1" = postgresql ]; then
    p="EXPLAIN (COSTS OFF)"
    in="= ANY(ARRAY(SELECT CAST(value AS BIGINT) FROM json_array_elements_text(CAST('[1,2,3]' AS JSON))))"
  fi
  local from="$2" to="$3" now="$4"
  local longest="(SELECT COALESCE(MAX(stay_end - stay_start), 0) FROM bookings WHERE facility_id = 1)"
  local live="status IN ('pending', 'held', 'checked-in')" after="$(( $3 + 86400000 ))"
  cat <<EOF
$p SELECT id FROM bookings WHERE facility_id = 1 AND stay_end >= $from AND stay_end <= $to + $longest AND stay_start < $to AND (stay_end > $from OR stay_start >= $from) ORDER BY stay_start, id;
$p SELECT room_id, status FROM bookings WHERE facility_id = 1 AND room_id $in AND status IN ('held', 'pending', 'checked-in') AND stay_end > $now AND stay_end <= $now + $longest AND stay_start <= $now;
$p SELECT 1 FROM bookings b WHERE b.room_id = 1 AND b.status IN ('pending', 'held', 'checked-in') AND b.stay_end >= $now AND b.stay_start < $now + 86400000 AND $now < b.stay_end;
$p SELECT b.id, b.facility_id, r.name, c.name, e.name FROM bookings b JOIN rooms r ON r.id = b.room_id JOIN customers c ON c.id = b.customer_id LEFT JOIN employees e ON e.id = b.employee_id WHERE b.id $in;
$p SELECT id, booking_id FROM payments WHERE booking_id $in ORDER BY booking_id, created_at, id;
-- the front desk
$p SELECT id, stay_start, created_at FROM bookings WHERE facility_id = 1 AND stay_end >= $from AND status <> 'canceled' AND (stay_end > $from OR stay_start >= $from);
$p SELECT DISTINCT room_id FROM bookings WHERE facility_id = 1 AND status IN ('pending', 'held', 'checked-in') AND stay_end > $now AND stay_end <= $to + $longest AND stay_start < $to;
$p SELECT id, rate_id FROM rooms WHERE facility_id = 1 AND status = 'active';
$p SELECT id FROM bookings WHERE facility_id = 1 AND UPPER(identity) = UPPER('ab3cd') ORDER BY id;
$p SELECT 1 FROM bookings WHERE identity = 'AB3CD' OR (facility_id = 1 AND UPPER(identity) = 'AB3CD');
$p SELECT identity FROM bookings WHERE room_id = 1 AND status = 'checked-in';
$p SELECT a.id, a.activity, a.created_at, a.employee_id, e.name FROM booking_activities a JOIN bookings b ON b.id = a.booking_id LEFT JOIN employees e ON e.id = a.employee_id WHERE a.booking_id = 1 AND b.facility_id = 1 ORDER BY a.created_at, a.id;
-- selling and changing stays (the window is tomorrow's night, as a new booking's)
$p SELECT DISTINCT room_id FROM bookings WHERE facility_id = 1 AND $live AND stay_end >= $to AND stay_end <= $after + $longest AND stay_start < $after AND (stay_end > $to OR stay_start = stay_end);
$p SELECT room_id, status, stay_end FROM bookings WHERE facility_id = 1 AND $live AND stay_end > $now AND stay_end <= $to + $longest AND stay_start < $to;
$p SELECT id, name, facility_id FROM rooms WHERE rate_id = 1 AND status = 'active';
$p SELECT id FROM bookings WHERE room_id = 1 AND $live AND stay_end >= $to AND stay_end <= $after + $longest AND stay_start < $after AND (stay_end > $to OR stay_start = stay_end) AND id <> 0 ORDER BY stay_start, id;
$p SELECT 1 FROM payments WHERE identity = 'PAY-AB3CD4EF';
$p SELECT CAST(COALESCE(SUM(charge_cents), 0) AS BIGINT) FROM payments WHERE booking_id = 1 AND status <> 'Canceled';
$p SELECT id FROM customers WHERE facility_id = 1 AND phone = '255711000001';
EOF
}

run_one() {  # engine count
  local engine="$1" count="$2"
  new_facility "$engine" "history-$count"
  local base_ms="$(( ($(date +%s) - 15 * 86400) * 1000 ))"
  [ "$count" -eq 0 ] || one_night_history_sql "$count" "$base_ms" | fill "$engine" "$db"
  if [ "$explain" -eq 1 ]; then
    local from to now
    from="$(( $(date -d "$(TZ=Africa/Dar_es_Salaam date +%F) 00:00 +03:00" +%s) * 1000 ))"
    to="$(( from + 86400000 ))"
    now="$(( $(date +%s) * 1000 ))"
    echo "### $engine, $count bookings in the history"
    if [ "$engine" = postgresql ]; then
      explain_sql "$engine" "$from" "$to" "$now" | psql_on "$db"
    else
      explain_sql "$engine" "$from" "$to" "$now" | sqlite3 "$db"
    fi
    return
  fi
  start_server
  local url="$api/reports/get/bookings" tickets
  tickets="$(curl -s -H "Authorization: Bearer $token" -d "facility_id=1&date=Today" "$url" | grep -o '"identity":"[A-Z0-9]\{5\}"' | wc -l)"
  timed() {  # n
    local urls=()
    for _ in $(seq 1 "$1"); do urls+=("$url"); done
    curl -s -w '%{stderr}%{time_total}\n' -H "Authorization: Bearer $token" \
      -d "facility_id=1&date=Today" "${urls[@]}" 2>&1 >/dev/null
  }
  timed 50 >/dev/null
  timed "$requests" | sort -n >"$dir/times"
  local p50 p90
  p50="$(awk -v n="$requests" 'NR == int(n * 0.5) {printf "%.2f", $1 * 1000}' "$dir/times")"
  p90="$(awk -v n="$requests" 'NR == int(n * 0.9) {printf "%.2f", $1 * 1000}' "$dir/times")"
  echo "| $engine | $count | $tickets | $p50 ms | $p90 ms |"
  stop_server
}

[ "$explain" -eq 1 ] || { echo "| engine | bookings in the history | tickets today | p50 | p90 |"; echo "|---|---|---|---|---|"; }
for engine in "${engines[@]}"; do
  for count in "${sizes[@]}"; do run_one "$engine" "$count"; done
done
