#!/usr/bin/env bash
# Each list answer beside its floor: the same answer's bytes served from memory by bare-route
# (--body FILE, the headers the server sends on a JSON answer), measured in the same run, in
# alternating rounds, on SQLite and (under scripts/with-test-postgres.sh) PostgreSQL. The lists
# are "booking/all" with about LIST tickets to come and the bookings of the demo day (its 10
# tickets); the session check is set beside the bare route's small fixed envelope.
#
# For each row it prints the medians over the rounds of requests/s and of the CPU time each
# process used per request (all its threads; the database's own processes are not counted), and
# the ratios: our CPU over the floor's (the lists' goal is at most 2), our requests/s over the
# floor's (the check's goal on PostgreSQL is at least 0.4 at one connection). Then, with both
# engines, PostgreSQL's CPU per request over SQLite's. The machine's load average is printed
# before and after. Not run by the tests.
#
# Usage: [scripts/with-test-postgres.sh] benchmarks/floors.sh [build folder] [seconds] [rounds] [LIST]
#   env BENCH_CONNECTIONS="1 32" (default "1"); BENCH_KEEP=DIR keeps the answers' bytes there.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../build}"
seconds="${2:-3}"
rounds="${3:-5}"
list_size="${4:-100}"
server="$build/server/tesmor-server"
bare="$build/benchmarks/bare-route"
connections="${BENCH_CONNECTIONS:-1}"
for tool in wrk curl sqlite3; do
  command -v "$tool" >/dev/null || { echo "$tool is needed" >&2; exit 1; }
done
# shellcheck source=benchmarks/common.sh
. "$here/common.sh"

floor_pids=()
stop_floors() {
  for p in "${floor_pids[@]}"; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done
  floor_pids=()
}
trap 'stop_floors; bench_cleanup' EXIT

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
ticks_per_second="$(getconf CLK_TCK)"

# One wrk run against a process: sets run_rps and run_cpu (µs of the process's CPU a request).
measure() {  # pid connections script url [body]
  local pid="$1" conns="$2" threads=1
  [ "$conns" -gt 1 ] && threads=2
  local before after out requests
  before="$(cpu_ticks "$pid")"
  out="$(BENCH_TOKEN="$token" BENCH_BODY="${5:-}" wrk -t"$threads" -c"$conns" -d"${seconds}s" \
    --latency -s "$here/$3" "$4")"
  after="$(cpu_ticks "$pid")"
  echo "$out" | grep -E 'Non-2xx|Socket errors' >&2 || true
  requests="$(echo "$out" | awk '/requests in/ {print $1}')"
  run_rps="$(echo "$out" | awk '/Requests\/sec/ {printf "%.0f", $2}')"
  run_cpu="$(awk -v t=$((after - before)) -v hz="$ticks_per_second" -v n="$requests" \
    'BEGIN {printf "%.0f", t / hz * 1e6 / n}')"
}

median() { tr ' ' '\n' | grep -v '^$' | sort -n | awk '{v[NR] = $1} END {
  if (NR % 2) print v[(NR + 1) / 2]; else printf "%.0f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

start_floor() {  # [body file] -> floor_pid, floor_base
  local out="$work/floor.$RANDOM.out"
  if [ $# -gt 0 ]; then "$bare" --body "$1" >"$out" 2>&1 & else "$bare" >"$out" 2>&1 & fi
  floor_pid=$!
  floor_pids+=("$floor_pid")
  for _ in $(seq 1 100); do grep -q listening "$out" 2>/dev/null && break; sleep 0.1; done
  floor_base="$(sed -n 's/^listening on //p' "$out")"
}

# Stays of tomorrow 14:00 to the day after 10:00, one new room each, in the four statuses a list
# to come shows: the facility's bookings to come grow by `count`, today's bookings stay as they are.
upcoming_sql() {  # count day_start_ms
  local s=$(($2 + 86400000))
  cat <<SQL
INSERT INTO rooms (facility_id, rate_id, name, status, created_at)
  WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < $1)
  SELECT 1, 1 + i % 4, 'U' || CAST(i AS TEXT), 'active', 0 FROM n;
INSERT INTO bookings (facility_id, identity, status, rate_id, rate_snapshot, room_id, customer_id,
                      employee_id, stay_start, stay_end, stay_duration, checkout_time,
                      total_cost_cents, charge_cents, created_at, updated_at)
  SELECT 1, 'UP' || substr(r.name, 2),
         CASE CAST(substr(r.name, 2) AS INTEGER) % 4 WHEN 0 THEN 'pending' WHEN 1 THEN 'held'
              WHEN 2 THEN 'checked-in' ELSE 'checked-out' END,
         r.rate_id, (SELECT MIN(rate_snapshot) FROM bookings WHERE rate_id = r.rate_id), r.id,
         (SELECT MIN(id) FROM customers), (SELECT MIN(id) FROM employees),
         $s + 14 * 3600000, $s + 34 * 3600000, 1, '10:00', 9000000, 9000000, $s, $s
  FROM rooms r WHERE r.name LIKE 'U%';
SQL
}

declare -A cpu_of
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "| engine | request | connections | ours: requests/s | ours: CPU per request | floor: requests/s | floor: CPU per request | CPU ours / floor | requests/s ours / floor |"
echo "|---|---|---|---|---|---|---|---|---|"
for engine in "${engines[@]}"; do
  new_facility "$engine" "floors-$engine"
  start_server
  employee="$(sql_value "$engine" "$db" "SELECT id FROM employees WHERE phone = '255754100200'")"
  day="facility_id=1&date=Today"
  post() { curl -s -H "Authorization: Bearer $token" -d "$day" "$api/$1"; }
  have="$(post booking/all | grep -o '"stayDuration"' | wc -l)"
  day_start="$(( $(date -d "$(TZ=Africa/Dar_es_Salaam date +%F) 00:00 +03:00" +%s) * 1000 ))"
  [ "$have" -ge "$list_size" ] || upcoming_sql "$((list_size - have))" "$day_start" | fill "$engine" "$db"
  # The answers' bytes, fetched twice: a list whose bytes change between two fetches has no
  # fixed floor.
  post booking/all >"$work/all.json"
  post reports/get/bookings >"$work/day.json"
  cmp -s "$work/all.json" <(post booking/all) || { echo "booking/all changes between fetches" >&2; exit 1; }
  cmp -s "$work/day.json" <(post reports/get/bookings) || { echo "the day changes between fetches" >&2; exit 1; }
  all_count="$(grep -o '"stayDuration"' "$work/all.json" | wc -l)"
  day_count="$(grep -o '"stayDuration"' "$work/day.json" | wc -l)"
  if [ -n "${BENCH_KEEP:-}" ]; then
    mkdir -p "$BENCH_KEEP"
    cp "$work/all.json" "$BENCH_KEEP/booking-all-$engine.json"
    cp "$work/day.json" "$BENCH_KEEP/day-$engine.json"
  fi
  start_floor; bare_pid=$floor_pid; bare_base=$floor_base
  start_floor "$work/all.json"; all_pid=$floor_pid; all_base=$floor_base
  start_floor "$work/day.json"; day_pid=$floor_pid; day_base=$floor_base

  names=("authentication/check" "booking/all ($all_count tickets, $(wc -c <"$work/all.json") bytes)"
    "reports/get/bookings ($day_count tickets, $(wc -c <"$work/day.json") bytes)")
  scripts=(get.lua post.lua post.lua)
  urls=("$api/authentication/check/${employee:-1}" "$api/booking/all" "$api/reports/get/bookings")
  bodies=("" "$day" "$day")
  floor_of=("$bare_pid $bare_base/bare" "$all_pid $all_base/bare" "$day_pid $day_base/bare")
  for c in $connections; do
    for i in 0 1 2; do
      ours_rps=""; ours_cpu=""; floor_rps=""; floor_cpu=""
      read -r fpid furl <<<"${floor_of[$i]}"
      for _ in $(seq 1 "$rounds"); do
        measure "$pid" "$c" "${scripts[$i]}" "${urls[$i]}" "${bodies[$i]}"
        ours_rps+=" $run_rps"; ours_cpu+=" $run_cpu"
        measure "$fpid" "$c" "${scripts[$i]}" "$furl" "${bodies[$i]}"
        floor_rps+=" $run_rps"; floor_cpu+=" $run_cpu"
      done
      o_rps="$(echo "$ours_rps" | median)"; o_cpu="$(echo "$ours_cpu" | median)"
      f_rps="$(echo "$floor_rps" | median)"; f_cpu="$(echo "$floor_cpu" | median)"
      cpu_of["$i $c $engine"]="$o_cpu"
      echo "| $engine | ${names[$i]} | $c | $o_rps | $o_cpu µs | $f_rps | $f_cpu µs |" \
        "$(awk -v a="$o_cpu" -v b="$f_cpu" 'BEGIN {printf "%.2f", a / b}') |" \
        "$(awk -v a="$o_rps" -v b="$f_rps" 'BEGIN {printf "%.2f", a / b}') |"
    done
  done
  stop_floors
  stop_server
done
if [ "${#engines[@]}" -gt 1 ]; then
  echo
  for c in $connections; do
    for i in 0 1 2; do
      echo "PostgreSQL's CPU per request over SQLite's, ${names[$i]%% (*}, $c connection(s):" \
        "$(awk -v a="${cpu_of["$i $c postgresql"]}" -v b="${cpu_of["$i $c sqlite"]}" 'BEGIN {printf "%.2f", a / b}')"
    done
  done
fi
echo
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
