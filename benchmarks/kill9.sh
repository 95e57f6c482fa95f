#!/usr/bin/env bash
# Kills one worker of `serve --workers 2` with SIGKILL while clients write, then checks that
# every write the server acknowledged is still there after a restart. The write is a sign-in:
# its answer carries a session token only once the session row is committed, so every token a
# client received must still be valid afterwards. SQLite (a file in a throw-away folder), or
# PostgreSQL when run under scripts/with-test-postgres.sh (a fresh database of that cluster).
# Not run by the tests.
# Usage: [scripts/with-test-postgres.sh] benchmarks/kill9.sh [path/to/tesmor-server] [seconds of load]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
server="${1:-$here/../build/server/tesmor-server}"
seconds="${2:-6}"
clients=8

work="$(mktemp -d)"
pid=""
pg_socket=""
[ -z "${TESMOR_TEST_POSTGRES:-}" ] || pg_socket="${TESMOR_TEST_POSTGRES#*host=}"
db="tesmor_kill9_$$"
psql_on() { psql -X -q -v ON_ERROR_STOP=1 "host=$pg_socket user=tesmor dbname=$1" "${@:2}"; }
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true
  [ -z "$pg_socket" ] || psql_on postgres -c "DROP DATABASE IF EXISTS $db WITH (FORCE)" || true
  rm -rf "$work"
}
trap cleanup EXIT
sed "s|@DATA@|$work|g; s|127.0.0.1:8080|127.0.0.1:0|" "$here/../config/demo.ini" >"$work/server.ini"
if [ -n "$pg_socket" ]; then
  psql_on postgres -c "CREATE DATABASE $db"
  sed -i "s|^database = .*|database = postgresql://tesmor@/$db?host=$pg_socket|" "$work/server.ini"
  echo "engine: PostgreSQL"
else
  echo "engine: SQLite"
fi
# Cheap hashing, so the load is made of writes rather than of argon2id.
printf '\n[security]\npassword_hashing = test-only-minimal\n' >>"$work/server.ini"
chmod 600 "$work/server.ini"
"$server" --config "$work/server.ini" seed-demo >/dev/null

start_server() {  # extra arguments of serve
  : >"$work/out"
  "$server" --config "$work/server.ini" serve "$@" >"$work/out" 2>>"$work/log" &
  pid=$!
  for _ in $(seq 1 100); do grep -q listening "$work/out" 2>/dev/null && break; sleep 0.1; done
  base="$(sed -n 's/^listening on //p' "$work/out")"
  api="$base/app/facility/api/v1"
}

start_server --workers 2
body="phoneNumber=255754100200&password=Karibu-Tesmor-2026&deviceToken=Unsupported&deviceInfo=%7B%7D"
deadline=$(($(date +%s) + seconds))
for c in $(seq 1 "$clients"); do
  (
    while [ "$(date +%s)" -lt "$deadline" ]; do
      token="$(curl -s -m 5 -d "$body" "$api/authentication/login" |
        sed -n 's/.*"token":"\([^"]*\)".*/\1/p')" || true
      [ -n "$token" ] && echo "$token" >>"$work/acknowledged.$c"
    done
  ) &
done

sleep $((seconds / 2))
victim="$(pgrep -P "$pid" | head -n 1)"
kill -9 "$victim"
echo "killed worker $victim with SIGKILL at $((seconds / 2)) s"
wait $(jobs -p | grep -v "^$pid\$") 2>/dev/null || true

kill -TERM "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
pid=""

start_server
acknowledged=0
lost=0
employee_id="$(curl -s -d "$body" "$api/authentication/login" | sed -n 's/.*"facility_id":[0-9]*,"id":\([0-9]*\).*/\1/p')"
while read -r token; do
  acknowledged=$((acknowledged + 1))
  curl -s -H "Authorization: Bearer $token" "$api/authentication/check/${employee_id:-1}" |
    grep -q '"status":"success"' || lost=$((lost + 1))
done < <(cat "$work"/acknowledged.* 2>/dev/null)
echo "acknowledged sign-ins: $acknowledged; lost after the restart: $lost"
[ "$lost" -eq 0 ]
