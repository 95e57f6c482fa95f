#!/usr/bin/env bash
# Runs a command beside a throw-away PostgreSQL cluster: initdb into a temporary folder as an
# unprivileged user, a server that listens only on a unix socket inside that folder, password
# authentication, and everything stopped and removed when the command ends (or fails, or is
# interrupted). The command finds the cluster through TESMOR_TEST_POSTGRES (its superuser and
# maintenance database) and PGPASSWORD.
#
# Without PostgreSQL's server programs (Debian package `postgresql`) the command runs alone and
# the PostgreSQL variants of the server tests skip themselves.
#
# Usage: scripts/with-test-postgres.sh COMMAND [ARGUMENTS...]
#   env TESMOR_TEST_POSTGRES_DURABLE=1 keeps fsync and synchronous commits on, as a real
#   deployment has them (the benchmarks compare engines that way).
set -euo pipefail

[ $# -gt 0 ] || { echo "usage: $0 COMMAND [ARGUMENTS...]" >&2; exit 2; }

bindir="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1 || true)"
if [ -z "$bindir" ] || [ ! -x "$bindir/initdb" ]; then
  echo "with-test-postgres: PostgreSQL's server programs are not installed;" \
    "the PostgreSQL variants of the tests will be skipped." >&2
  exec "$@"
fi

# PostgreSQL refuses to run as root: CI runs as root, so the cluster belongs to `postgres`
# (created by the Debian package) and the tests (root) reach its socket all the same.
as_owner=()
owner="$(id -un)"
if [ "$(id -u)" -eq 0 ]; then
  owner=postgres
  id "$owner" >/dev/null 2>&1 || { echo "with-test-postgres: no user $owner" >&2; exit 1; }
  as_owner=(runuser -u "$owner" --)
fi

root="$(mktemp -d "${TMPDIR:-/tmp}/tesmor-pg.XXXXXX")"
chmod 0700 "$root"
[ "$(id -u)" -ne 0 ] || chown "$owner" "$root"
started=0
cleanup() {
  local status=$?
  if [ "$started" -eq 1 ]; then
    "${as_owner[@]}" "$bindir/pg_ctl" -D "$root/data" -m immediate -w stop >/dev/null 2>&1 || true
  fi
  rm -rf "$root"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

password="$(head -c 24 /dev/urandom | base64 | tr -dc 'A-Za-z0-9')"
(umask 077 && printf '%s\n' "$password" >"$root/password")
[ "$(id -u)" -ne 0 ] || chown "$owner" "$root/password"

"${as_owner[@]}" "$bindir/initdb" -D "$root/data" -U tesmor --pwfile="$root/password" \
  --auth=scram-sha-256 --encoding=UTF8 --locale=C.UTF-8 >"$root/initdb.log" 2>&1 ||
  { cat "$root/initdb.log" >&2; exit 1; }
rm -f "$root/password"

# No TCP at all; the socket lives in the private folder. fsync is off unless asked for: the data
# is thrown away.
durability="-c fsync=off -c synchronous_commit=off -c full_page_writes=off"
[ "${TESMOR_TEST_POSTGRES_DURABLE:-0}" != 1 ] || durability=""
"${as_owner[@]}" "$bindir/pg_ctl" -D "$root/data" -l "$root/server.log" -w -t 60 \
  -o "-c listen_addresses= -k $root $durability -c max_connections=200" \
  start >/dev/null || { cat "$root/server.log" >&2; exit 1; }
started=1

export TESMOR_TEST_POSTGRES="postgresql://tesmor@/postgres?host=$root"
export PGPASSWORD="$password"
echo "with-test-postgres: a throw-away cluster (PostgreSQL $("$bindir/postgres" -V | awk '{print $3}')) listens in $root" >&2
# In the background, so that a TERM or INT to this script stops the command and then the
# cluster at once (bash runs traps only between commands it waits for).
set +e
"$@" &
child=$!
trap 'kill -TERM "$child" 2>/dev/null; wait "$child"; exit 143' TERM
trap 'kill -INT "$child" 2>/dev/null; wait "$child"; exit 130' INT
wait "$child"
status=$?
set -e
exit "$status"
