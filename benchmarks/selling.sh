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

source "$here/common.sh"

measure() {  # name connections script url [body]
  wrk_figures "$2" "$3" "$4" "${5:-}"
  echo "| $engine | $count | $1 | $2 | $rps | $p50 | $p99 |"
}

run_one() {  # engine count
  engine="$1" count="$2"
  new_facility "$engine" "selling-$count"
  local base_ms="$(( ($(date +%s) - 15 * 86400) * 1000 ))"
  local demo
  demo="$(sql_value "$engine" "$db" "SELECT COUNT(*) FROM bookings")"
  one_night_history_sql "$(( count - demo ))" "$base_ms" | fill "$engine" "$db"
  local rate price rooms
  rate="$(sql_value "$engine" "$db" "SELECT MIN(rate_id) FROM rooms WHERE status = 'active'")"
  price="$(sql_value "$engine" "$db" "SELECT price_cents / 100 FROM rates WHERE id = $rate").0"
  rooms="$(sql_value "$engine" "$db" "SELECT id FROM rooms WHERE rate_id = $rate AND status = 'active' ORDER BY id" | paste -sd,)"

  start_server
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
  stop_server
}

echo "| engine | bookings | request | connections | requests/s | p50 | p99 |"
echo "|---|---|---|---|---|---|---|"
for engine in "${engines[@]}"; do
  for count in "${sizes[@]}"; do run_one "$engine" "$count"; done
done
