#!/usr/bin/env bash
# Measures the report of a day ("reports/rates") with 1,000, 10,000 and 100,000 bookings in the
# facility's history, on SQLite and, when TESMOR_TEST_POSTGRES names a cluster, on PostgreSQL.
# Each row: a fresh demo facility, the history added in one statement (one-night stays of the
# weeks and years before, 40 made a day, every tenth canceled, every seventh extended by a night
# a day after it was made, each with its payments), the server started, then wrk for SECONDS at
# 1 connection and at 8 (2 threads), with the server's CPU time per request, for today (the
# demo's own sales) and for a day of the history 26 days ago (40 bookings made that day).
# With --explain it prints the plans of the report's queries (100,000 bookings) instead.
# Not run by the tests.
#
# Usage: benchmarks/reports.sh [--explain] [path/to/tesmor-server] [seconds]
#   (BENCH_SIZES="100000" for one size)
#   PostgreSQL too:  scripts/with-test-postgres.sh benchmarks/reports.sh
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
explain=0
if [ "${1:-}" = "--explain" ]; then explain=1; shift; fi
server="${1:-$here/../build/server/tesmor-server}"
seconds="${2:-5}"
read -r -a sizes <<<"${BENCH_SIZES:-1000 10000 100000}"
[ "$explain" -eq 0 ] || sizes=(100000)
[ "$explain" -eq 1 ] || command -v wrk >/dev/null || { echo "wrk is needed (apt-get install wrk)" >&2; exit 1; }

source "$here/common.sh"

# The history: one-night stays on the active rooms, 40 a day, all ending before the demo's first
# booking (two weeks ago), each made two days before its night, with its room charge; every
# seventh stay that was not canceled has an extension charge of the day after it was made.
history_sql() {  # count base_ms
  cat <<SQL
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < $1 - 1),
  numbered AS (SELECT id, rate_id, ROW_NUMBER() OVER (ORDER BY id) - 1 AS k FROM rooms WHERE status = 'active'),
  active AS (SELECT COUNT(*) AS c FROM numbered)
INSERT INTO bookings (facility_id, identity, status, rate_id, rate_snapshot, room_id, customer_id, employee_id,
  stay_start, stay_end, stay_duration, checkout_time, total_cost_cents, charge_cents, created_at, updated_at)
SELECT 1, 'HIST-' || n.i, CASE WHEN n.i % 10 = 0 THEN 'canceled' ELSE 'checked-out' END, r.rate_id, '{}', r.id,
  (SELECT MIN(id) FROM customers), CASE WHEN n.i % 4 = 0 THEN NULL ELSE (SELECT MIN(id) FROM employees) END,
  $2 - (n.i / 40 + 1) * CAST(86400000 AS BIGINT), $2 - (n.i / 40 + 1) * CAST(86400000 AS BIGINT) + 72000000,
  1, '10:00', 4500000, 4500000,
  $2 - (n.i / 40 + 3) * CAST(86400000 AS BIGINT) + (n.i % 40) * 60000, 0
FROM n CROSS JOIN active JOIN numbered r ON r.k = n.i % active.c;
INSERT INTO payments (facility_id, booking_id, identity, type, channel, charge_cents, status, created_at)
SELECT 1, id, 'HP' || id, 'Room Charge', 'Cash', 4500000, 'Paid', created_at FROM bookings WHERE identity LIKE 'HIST-%';
INSERT INTO payments (facility_id, booking_id, identity, type, channel, charge_cents, status, created_at)
SELECT 1, id, 'HX' || id, 'Stay Extension', 'Cash', 4500000, 'Paid', created_at + 86400000 FROM bookings
WHERE identity LIKE 'HIST-%' AND status <> 'canceled' AND CAST(substr(identity, 6) AS INTEGER) % 7 = 0;
SQL
}

# The report's queries with the bounds of today, as the server binds them.
explain_sql() {  # engine week_from day_from day_to
  local p="EXPLAIN QUERY PLAN" in="IN (SELECT value FROM json_each('[1,2,3]'))"
  if [ "$1" = postgresql ]; then
    p="EXPLAIN (COSTS OFF)"
    in="= ANY(ARRAY(SELECT CAST(value AS BIGINT) FROM json_array_elements_text(CAST('[1,2,3]' AS JSON))))"
  fi
  local week="$2" from="$3" to="$4"
  cat <<SQL
-- the bookings made in the seven days, with the extensions of the day's own
$p SELECT b.id, b.rate_id, CASE WHEN b.employee_id IS NULL THEN 1 ELSE 0 END, b.charge_cents, b.created_at, CASE WHEN b.created_at >= $from THEN (SELECT CAST(COALESCE(SUM(p.charge_cents), 0) AS BIGINT) FROM payments p WHERE p.booking_id = b.id AND p.type = 'Stay Extension' AND p.status <> 'Canceled') ELSE 0 END FROM bookings b WHERE b.facility_id = 1 AND b.created_at >= $week AND b.created_at < $to AND b.status <> 'canceled' ORDER BY b.created_at DESC, b.id DESC;
-- the extension charges added on the day
$p SELECT CAST(COALESCE(SUM(p.charge_cents), 0) AS BIGINT) FROM payments p JOIN bookings b ON b.id = p.booking_id WHERE p.facility_id = 1 AND p.created_at >= $from AND p.created_at < $to AND p.type = 'Stay Extension' AND p.status <> 'Canceled' AND b.status <> 'canceled';
-- the rates
$p SELECT id, name, price_cents FROM rates WHERE facility_id = 1 ORDER BY id;
-- the day's expenses (the expense book's own query)
$p SELECT x.id, x.employee_id, x.item, x.amount_cents, x.description, x.payment_reference, x.spent_at, x.created_at, e.name FROM expenses x JOIN employees e ON e.id = x.employee_id WHERE x.facility_id = 1 AND x.spent_at >= $from AND x.spent_at < $to AND x.deleted_at IS NULL ORDER BY x.spent_at DESC, x.created_at DESC, x.id DESC;
-- the day's tickets (as every list of tickets)
$p SELECT b.id, b.facility_id, r.name, c.name, e.name FROM bookings b JOIN rooms r ON r.id = b.room_id JOIN customers c ON c.id = b.customer_id LEFT JOIN employees e ON e.id = b.employee_id WHERE b.id $in;
$p SELECT id, booking_id FROM payments WHERE booking_id $in ORDER BY booking_id, created_at, id;
SQL
}

# CPU time the server has used so far (all its threads), in clock ticks: the CPU time per
# request holds even on a machine busy with other work, where requests per second do not.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
ticks_per_second="$(getconf CLK_TCK)"

measure() {  # name connections url body
  local before after cpu
  before="$(cpu_ticks "$pid")"
  wrk_figures "$2" post.lua "$3" "$4"
  after="$(cpu_ticks "$pid")"
  cpu="$(awk -v t=$((after - before)) -v hz="$ticks_per_second" -v n="$requests" 'BEGIN {printf "%.0f", t / hz * 1e6 / n}')"
  echo "| $engine | $count | $1 | $2 | $rps | $p50 | $p99 | $cpu |"
}

run_one() {  # engine count
  engine="$1" count="$2"
  new_facility "$engine" "reports-$count"
  local base_ms="$(( ($(date +%s) - 15 * 86400) * 1000 ))"
  local demo
  demo="$(sql_value "$engine" "$db" "SELECT COUNT(*) FROM bookings")"
  history_sql "$(( count - demo ))" "$base_ms" | fill "$engine" "$db"
  local today from
  today="$(TZ=Africa/Dar_es_Salaam date +%F)"
  from="$(( $(date -d "$today 00:00 +03:00" +%s) * 1000 ))"
  if [ "$explain" -eq 1 ]; then
    echo "### $engine, $count bookings in the history"
    if [ "$engine" = postgresql ]; then
      explain_sql "$engine" "$(( from - 6 * 86400000 ))" "$from" "$(( from + 86400000 ))" | psql_on "$db"
    else
      explain_sql "$engine" "$(( from - 6 * 86400000 ))" "$from" "$(( from + 86400000 ))" | sqlite3 "$db"
    fi
    return
  fi

  start_server
  local history_day
  history_day="$(TZ=Africa/Dar_es_Salaam date -d '26 days ago' +%F)+00:00:00.000"
  local today_body="facility_id=1&date=Today" history_body="facility_id=1&date=$history_day"
  local n_today n_history
  n_today="$(curl -s -H "Authorization: Bearer $token" -d "$today_body" "$api/reports/rates" | grep -o '"identity":"[A-Z0-9]*"' | wc -l)"
  n_history="$(curl -s -H "Authorization: Bearer $token" -d "$history_body" "$api/reports/rates" | grep -o '"identity":"HIST-[0-9]*"' | wc -l)"
  echo "<!-- $engine, $count bookings: $n_today tickets today, $n_history on ${history_day%+*} -->"
  for c in 1 8; do measure "today" "$c" "$api/reports/rates" "$today_body"; done
  for c in 1 8; do measure "a day of the history" "$c" "$api/reports/rates" "$history_body"; done
  stop_server
}

[ "$explain" -eq 1 ] || { echo "| engine | bookings | day | connections | requests/s | p50 | p99 | server CPU µs/request |"; echo "|---|---|---|---|---|---|---|---|"; }
for engine in "${engines[@]}"; do
  for count in "${sizes[@]}"; do run_one "$engine" "$count"; done
done
