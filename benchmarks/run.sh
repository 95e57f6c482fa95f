#!/usr/bin/env bash
# Seeds a throw-away demo server (product password hashing) and measures sign-in, session check
# and the bookings of a day with wrk at 1 and 32 connections. Not run by the tests.
# Usage: benchmarks/run.sh [path/to/tesmor-server] [seconds per run]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
server="${1:-$here/../build-server/server/tesmor-server}"
seconds="${2:-8}"
command -v wrk >/dev/null || { echo "wrk is needed (apt-get install wrk)" >&2; exit 1; }

work="$(mktemp -d)"
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
sed "s|@DATA@|$work|g; s|127.0.0.1:8080|127.0.0.1:0|" "$here/../config/demo.ini" >"$work/server.ini"
"$server" --config "$work/server.ini" seed-demo >/dev/null
# Forty extra employees with the owner's password, so parallel sign-ins use different phones.
sqlite3 "$work/tesmor.sqlite" "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 39)
  INSERT INTO employees (facility_id, name, phone, email, level, status, password_hash, created_at)
  SELECT 1, 'Bench ' || i, printf('2557000%05d', i), '', 'Receptionist', 'active',
         (SELECT password_hash FROM employees WHERE phone = '255754100200'), 0 FROM n;"
# BENCH_WORKERS=N measures serve --workers N.
"$server" --config "$work/server.ini" serve --workers "${BENCH_WORKERS:-1}" >"$work/out" 2>"$work/log" &
pid=$!
for _ in $(seq 1 100); do grep -q listening "$work/out" 2>/dev/null && break; sleep 0.1; done
base="$(sed -n 's/^listening on //p' "$work/out")"
api="$base/app/facility/api/v1"
login_body="phoneNumber=255754100200&password=Karibu-Tesmor-2026&deviceToken=Unsupported&deviceInfo=%7B%7D"
token="$(curl -s -d "$login_body" "$api/authentication/login" | sed -n 's/.*"token":"\([^"]*\)".*/\1/p')"
[ -n "$token" ] || { echo "sign-in failed" >&2; exit 1; }
employee_id="$(curl -s -H "Authorization: Bearer $token" -d "$login_body" "$api/authentication/login" | sed -n 's/.*"facility_id":[0-9]*,"id":\([0-9]*\).*/\1/p')"
employee_id="${employee_id:-1}"

echo "| request | connections | requests/s | p50 | p99 |"
echo "|---|---|---|---|---|"
measure() {  # name connections script url [body]
  local name="$1" conns="$2" script="$3" url="$4" body="${5:-}"
  local threads=1; [ "$conns" -gt 1 ] && threads=2
  local out
  out="$(BENCH_TOKEN="$token" BENCH_BODY="$body" wrk -t"$threads" -c"$conns" -d"${seconds}s" --latency -s "$here/$script" "$url")"
  local rps p50 p99
  rps="$(echo "$out" | awk '/Requests\/sec/ {print $2}')"
  p50="$(echo "$out" | awk '$1=="50%" {print $2}')"
  p99="$(echo "$out" | awk '$1=="99%" {print $2}')"
  echo "| $name | $conns | $rps | $p50 | $p99 |"
  echo "$out" | grep -E 'Non-2xx|Socket errors' >&2 || true
}
for c in 1 32; do
  measure "sign-in" "$c" login.lua "$api/authentication/login"
  measure "check" "$c" get.lua "$api/authentication/check/$employee_id"
  measure "reports/get/bookings" "$c" post.lua "$api/reports/get/bookings" "facility_id=1&date=Today"
done
