#!/usr/bin/env bash
# The server package's daily backup and its upgrade step, run from an unpacked package as the
# maintainer script and the timer would run them (their paths pointed at a throw-away folder):
#   - the timer starts the backup service once a day; the service runs `backup` as the service
#     user into the packaged backup folder;
#   - on an upgrade the postinst runs `migrate --backup-first`: a database of the first schema
#     (migration 001, with a small lodge's books from first-schema-books.sql) is backed up as it
#     was and brought to the newest schema with every row kept; a migration that fails stops the
#     installation and names the backup.
# The repository tags no earlier package, so the oldest schema stands for the previous release:
# every migration then runs over real rows.
#
# Usage: tests/packaging/check-upgrade.sh ROOT SOURCE_DIR WORK_DIR POSTINST
#   ROOT: the unpacked tesmor-server package; WORK_DIR: an empty folder for the test's files;
#   POSTINST: the package's postinst (dpkg-deb -e).
set -euo pipefail
root="$1"
source_dir="$2"
work="$3"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

ini="$root/etc/tesmor/tesmor-server.ini"
service="$root/lib/systemd/system/tesmor-backup.service"
timer="$root/lib/systemd/system/tesmor-backup.timer"
postinst="$4"
for file in "$service" "$timer" "$postinst"; do
  [ -f "$file" ] || { echo "FAIL: $file is not in the package" >&2; exit 1; }
done
grep -q '^folder = /var/lib/tesmor/backups$' "$ini" || fail "the packaged backup folder is not /var/lib/tesmor/backups"
grep -q '^keep = [0-9]' "$ini" || fail "the packaged configuration does not say how many backups are kept"
grep -q '^User=tesmor$' "$service" || fail "the backup service does not run as the service user"
grep -q '^Type=oneshot$' "$service" || fail "the backup service is not a oneshot"
grep -q '^OnCalendar=' "$timer" || fail "the backup timer has no calendar"
grep -q '^Persistent=true$' "$timer" || fail "the backup timer does not make up a missed day"
grep -q '^WantedBy=timers.target$' "$timer" || fail "the backup timer is not installed into timers.target"
grep -q 'tesmor-backup.timer' "$postinst" || fail "postinst does not enable the backup timer"

# The commands as the unit and the postinst give them, on the test's own paths.
on_test_paths() {
  sed -e "s|/usr/bin/tesmor-server|$root/usr/bin/tesmor-server|" \
      -e "s|/etc/tesmor/tesmor-server.ini|$work/server.ini|"
}
backup_command="$(sed -n 's/^ExecStart=//p' "$service" | on_test_paths)"
upgrade_command="$(sed -n 's/.*runuser -u tesmor -- \(.*migrate --backup-first\).*/\1/p' "$postinst" | on_test_paths)"
[ -n "$upgrade_command" ] || { echo "FAIL: postinst does not run migrate --backup-first as the service user" >&2; exit 1; }

data="$work/data"
mkdir -p "$data"
sed -e "s|/var/lib/tesmor|$data|g" -e 's|^listen = .*|listen = 127.0.0.1:0|' "$ini" >"$work/server.ini"
printf '\n[security]\npassword_hashing = test-only-minimal\n' >>"$work/server.ini"
export XDG_RUNTIME_DIR="$work/run"
db="$data/tesmor.sqlite"
newest="$(ls "$source_dir"/server/store/sqlite/[0-9][0-9][0-9]_*.sql | sed 's|.*/\([0-9]*\)_.*|\1|' | sort -n | tail -1 | sed 's/^0*//')"

first_schema_database() {
  rm -f "$db"
  { cat "$source_dir/server/store/sqlite/001_schema.sql"
    echo "CREATE TABLE schema_migrations (version INTEGER PRIMARY KEY, applied_at TEXT NOT NULL);"
    echo "INSERT INTO schema_migrations VALUES (1, '2026-12-01T00:00:00Z');"
    cat "$source_dir/tests/packaging/first-schema-books.sql"; } | sqlite3 "$db"
}
q() { sqlite3 "$1" "$2"; }

# 1. The upgrade of a database of the first schema.
first_schema_database
$upgrade_command >"$work/upgrade.log" 2>&1 || { cat "$work/upgrade.log" >&2; fail "the upgrade step failed"; }
before="$(ls "$data"/backups/tesmor-before-migrate-*.sqlite 2>/dev/null | head -1)"
[ -n "$before" ] || fail "the upgrade took no backup first"
if [ -n "$before" ]; then
  [ "$(q "$before" 'SELECT MAX(version) FROM schema_migrations')" = 1 ] || fail "the backup is not of the schema before"
  [ "$(stat -c %a "$before")" = 600 ] || fail "the backup before the upgrade is not the owner's alone"
  grep -q "$before" "$work/upgrade.log" || fail "the upgrade does not say where its backup is"
fi
[ "$(q "$db" 'SELECT MAX(version) FROM schema_migrations')" = "$newest" ] || fail "the upgraded database is not at schema $newest"
expected='facilities 1|employees 2|rates 2|rooms 3|pictures 1|customers 2|bookings 2|payments 2|booking_activities 3|expenses 1|outgoing_messages 1'
found="$(for t in facilities employees rates rooms pictures customers bookings payments booking_activities expenses outgoing_messages; do
  printf '%s %s|' "$t" "$(q "$db" "SELECT COUNT(*) FROM $t")"; done)"
[ "${found%|}" = "$expected" ] || fail "rows were lost in the upgrade: $found"
[ "$(q "$db" 'SELECT SUM(charge_cents) FROM payments')" = 23000000 ] || fail "the payments' amounts changed in the upgrade"
[ "$(q "$db" 'SELECT SUM(amount_cents) FROM expenses')" = 2500000 ] || fail "the expenses' amounts changed in the upgrade"
[ "$(q "$db" "SELECT identity || ' ' || status FROM bookings ORDER BY id" | tr '\n' ',')" = "ML0001 checked-out,ML0002 canceled," ] ||
  fail "the bookings changed in the upgrade"
# The migrations ran over the rows: the canceled stay's open debt is no longer owed.
[ "$(q "$db" "SELECT status FROM payments WHERE identity = 'PY0002'")" = Canceled ] || fail "the migrations did not bring the old debt up to date"
[ "$(q "$db" "SELECT status FROM rates WHERE id = 1")" = active ] || fail "the old rates did not get their status"
# A second run (dpkg-reconfigure, or an upgrade without migrations) changes nothing.
$upgrade_command >"$work/again.log" 2>&1 || fail "the upgrade step fails on an up-to-date database"
[ "$(ls "$data"/backups/tesmor-before-migrate-*.sqlite | wc -l)" = 1 ] || fail "an up-to-date database was backed up again"

# 2. The daily backup, as the timer's service runs it.
$backup_command >"$work/backup.log" 2>&1 || { cat "$work/backup.log" >&2; fail "the daily backup failed"; }
daily="$(ls "$data"/backups/tesmor-[0-9]*-[0-9]*.sqlite 2>/dev/null | head -1)"
[ -n "$daily" ] && [ "$(q "$daily" 'SELECT COUNT(*) FROM bookings')" = 2 ] || fail "the daily backup holds no copy of the books"

# 3. A migration that fails stops the installation and names the backup to go back to.
first_schema_database
sqlite3 "$db" 'CREATE TABLE pending_passwords (x INTEGER);'
sleep 1 # a backup of another second
if $upgrade_command >"$work/failed.log" 2>&1; then
  fail "a failed migration was reported as success"
fi
failed_backup="$(ls -t "$data"/backups/tesmor-before-migrate-*.sqlite | head -1)"
grep -q "restore $failed_backup" "$work/failed.log" || { cat "$work/failed.log" >&2; fail "the failed upgrade does not name its backup"; }
[ "$(q "$failed_backup" 'SELECT COUNT(*) FROM payments')" = 2 ] || fail "the backup of the failed upgrade does not hold the books"

exit $((failures > 0))
