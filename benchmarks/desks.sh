#!/usr/bin/env bash
# Desks writing at the same moment through `serve --workers 2`, on SQLite and, when
# TESMOR_TEST_POSTGRES names a cluster, on PostgreSQL:
#   - 4 desks (wrk, 4 connections) booking for SECONDS, every booking another room or night, so
#     that nothing conflicts: requests/s, p50, p99 and the answers that were not 2xx (errors);
#   - 20 desks (curl) sending overlapping stays of one room at once, ROUNDS times: the longest a
#     desk waited for its answer, and how many got the booking, the conflict list or an error.
# Not run by the tests.
#
# Usage: benchmarks/desks.sh [path/to/tesmor-server] [seconds] [rounds]
#   PostgreSQL too:  TESMOR_TEST_POSTGRES_DURABLE=1 scripts/with-test-postgres.sh benchmarks/desks.sh
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
server="${1:-$here/../build/server/tesmor-server}"
seconds="${2:-30}"
rounds="${3:-5}"
command -v wrk >/dev/null || { echo "wrk is needed (apt-get install wrk)" >&2; exit 1; }

source "$here/common.sh"

start_workers() {
  "$server" --config "$dir/server.ini" serve --workers 2 >"$dir/out" 2>"$dir/log" &
  pid=$!
  for _ in $(seq 1 200); do grep -q listening "$dir/out" 2>/dev/null && break; sleep 0.1; done
  api="$(sed -n 's/^listening on //p' "$dir/out")/app/facility/api/v1"
  token="$(curl -s -d "phoneNumber=255754100200&password=Karibu-Tesmor-2026" "$api/authentication/login" |
    sed -n 's/.*"token":"\([^"]*\)".*/\1/p')"
  [ -n "$token" ] || { echo "sign-in failed" >&2; cat "$dir/log" >&2; exit 1; }
}

day() { TZ=Africa/Dar_es_Salaam date -d "$1 days" +%F; }

race_round() {  # room first-day: 20 overlapping stays of the room at once
  local room="$1" first="$2" i
  rm -f "$dir"/race.*
  local started; started="$(date +%s%N)"
  for i in $(seq 0 19); do
    local from="$(day $((first + i % 3))) 00:00:00.000" to="$(day $((first + i % 3 + 3))) 00:00:00.000"
    local cost="$((3 * price_whole)).0"
    local split="{\"cash\":{\"amount\":\"$cost\",\"mode\":\"Full Amount\",\"selection\":true},\"mobile\":{\"amount\":\"0\",\"mode\":\"Partial Payment\",\"selection\":false},\"card\":{\"amount\":\"0\",\"mode\":\"Partial Payment\",\"selection\":false},\"debt\":{\"amount\":\"0\",\"mode\":\"Partial Payment\",\"selection\":false}}"
    curl -s -o "$dir/race.$i" -w '%{http_code} %{time_total}\n' -H "Authorization: Bearer $token" \
      --data-urlencode "phoneNumber=2557130$(printf %05d "$i")" --data-urlencode "customerName=Race Guest" \
      --data-urlencode "from=" --data-urlencode "to=" --data-urlencode "otherInformation=" \
      --data-urlencode "paymentType=$split" --data-urlencode "stayStartDate=$from" \
      --data-urlencode "stayEndDate=$to" --data-urlencode "room_id=$room" \
      --data-urlencode "assignment=Auto-Assigned Room" --data-urlencode "stayDuration=3" \
      --data-urlencode "rate_id=$rate" --data-urlencode "discount=false" \
      --data-urlencode "cost=$cost" --data-urlencode "discountPrice=$cost" \
      --data-urlencode "originalPrice=0.0" "$api/booking/create" >"$dir/race.$i.code" &
  done
  wait $(jobs -p | grep -v "^$pid\$") 2>/dev/null || true
  local ended; ended="$(date +%s%N)"
  local booked=0 listed=0 errors=0 slowest=0
  for i in $(seq 0 19); do
    local code seconds_taken; read -r code seconds_taken <"$dir/race.$i.code"
    local ms; ms="$(awk -v s="$seconds_taken" 'BEGIN {printf "%d", s * 1000}')"
    [ "$ms" -gt "$slowest" ] && slowest="$ms"
    if [ "$code" = 409 ] && grep -q '"data":\[' "$dir/race.$i"; then listed=$((listed + 1))
    elif [ "$code" != 200 ]; then
      errors=$((errors + 1))
      [ "$errors" -gt 1 ] || echo "race answer $code: $(head -c 300 "$dir/race.$i")" >&2
    elif grep -q '"data":{' "$dir/race.$i"; then booked=$((booked + 1))
    elif grep -q '"data":\[' "$dir/race.$i"; then listed=$((listed + 1))
    else errors=$((errors + 1)); fi
  done
  echo "$slowest $(( (ended - started) / 1000000 )) $booked $listed $errors"
}

run_one() {  # engine
  engine="$1"
  new_facility "$engine" "desks"
  rate="$(sql_value "$engine" "$db" "SELECT MIN(rate_id) FROM rooms WHERE status = 'active'")"
  price_whole="$(sql_value "$engine" "$db" "SELECT price_cents / 100 FROM rates WHERE id = $rate")"
  price="$price_whole.0"
  rooms="$(sql_value "$engine" "$db" "SELECT id FROM rooms WHERE rate_id = $rate AND status = 'active' ORDER BY id" | paste -sd,)"
  start_workers
  BENCH_RATE="$rate" BENCH_ROOMS="$rooms" BENCH_PRICE="$price" BENCH_FIRST_DAY=400 \
    wrk_figures 4 create.lua "$api/booking/create" 2>"$dir/wrk-errors"
  local errors
  errors="$(awk '/Non-2xx/ {n += $NF} /Socket errors/ {for (i = 1; i <= NF; i++) if ($i ~ /^[0-9]+,?$/) n += $i} END {print n + 0}' "$dir/wrk-errors")"
  echo "| $engine | 4 desks, every booking another room or night, ${seconds} s | $requests | $rps | $p50 | $p99 | $errors |"
  local worst=0 whole=0 booked=0 listed=0 failed=0 r ms all b l e
  local room="${rooms%%,*}"
  for r in $(seq 1 "$rounds"); do
    read -r ms all b l e < <(race_round "$room" $((20000 + r * 10)))
    [ "$ms" -gt "$worst" ] && worst="$ms"
    [ "$all" -gt "$whole" ] && whole="$all"
    booked=$((booked + b)) listed=$((listed + l)) failed=$((failed + e))
  done
  echo "| $engine | 20 desks racing for one room, $rounds rounds | $((rounds * 20)) | booked $booked, conflict lists $listed | | slowest answer ${worst} ms (round with curl starts ${whole} ms) | $failed |"
  grep -c 'was refused by the database every time\|failed inside the server' "$dir/log" >&2 || true
  stop_server
}

echo "| engine | load | requests | requests/s | p50 | p99 | errors |"
echo "|---|---|---|---|---|---|---|"
for engine in "${engines[@]}"; do run_one "$engine"; done
