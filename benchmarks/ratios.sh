#!/usr/bin/env bash
# The server's requests against a bare QtHttpServer route answering a fixed envelope, in the same
# run, on SQLite and (when run under scripts/with-test-postgres.sh) on PostgreSQL: the session
# check, the bookings of the demo day (a handful of tickets) and of a day of BOOKINGS tickets,
# at 1 and 32 connections. Prints one table row per measurement and the ratios.
# Not run by the tests.
#
# Usage: [scripts/with-test-postgres.sh] benchmarks/ratios.sh [build folder] [seconds] [BOOKINGS]
#   env TESMOR_TEST_POSTGRES_DURABLE=1 for with-test-postgres.sh keeps fsync on;
#   BENCH_WORKERS=N runs serve --workers N; BENCH_THREADS=N sets [server] serving_threads.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../build}"
seconds="${2:-5}"
busy="${3:-400}"
server="$build/server/tesmor-server"
bare="$build/benchmarks/bare-route"
for tool in wrk curl sqlite3; do
  command -v "$tool" >/dev/null || { echo "$tool is needed" >&2; exit 1; }
done

work="$(mktemp -d)"
pids=()
databases=()
pg_socket=""
[ -z "${TESMOR_TEST_POSTGRES:-}" ] || pg_socket="${TESMOR_TEST_POSTGRES#*host=}"
psql_on() { psql -X -q -v ON_ERROR_STOP=1 "host=$pg_socket user=tesmor dbname=$1" "${@:2}"; }
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done
  for d in "${databases[@]}"; do psql_on postgres -c "DROP DATABASE IF EXISTS $d WITH (FORCE)" || true; done
  rm -rf "$work"
}
trap cleanup EXIT

started() {  # out-file -> base address
  for _ in $(seq 1 100); do grep -q listening "$1" 2>/dev/null && break; sleep 0.1; done
  sed -n 's/^listening on //p' "$1"
}

"$bare" >"$work/bare.out" 2>&1 &
bare_pid=$!
pids+=("$bare_pid")
bare_base="$(started "$work/bare.out")"

# CPU time the process has used so far (all its threads), in clock ticks.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
ticks_per_second="$(getconf CLK_TCK)"

# One wrk run: "requests/s p50 server-CPU-µs-per-request". The CPU time per request holds
# even on a machine busy with other work, where requests per second do not.
wrk_run() {  # pid connections script url [body] [token]
  local pid="$1" conns="$2" threads=1
  [ "$conns" -gt 1 ] && threads=2
  local out before after
  before="$(cpu_ticks "$pid")"
  out="$(BENCH_TOKEN="${6:-}" BENCH_BODY="${5:-}" wrk -t"$threads" -c"$conns" -d"${seconds}s" --latency \
    -s "$here/$3" "$4")"
  after="$(cpu_ticks "$pid")"
  echo "$out" | grep -E 'Non-2xx|Socket errors' >&2 || true
  local requests
  requests="$(echo "$out" | awk '/requests in/ {print $1}')"
  echo "$(echo "$out" | awk '/Requests\/sec/ {print $2}') $(echo "$out" | awk '$1=="50%" {print $2}')" \
    "$(awk -v t=$((after - before)) -v hz="$ticks_per_second" -v n="$requests" 'BEGIN {printf "%.0f", t / hz * 1e6 / n}')"
}

# Bookings from 14:00 today to 10:00 tomorrow, one new room each, so that the facility's current
# day holds `count` more tickets. Plain SQL that both engines accept.
busy_day_sql() {  # count day_start_ms
  local s="$2"
  cat <<SQL
INSERT INTO rooms (facility_id, rate_id, name, status, created_at)
  WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < $1)
  SELECT 1, 1 + i % 4, 'B' || CAST(i AS TEXT), 'active', 0 FROM n;
INSERT INTO bookings (facility_id, identity, status, rate_id, rate_snapshot, room_id, customer_id,
                      employee_id, stay_start, stay_end, stay_duration, checkout_time,
                      total_cost_cents, charge_cents, created_at, updated_at)
  SELECT 1, 'BD' || substr(r.name, 2),
         CASE CAST(substr(r.name, 2) AS INTEGER) % 5 WHEN 0 THEN 'pending' WHEN 1 THEN 'held'
              WHEN 2 THEN 'checked-in' WHEN 3 THEN 'checked-out' ELSE 'canceled' END,
         r.rate_id, (SELECT MIN(rate_snapshot) FROM bookings WHERE rate_id = r.rate_id), r.id,
         (SELECT MIN(id) FROM customers), (SELECT MIN(id) FROM employees),
         $s + 14 * 3600000, $s + 34 * 3600000, 1, '10:00', 9000000, 9000000, $s, $s
  FROM rooms r WHERE r.name LIKE 'B%';
SQL
}

run_engine() {  # engine
  local engine="$1" dir="$work/$1"
  mkdir -p "$dir"
  sed "s|@DATA@|$dir|g; s|127.0.0.1:8080|127.0.0.1:0|" "$here/../config/demo.ini" >"$dir/server.ini"
  chmod 600 "$dir/server.ini"
  local sql=(sqlite3 "$dir/tesmor.sqlite")
  if [ "$engine" = postgresql ]; then
    local db="tesmor_ratios_$$"
    databases+=("$db")
    psql_on postgres -c "CREATE DATABASE $db"
    sed -i "s|^database = .*|database = postgresql://tesmor@/$db?host=$pg_socket|" "$dir/server.ini"
    sql=(psql_on "$db")
  fi
  # BENCH_THREADS=N: N serving threads per process instead of the default for the engine.
  [ -z "${BENCH_THREADS:-}" ] || printf '[server]\nserving_threads = %s\n' "$BENCH_THREADS" >>"$dir/server.ini"
  "$server" --config "$dir/server.ini" seed-demo >/dev/null
  "$server" --config "$dir/server.ini" serve --workers "${BENCH_WORKERS:-1}" >"$dir/out" 2>"$dir/log" &
  local pid=$!
  pids+=("$pid")
  local api
  api="$(started "$dir/out")/app/facility/api/v1"
  local login="phoneNumber=255754100200&password=Karibu-Tesmor-2026&deviceToken=Unsupported&deviceInfo=%7B%7D"
  local answer token employee
  answer="$(curl -s -d "$login" "$api/authentication/login")"
  token="$(echo "$answer" | sed -n 's/.*"token":"\([^"]*\)".*/\1/p')"
  employee="$(echo "$answer" | sed -n 's/.*"facility_id":[0-9]*,"id":\([0-9]*\).*/\1/p')"
  [ -n "$token" ] || { echo "sign-in failed on $engine" >&2; cat "$dir/log" >&2; exit 1; }
  local day="facility_id=1&date=Today"
  count_today() {
    curl -s -H "Authorization: Bearer $token" -d "$day" "$api/reports/get/bookings" |
      grep -o '"stayDuration"' | wc -l
  }
  row() {  # name conns script url body bare-script bare-url
    local ours theirs
    ours=($(wrk_run "$pid" "$2" "$3" "$4" "$5" "$token"))
    theirs=($(wrk_run "$bare_pid" "$2" "$6" "$7"))
    echo "| $engine | $1 | $2 | ${ours[0]} | ${ours[1]} | ${ours[2]} µs | ${theirs[0]} | ${theirs[2]} µs |" \
      "$(awk -v a="${ours[0]}" -v b="${theirs[0]}" 'BEGIN {printf "%.2f", a / b}') |" \
      "$(awk -v a="${ours[2]}" -v b="${theirs[2]}" 'BEGIN {printf "%.2f", b / a}') |"
  }
  local demo_day
  demo_day="$(count_today)"
  for c in 1 32; do
    row "authentication/check" "$c" get.lua "$api/authentication/check/${employee:-1}" "" get.lua "$bare_base/bare"
    row "reports/get/bookings ($demo_day tickets)" "$c" post.lua "$api/reports/get/bookings" "$day" post.lua "$bare_base/bare"
  done
  local day_start
  day_start="$(( $(date -d "$(TZ=Africa/Dar_es_Salaam date +%F) 00:00 +03:00" +%s) * 1000 ))"
  busy_day_sql "$((busy - demo_day))" "$day_start" | "${sql[@]}"
  [ "$engine" != postgresql ] || psql_on "$db" -c "VACUUM ANALYZE"
  local busy_day
  busy_day="$(count_today)"
  for c in 1 32; do
    row "reports/get/bookings ($busy_day tickets)" "$c" post.lua "$api/reports/get/bookings" "$day" post.lua "$bare_base/bare"
  done
  kill "$pid"; wait "$pid" 2>/dev/null || true
}

echo "| engine | request | connections | requests/s | p50 | server CPU per request | bare route requests/s | bare route CPU per request | ratio of requests/s | ratio of CPU per request |"
echo "|---|---|---|---|---|---|---|---|---|---|"
run_engine sqlite
[ -z "$pg_socket" ] || run_engine postgresql
