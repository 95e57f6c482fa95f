#!/usr/bin/env bash
# The statements one request sends to PostgreSQL, as the database logs them (log_statement =
# all on the benchmark's own database): for the session check and the bookings of the demo day,
# each asked three times on one serving thread, so that the first request's PREPAREs show apart
# from the later ones, which should only EXECUTE what the connection keeps prepared.
# Not run by the tests.
#
# Usage: scripts/with-test-postgres.sh benchmarks/roundtrips.sh [build folder]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../build}"
server="$build/server/tesmor-server"
seconds=1
# shellcheck source=benchmarks/common.sh
. "$here/common.sh"
[ -n "$pg_socket" ] || { echo "run under scripts/with-test-postgres.sh" >&2; exit 1; }
log="$pg_socket/server.log"

new_facility postgresql roundtrips
printf '[server]\nserving_threads = 1\n' >>"$dir/server.ini"
psql_on "$db" -c "ALTER DATABASE $db SET log_statement = 'all'"
start_server
employee="$(sql_value postgresql "$db" "SELECT id FROM employees WHERE phone = '255754100200'")"

# Prints the statements the server's connection sent while `request` ran.
statements_of() {  # name command...
  local before after
  before="$(wc -l <"$log")"
  "${@:2}" >/dev/null
  sleep 0.3 # the log is written by another process
  after="$(wc -l <"$log")"
  local lines
  lines="$(tail -n +"$((before + 1))" "$log" | head -n "$((after - before))" |
    grep -o 'statement: [A-Z]*[^(]*' | sed 's/statement: //; s/ AS .*//' | cut -c1-60)"
  echo "$1: $(echo "$lines" | grep -c . || true) statements"
  echo "$lines" | sed 's/^/    /'
}
for round in 1 2 3; do
  statements_of "authentication/check, round $round" \
    curl -s -H "Authorization: Bearer $token" "$api/authentication/check/$employee"
  statements_of "reports/get/bookings, round $round" \
    curl -s -H "Authorization: Bearer $token" -d "facility_id=1&date=Today" "$api/reports/get/bookings"
done
