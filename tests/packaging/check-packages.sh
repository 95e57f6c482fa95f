#!/usr/bin/env bash
# Builds the two Debian packages from a built tree and checks them as an installer would meet
# them: their control data and contents, lintian (no error), the desktop entry and the AppStream
# metadata of the application, the maintainer scripts, and the packaged server unpacked into a
# throw-away root: its configuration and unit point at the packaged paths, and its create-facility
# asks for what its options leave out when someone is at the terminal.
#
# Usage: tests/packaging/check-packages.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
source_dir="$(cd "$2" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
check() { local what="$1"; shift; "$@" >/dev/null 2>&1 || fail "$what"; }

for tool in cpack dpkg-deb lintian desktop-file-validate appstreamcli script; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing" >&2; exit 1; }
done

# 1. The packages.
(cd "$build" && cpack --config CPackConfig.cmake -B "$work/out" >"$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log" >&2; echo "FAIL: cpack" >&2; exit 1; }
manager="$(ls "$work"/out/tesmor-manager_*_amd64.deb)"
server="$(ls "$work"/out/tesmor-server_*_amd64.deb)"

# 2. Control data: names, runtime dependencies and never a -dev package.
for deb in "$manager" "$server"; do
  depends="$(dpkg-deb -f "$deb" Depends)"
  [[ "$depends" != *-dev* ]] || fail "$(basename "$deb") depends on a -dev package: $depends"
  [[ "$(dpkg-deb -f "$deb" Maintainer)" == *"<"*"@"*">" ]] || fail "$(basename "$deb"): no maintainer address"
done
[ "$(dpkg-deb -f "$manager" Package)" = tesmor-manager ] || fail "the application's package name"
[ "$(dpkg-deb -f "$server" Package)" = tesmor-server ] || fail "the server's package name"
for dep in qml6-module-qtquick-controls libqt6quick6; do
  [[ "$(dpkg-deb -f "$manager" Depends)" == *"$dep"* ]] || fail "tesmor-manager does not depend on $dep"
done
# The report's charts are drawn by Qt Quick itself: no chart module, no widgets.
for dep in qml6-module-qtcharts libqt6charts6 libqt6widgets6; do
  [[ "$(dpkg-deb -f "$manager" Depends)" != *"$dep"* ]] || fail "tesmor-manager depends on $dep"
done
# Every QML module package that the set-up script installs for the application at run time
# (the test runner's own excepted) is a dependency of the package, so an installed application
# finds every module it and the Qt modules it uses load (the file dialogs' folder list included).
for dep in $(grep -o 'qml6-module-[a-z0-9-]*' "$source_dir/scripts/setup.sh" | grep -vx qml6-module-qttest); do
  [[ ", $(dpkg-deb -f "$manager" Depends)," == *", $dep"[,\ ]* ]] ||
    fail "tesmor-manager does not depend on $dep, which scripts/setup.sh installs"
done
for dep in libqt6sql6-sqlite libsodium23 adduser; do
  [[ "$(dpkg-deb -f "$server" Depends)" == *"$dep"* ]] || fail "tesmor-server does not depend on $dep"
done

# 3. Contents, unpacked into one throw-away root.
root="$work/root"
mkdir -p "$root"
dpkg-deb -x "$manager" "$root"
dpkg-deb -x "$server" "$root"
for path in usr/bin/tesmor-manager usr/share/applications/tz.co.tesmor.manager.desktop \
            usr/share/metainfo/tz.co.tesmor.manager.metainfo.xml \
            usr/share/icons/hicolor/scalable/apps/tesmor-manager.svg \
            usr/share/doc/tesmor-manager/copyright usr/share/doc/tesmor-manager/changelog.gz \
            usr/bin/tesmor-server etc/tesmor/tesmor-server.ini lib/systemd/system/tesmor-server.service \
            usr/share/doc/tesmor-server/copyright usr/share/doc/tesmor-server/changelog.gz \
            usr/share/doc/tesmor-server/operations.md.gz usr/share/doc/tesmor-server/rooms-example.csv; do
  [ -e "$root/$path" ] || fail "$path is not in the packages"
done
for size in 16 24 32 48 64 128 256 512; do
  icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/tesmor-manager.png"
  [ -f "$icon" ] || { fail "no ${size}x${size} icon"; continue; }
  [[ "$(file -b "$icon")" == *"$size x $size"* ]] || fail "the ${size}x${size} icon is $(file -b "$icon")"
done
check "the desktop entry is valid" desktop-file-validate "$root/usr/share/applications/tz.co.tesmor.manager.desktop"
grep -q '^Categories=.*Office;' "$root/usr/share/applications/tz.co.tesmor.manager.desktop" || fail "the desktop entry is not in Office"
exec_line="$(sed -n 's/^Exec=//p' "$root/usr/share/applications/tz.co.tesmor.manager.desktop")"
[ -x "$root/usr/bin/${exec_line%% *}" ] || fail "the desktop entry's command $exec_line is not installed"
appstreamcli validate --no-net "$root/usr/share/metainfo/tz.co.tesmor.manager.metainfo.xml" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log" >&2; fail "the AppStream metadata does not validate"; }
grep -q '<screenshot' "$root/usr/share/metainfo/tz.co.tesmor.manager.metainfo.xml" || fail "the metadata has no screenshots"

# 4. The server's packaged configuration, unit and maintainer scripts.
ini="$root/etc/tesmor/tesmor-server.ini"
grep -q '^database = sqlite:/var/lib/tesmor/tesmor.sqlite$' "$ini" || fail "the packaged database is not in /var/lib/tesmor"
grep -q '^\[demo\]' "$ini" && fail "the packaged configuration has the demo section"
grep -q '^owner_password' "$ini" && fail "the packaged configuration holds a password"
unit="$root/lib/systemd/system/tesmor-server.service"
grep -q '^ExecStart=/usr/bin/tesmor-server --config /etc/tesmor/tesmor-server.ini serve$' "$unit" || fail "the unit does not run the packaged server"
for option in User=tesmor StateDirectory=tesmor ProtectSystem=strict NoNewPrivileges=yes ProtectHome=yes; do
  grep -q "^$option" "$unit" || fail "the unit lacks $option"
done
relay_unit="$root/lib/systemd/system/tesmor-sms-relay.service"
grep -q '^ExecStart=/usr/bin/tesmor-server --config /etc/tesmor/tesmor-server.ini relay-sms$' "$relay_unit" || fail "the SMS relay's unit does not run the packaged relay"
dpkg-deb -e "$server" "$work/control"
grep -qx '/etc/tesmor/tesmor-server.ini' "$work/control/conffiles" || fail "the configuration is not a conffile"
grep -q 'adduser --system' "$work/control/postinst" || fail "postinst does not create the system user"
grep -q 'deluser --system' "$work/control/postrm" || fail "postrm does not remove the system user"
for script in postinst postrm prerm; do
  sh -n "$work/control/$script" || fail "$script is not valid sh"
  [ "$(stat -c %a "$work/control/$script")" = 755 ] || fail "$script is not 0755"
done

# 5. lintian: no error for either package.
lintian --allow-root "$manager" "$server" >"$work/lintian.log" 2>&1 || true
if grep -q '^E: ' "$work/lintian.log"; then
  grep '^E: ' "$work/lintian.log" >&2
  fail "lintian reports errors"
fi

# 6. The unpacked server: create-facility asks for what its options leave out.
data="$work/data"
mkdir -p "$data"
sed -e "s|/var/lib/tesmor|$data|g" -e 's|^listen = .*|listen = 127.0.0.1:0|' "$ini" >"$work/server.ini"
printf '\n[security]\npassword_hashing = test-only-minimal\n' >>"$work/server.ini"
export XDG_RUNTIME_DIR="$work/run"
answers=$'Mlima Lodge\nLodge\nUsa River, Arusha\nNeema Laizer\n255788000123\n\n11:30\n'
printf '%s' "$answers" | script -qec "'$root/usr/bin/tesmor-server' --config '$work/server.ini' create-facility" /dev/null \
  >"$work/create.log" 2>&1 || { cat "$work/create.log" >&2; fail "create-facility at a terminal"; }
for question in "The facility's name" "Its kind" "Its location" "The owner's name" "The owner's phone" "The owner's e-mail" "The default check-out time" "Next steps"; do
  grep -q "$question" "$work/create.log" || fail "create-facility did not ask: $question"
done
sms="$(cat "$data"/sms/* 2>/dev/null || true)"
password="$(echo "$sms" | sed -n 's/.*password is \([^ ]*\).*/\1/p' | head -1)"
[ -n "$password" ] || fail "no first password went to the spool"
[ "$(grep -o -- "$password" "$work/create.log" | wc -l)" = 1 ] || fail "the spool's password is not shown exactly once"
[ "$(sqlite3 "$data/tesmor.sqlite" "SELECT location FROM facilities WHERE name = 'Mlima Lodge'")" = "Usa River, Arusha" ] ||
  fail "the facility's location was not kept"
[ "$(sqlite3 "$data/tesmor.sqlite" "SELECT default_checkout_time FROM facilities WHERE name = 'Mlima Lodge'")" = "11:30" ] ||
  fail "the facility's check-out time was not kept"
# The owner's guide's example file imports as it is (a dry run: nothing is written).
"$root/usr/bin/tesmor-server" --config "$work/server.ini" import-rooms --dry-run \
  "$root/usr/share/doc/tesmor-server/rooms-example.csv" >"$work/import.log" 2>&1 ||
  { cat "$work/import.log" >&2; fail "the example CSV does not import"; }

# 7. The daily backup and the upgrade from a database of an earlier schema (check-upgrade.sh).
mkdir -p "$work/upgrade"
bash "$source_dir/tests/packaging/check-upgrade.sh" "$root" "$source_dir" "$work/upgrade" \
  "$work/control/postinst" || fail "the daily backup or the upgrade step (see above)"

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "packages checked: $(basename "$manager"), $(basename "$server")"
