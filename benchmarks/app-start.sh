#!/usr/bin/env bash
# How fast the staff application opens, beside its floor: an empty Material window of the same
# size (benchmarks/empty-window). Alternating rounds (ours, floor, ours, floor ...), each a fresh
# process on a virtual screen (1600 × 1000, window 1575 × 900) against a throw-away demo server.
# For each round: the program's own "First frame after N ms" (from main() to the first
# frameSwapped), the wall time from exec to that line (which adds loading the libraries), and the
# resident memory (VmRSS) right after the first frame. Cold rounds drop the page cache first
# (needs root). Prints each round and the medians. Not run by the tests.
#
# Usage: benchmarks/app-start.sh [ROUNDS] [build folder]
#   ROUNDS     rounds of each program per mode (default 5)
#   env MODES="warm cold signed-in"   which modes to run (default: warm cold; "signed-in" starts
#              warm with a stored sign-in, so the splash opens the shell)
#   env APP=PROGRAM measures another build of the application (e.g. a copy kept from before a
#              change) against the same floor
#   env KEEP=1 keeps the work folder (logs) and prints its path
#
# Needs: Xvfb, curl, jq.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
rounds="${1:-5}"
build="${2:-$here/../build}"
server="$build/server/tesmor-server"
app="${APP:-$build/app/tesmor-manager}"
floor="$build/benchmarks/empty-window"
modes="${MODES:-warm cold}"
for tool in Xvfb curl jq; do
  command -v "$tool" >/dev/null || { echo "$tool is needed" >&2; exit 1; }
done
for program in "$server" "$app" "$floor"; do
  [ -x "$program" ] || { echo "$program is not built" >&2; exit 1; }
done

work="$(mktemp -d)"
server_pid="" xvfb_pid="" run_pid=""
cleanup() {
  for pid in $run_pid $server_pid $xvfb_pid; do kill "$pid" 2>/dev/null || true; done
  for pid in $run_pid $server_pid $xvfb_pid; do wait "$pid" 2>/dev/null || true; done
  if [ "${KEEP:-0}" = 1 ]; then echo "work folder: $work" >&2; else rm -rf "$work"; fi
}
trap cleanup EXIT

# --- the demo server -------------------------------------------------------------------------
sed "s|@DATA@|$work|g; s|127.0.0.1:8080|127.0.0.1:0|" "$here/../config/demo.ini" >"$work/server.ini"
"$server" --config "$work/server.ini" seed-demo >/dev/null
"$server" --config "$work/server.ini" serve >"$work/server.out" 2>"$work/server.log" &
server_pid=$!
for _ in $(seq 1 100); do grep -q listening "$work/server.out" 2>/dev/null && break; sleep 0.1; done
base="$(sed -n 's/^listening on //p' "$work/server.out")"
[ -n "$base" ] || { echo "the server did not start" >&2; cat "$work/server.log" >&2; exit 1; }

# Two private homes: one with no stored sign-in (the splash, then the sign-in form), one with the
# owner signed in (the splash, then the shell). Both name the server.
make_home() {  # folder
  mkdir -p "$1/.config/Tesmor/tesmor-manager" "$1/.local/share/Tesmor/tesmor-manager" "$1/run"
  chmod 700 "$1/run" "$1/.local/share/Tesmor/tesmor-manager"
  printf '[server]\naddress = %s\n' "$base" >"$1/.config/Tesmor/tesmor-manager/tesmor-manager.conf"
}
make_home "$work/home-new"
make_home "$work/home-signed-in"
if [[ " $modes " == *" signed-in "* ]]; then
  password="$(sed -n 's/^owner_password = //p' "$here/../config/demo.ini")"
  phone="$(sed -n 's/^owner_phone = //p' "$here/../config/demo.ini")"
  curl -s --data-urlencode "phoneNumber=$phone" --data-urlencode "password=$password" \
    -d "deviceToken=Unsupported&deviceInfo=%7B%7D" \
    "$base/app/facility/api/v1/authentication/login" >"$work/login.json"
  employee="$(jq -ce 'select(.status == "success") | .data' "$work/login.json" || true)"
  [ -n "$employee" ] || { echo "sign-in failed: $(cat "$work/login.json")" >&2; exit 1; }
  store="$work/home-signed-in/.local/share/Tesmor/tesmor-manager/local-store.json"
  printf '{"employee":%s}' "$employee" >"$store"
  chmod 600 "$store"
fi

display=":$((100 + RANDOM % 400))"
Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
sleep 1

now_ms() { date +%s%3N; }
# One round: prints "startup_ms wall_ms rss_mb" (or "fail").
run_once() {  # program home cold(0/1)
  local program="$1" home="$2" cold="$3" log="$work/run.log"
  [ "$cold" = 1 ] && { sync; echo 3 >/proc/sys/vm/drop_caches; }
  : >"$log"
  local started
  started="$(now_ms)"
  env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/run" DISPLAY="$display" \
    QT_QPA_PLATFORM=xcb QT_MESSAGE_PATTERN="%{time yyyy-MM-dd HH:mm:ss.zzz}|%{message}" \
    "$program" >"$log" 2>&1 &
  run_pid=$!
  local line="" rss=""
  for _ in $(seq 1 1500); do
    line="$(grep -m1 'First frame after' "$log" || true)"
    [ -n "$line" ] && break
    kill -0 "$run_pid" 2>/dev/null || break
    sleep 0.01
  done
  [ -n "$line" ] && rss="$(awk '/^VmRSS/ {print int($2 / 1024)}' "/proc/$run_pid/status" 2>/dev/null || true)"
  kill "$run_pid" 2>/dev/null || true
  wait "$run_pid" 2>/dev/null || true
  run_pid=""
  if [ -z "$line" ] || [ -z "$rss" ]; then echo fail; cp "$log" "$work/failed-$(now_ms).log"; return; fi
  local stamp="${line%%|*}" ms
  ms="$(sed -n 's/.*First frame after \([0-9]*\) ms.*/\1/p' <<<"$line")"
  local seen_ms=$(( $(date -d "${stamp% *} ${stamp#* }" +%s%3N) ))
  echo "$ms $((seen_ms - started)) $rss"
}

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) { print "-"; exit }
  print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
for mode in $modes; do
  cold=0 home="$work/home-new"
  [ "$mode" = cold ] && cold=1
  [ "$mode" = signed-in ] && home="$work/home-signed-in"
  # One warm-up of each, so the first measured round is not the first run since building.
  if [ "$cold" = 0 ]; then run_once "$app" "$home" 0 >/dev/null; run_once "$floor" "$home" 0 >/dev/null; fi
  : >"$work/ours.txt"; : >"$work/floor.txt"
  for round in $(seq 1 "$rounds"); do
    a="$(run_once "$app" "$home" "$cold")"
    f="$(run_once "$floor" "$home" "$cold")"
    echo "$mode round $round: ours $a | floor $f   (first frame ms, exec to frame ms, VmRSS MB)"
    [ "$a" != fail ] && echo "$a" >>"$work/ours.txt"
    [ "$f" != fail ] && echo "$f" >>"$work/floor.txt"
  done
  for who in ours floor; do
    printf '%s %-5s medians: first frame %s ms, exec to frame %s ms, VmRSS %s MB\n' "$mode" "$who" \
      "$(cut -d' ' -f1 "$work/$who.txt" | median)" "$(cut -d' ' -f2 "$work/$who.txt" | median)" \
      "$(cut -d' ' -f3 "$work/$who.txt" | median)"
  done
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
