# What the benchmarks over a filled facility share; sourced, not run. The sourcing script sets
# `here` (its folder) and `server` (the tesmor-server binary) first. It gives:
#   work, pid, databases, pg_socket   a scratch folder, the running server, the PostgreSQL
#                                     databases made (dropped on exit), the test cluster's socket
#   engines                           sqlite, and postgresql when TESMOR_TEST_POSTGRES names one
#   psql_on DB ARGS...                psql on a database of the test cluster
#   sql_value ENGINE DB STATEMENT     one value from the facility's database
#   new_facility ENGINE NAME          a seeded demo facility in $work/NAME: sets dir and db
#   fill ENGINE DB                    runs the SQL on stdin in the facility's database (on
#                                     PostgreSQL then refreshes the planner's statistics)
#   one_night_history_sql COUNT BASE_MS
#                                     checked-out (every tenth canceled) one-night stays on the
#                                     active rooms, 40 a night, the newest ending before BASE_MS,
#                                     each with one cash payment
#   start_server / stop_server        serve the facility; start_server sets api and token
#   wrk_figures CONNS SCRIPT URL [BODY]
#                                     wrk for $seconds; sets rps, p50, p99 and requests

work="$(mktemp -d)"
pid=""
databases=()
pg_socket=""
[ -z "${TESMOR_TEST_POSTGRES:-}" ] || pg_socket="${TESMOR_TEST_POSTGRES#*host=}"
engines=(sqlite)
[ -z "$pg_socket" ] || engines+=(postgresql)

psql_on() { psql -X -q -v ON_ERROR_STOP=1 "host=$pg_socket user=tesmor dbname=$1" "${@:2}"; }

bench_cleanup() {
  [ -z "$pid" ] || { kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; }
  for d in "${databases[@]}"; do psql_on postgres -c "DROP DATABASE IF EXISTS $d WITH (FORCE)" || true; done
  rm -rf "$work"
}
trap bench_cleanup EXIT

sql_value() {  # engine db-or-file statement
  if [ "$1" = postgresql ]; then psql_on "$2" -tA -c "$3"; else sqlite3 "$2" "$3"; fi
}

new_facility() {  # engine name
  dir="$work/$2"
  mkdir -p "$dir"
  sed "s|@DATA@|$dir|g; s|127.0.0.1:8080|127.0.0.1:0|" "$here/../config/demo.ini" >"$dir/server.ini"
  db="$dir/tesmor.sqlite"
  if [ "$1" = postgresql ]; then
    db="tesmor_$(echo "$2" | tr -c 'a-z0-9\n' '_')_$$"
    databases+=("$db")
    psql_on postgres -c "CREATE DATABASE $db"
    sed -i "s|^database = .*|database = postgresql://tesmor@/$db?host=$pg_socket|" "$dir/server.ini"
  fi
  "$server" --config "$dir/server.ini" seed-demo >/dev/null
}

fill() {  # engine db < sql
  if [ "$1" = postgresql ]; then
    psql_on "$2"
    psql_on "$2" -c "VACUUM ANALYZE"
  else
    sqlite3 "$2"
  fi
}

one_night_history_sql() {  # count base_ms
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

start_server() {
  "$server" --config "$dir/server.ini" serve >"$dir/out" 2>"$dir/log" &
  pid=$!
  for _ in $(seq 1 100); do grep -q listening "$dir/out" 2>/dev/null && break; sleep 0.1; done
  api="$(sed -n 's/^listening on //p' "$dir/out")/app/facility/api/v1"
  token="$(curl -s -d "phoneNumber=255754100200&password=Karibu-Tesmor-2026" "$api/authentication/login" |
    sed -n 's/.*"token":"\([^"]*\)".*/\1/p')"
  [ -n "$token" ] || { echo "sign-in failed" >&2; cat "$dir/log" >&2; exit 1; }
}

stop_server() {
  kill "$pid"; wait "$pid" 2>/dev/null || true; pid=""
}

wrk_figures() {  # connections script url [body]
  local conns="$1" script="$2" url="$3" body="${4:-}"
  local threads=1; [ "$conns" -gt 1 ] && threads=2
  local out
  out="$(BENCH_TOKEN="$token" BENCH_BODY="$body" wrk -t"$threads" -c"$conns" -d"${seconds}s" --latency -s "$here/$script" "$url")"
  rps="$(echo "$out" | awk '/Requests\/sec/ {print $2}')"
  p50="$(echo "$out" | awk '$1=="50%" {print $2}')"
  p99="$(echo "$out" | awk '$1=="99%" {print $2}')"
  requests="$(echo "$out" | awk '/requests in/ {print $1}')"
  echo "$out" | grep -E 'Non-2xx|Socket errors' >&2 || true
}
