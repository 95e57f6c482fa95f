#!/usr/bin/env bash
# Measures selling a stay with 1,000, 10,000 and 100,000 bookings in the facility, on SQLite and,
# when TESMOR_TEST_POSTGRES names a cluster, on PostgreSQL: the free rooms of a rate for two
# nights from tomorrow ("rooms/get/rate/start/end") and new bookings ("booking/create", one
# night each, every request another room or night, so that each one is sold). Each row: a fresh
# demo facility, the bookings added in one statement (checked-out and canceled stays of the
# years before, as benchmarks/history.sh adds them), the server started, then wrk for SECONDS
# per row at 1 connection and at 8 (2 threads). Not run by the tests.
#
# Usage: benchmarks/selling.sh [path/to/tesmor-server] [seconds]   (BENCH_SIZES="100000" for one size)
#   PostgreSQL too:  TESMOR_TEST_POSTGRES_DURABLE=1 scripts/with-test-postgres.sh benchmarks/selling.sh
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
server="${1:-$here/../build/server/tesmor-server}"
seconds="${2:-5}"
read -r -a sizes <<<"${BENCH_SIZES:-1000 10000 100000}"
command -v wrk >/dev/null || { echo "wrk is needed (apt-get install wrk)" >&2; exit 1; }

work="$(mktemp -d)"
pid=""
databases=()
pg_socket=""
[ -z "${TESMOR_TEST_POSTGRES:-}" ] || pg_socket="${TESMOR_TEST_POSTGRES#*host=}"
psql_on() { psql -X -q -v ON_ERROR_STOP=1 "host=$pg_socket user=tesmor dbname=$1" "${@:2}"; }
cleanup() {
  [ -z "$pid" ] || { kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; }
  for d in "${databases[@]}"; do psql_on postgres -c "DROP DATABASE IF EXISTS $d WITH (FORCE)" || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# The bookings: one-night stays on the active rooms, 40 a day, all ending before the demo's
# first booking (two weeks ago), each with one payment.
history_sql() {  # count base_ms
  cat <<SQL
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < $1 - 1),
  numbered AS (SELECT id, rate_id, ROW_NUMBER() OVER (ORDER BY id) - 1 AS k FROM rooms WHERE status = 'active'),
  active AS (SELECT COUNT(*) AS c FROM numbered)
INSERT INTO bookings (facility_id, identity, status, rate_id, rate_snapshot, room_id, customer_id,
  stay_start, stay_end, stay_duration, checkout_time, total_cost_cents, charge_cents, created_at, updated_at)
SELECT 1, 'H' || n.i, CASE WHEN n.i % 10 = 0 THEN 'canceled' ELSE 'checked-out' END, r.rate_id, '{}', r.id,
  (SELECT MIN(id) FROM customers), $2 - (n.i / 40 + 1) * CAST(86400000 AS BIGINT), $2 - (n.i / 40 + 1) * CAST(86400000 AS BIGINT) + 72000000,
  1, '10:00', 4500000, 4500000, 0, 0
FROM n CROSS JOIN active JOIN numbered r ON r.k = n.i % active.c;
INSERT INTO payments (facility_id, booking_id, identity, type, channel, charge_cents, status, created_at)
SELECT 1, id, 'HP' || id, 'Room Charge', 'Cash', 4500000, 'Paid', stay_start FROM bookings WHERE identity LIKE 'H%';
SQL
}

sql_value() {  # engine db-or-file statement
  if [ "$1" = postgresql ]; then psql_on "$2" -tA -c "$3"; else sqlite3 "$2" "$3"; fi
}

measure() {  # name connections script url [body]
  local name="$1" conns="$2" script="$3" url="$4" body="${5:-}"
  local threads=1; [ "$conns" -gt 1 ] && threads=2
  local out
  out="$(BENCH_TOKEN="$token" BENCH_BODY="$body" wrk -t"$threads" -c"$conns" -d"${seconds}s" --latency -s "$here/$script" "$url")"
  local rps p50 p99
  rps="$(echo "$out" | awk '/Requests\/sec/ {print $2}')"
  p50="$(echo "$out" | awk '$1=="50%" {print $2}')"
  p99="$(echo "$out" | awk '$1=="99%" {print $2}')"
  echo "| $engine | $count | $name | $conns | $rps | $p50 | $p99 |"
  echo "$out" | grep -E 'Non-2xx|Socket errors' >&2 || true
}

run_one() {  # engine count
  engine="$1" count="$2"
  local dir="$work/$1-$2" db
  mkdir -p "$dir"
  sed "s|@DATA@|$dir|g; s|127.0.0.1:8080|127.0.0.1:0|" "$here/../config/demo.ini" >"$dir/server.ini"
  db="$dir/tesmor.sqlite"
  if [ "$engine" = postgresql ]; then
    db="tesmor_selling_$$_$count"
    databases+=("$db")
    psql_on postgres -c "CREATE DATABASE $db"
    sed -i "s|^database = .*|database = postgresql://tesmor@/$db?host=$pg_socket|" "$dir/server.ini"
  fi
  "$server" --config "$dir/server.ini" seed-demo >/dev/null
  local base_ms="$(( ($(date +%s) - 15 * 86400) * 1000 ))"
  local demo
  demo="$(sql_value "$engine" "$db" "SELECT COUNT(*) FROM bookings")"
  if [ "$engine" = postgresql ]; then
    history_sql "$(( count - demo ))" "$base_ms" | psql_on "$db"
    psql_on "$db" -c "VACUUM ANALYZE"
  else
    history_sql "$(( count - demo ))" "$base_ms" | sqlite3 "$db"
  fi
  local rate price rooms
  rate="$(sql_value "$engine" "$db" "SELECT MIN(rate_id) FROM rooms WHERE status = 'active'")"
  price="$(sql_value "$engine" "$db" "SELECT price_cents / 100 FROM rates WHERE id = $rate").0"
  rooms="$(sql_value "$engine" "$db" "SELECT id FROM rooms WHERE rate_id = $rate AND status = 'active' ORDER BY id" | paste -sd,)"

  "$server" --config "$dir/server.ini" serve >"$dir/out" 2>"$dir/log" &
  pid=$!
  for _ in $(seq 1 100); do grep -q listening "$dir/out" 2>/dev/null && break; sleep 0.1; done
  local api
  api="$(sed -n 's/^listening on //p' "$dir/out")/app/facility/api/v1"
  token="$(curl -s -d "phoneNumber=255754100200&password=Karibu-Tesmor-2026" "$api/authentication/login" |
    sed -n 's/.*"token":"\([^"]*\)".*/\1/p')"
  [ -n "$token" ] || { echo "sign-in failed" >&2; cat "$dir/log" >&2; exit 1; }
  local from to free
  from="$(TZ=Africa/Dar_es_Salaam date -d tomorrow +%F) 00:00:00.000"
  to="$(TZ=Africa/Dar_es_Salaam date -d '3 days' +%F) 00:00:00.000"
  local body="stayStartDate=${from// /+}&stayEndDate=${to// /+}&rate_id=$rate"
  free="$(curl -s -H "Authorization: Bearer $token" -d "$body" "$api/rooms/get/rate/start/end" | grep -o '"availability"' | wc -l)"
  echo "<!-- $engine, $count bookings: rate $rate at $price, rooms $rooms, $free free for the two nights -->"
  for c in 1 8; do
    measure "rooms/get/rate/start/end" "$c" post.lua "$api/rooms/get/rate/start/end" "$body"
  done
  BENCH_RATE="$rate" BENCH_ROOMS="$rooms" BENCH_PRICE="$price" BENCH_FIRST_DAY=400 \
    measure "booking/create" 1 create.lua "$api/booking/create"
  BENCH_RATE="$rate" BENCH_ROOMS="$rooms" BENCH_PRICE="$price" BENCH_FIRST_DAY=40000 \
    measure "booking/create" 8 create.lua "$api/booking/create"
  echo "<!-- $engine: $(sql_value "$engine" "$db" "SELECT COUNT(*) FROM bookings") bookings after the run -->"
  kill "$pid"; wait "$pid" 2>/dev/null || true; pid=""
}

engines=(sqlite)
[ -z "$pg_socket" ] || engines+=(postgresql)
echo "| engine | bookings | request | connections | requests/s | p50 | p99 |"
echo "|---|---|---|---|---|---|---|"
for engine in "${engines[@]}"; do
  for count in "${sizes[@]}"; do run_one "$engine" "$count"; done
done
