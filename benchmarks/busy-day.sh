#!/usr/bin/env bash
# The staff application on a busy day: seeds a throw-away demo server whose current day holds
# BOOKINGS bookings, signs in through the server, starts the application on a virtual screen
# (1600 × 1000, window 1575 × 900) straight into the shell, reads its resident memory while the
# calendar panel loads the day, then scrolls the panel's bookings and reports the frame times.
# Not run by the tests.
#
# Usage: benchmarks/busy-day.sh [BOOKINGS] [build folder]
#   BOOKINGS   bookings on today's date (default 2005; the demo itself puts a few there)
#   env KEEP=1 keeps the work folder (server data, logs, screenshots) and prints its path
#   env THEME=Dark forces the dark theme; env SHOTS=1 saves screenshots before and after scrolling
#   env LIST=home scrolls the home page's list of tickets to come instead of the calendar panel's
#
# Needs: Xvfb, xdotool, sqlite3, curl, jq, imagemagick (import) for SHOTS.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
bookings="${1:-2005}"
build="${2:-$here/../build}"
server="$build/server/tesmor-server"
app="$build/app/tesmor-manager"
for tool in Xvfb xdotool sqlite3 curl jq; do
  command -v "$tool" >/dev/null || { echo "$tool is needed" >&2; exit 1; }
done

work="$(mktemp -d)"
server_pid="" xvfb_pid="" app_pid=""
cleanup() {
  for pid in $app_pid $server_pid $xvfb_pid; do kill "$pid" 2>/dev/null || true; done
  for pid in $app_pid $server_pid $xvfb_pid; do wait "$pid" 2>/dev/null || true; done
  if [ "${KEEP:-0}" = 1 ]; then echo "work folder: $work" >&2; else rm -rf "$work"; fi
}
trap cleanup EXIT

# --- the server and the busy day -------------------------------------------------------------
sed "s|@DATA@|$work|g; s|127.0.0.1:8080|127.0.0.1:0|" "$here/../config/demo.ini" >"$work/server.ini"
"$server" --config "$work/server.ini" seed-demo >/dev/null
db="$work/tesmor.sqlite"
# Today in the facility's zone (Africa/Dar_es_Salaam, UTC+3, no daylight saving), in UTC ms.
day_start="$(sqlite3 "$db" "SELECT (strftime('%s', 'now', '+3 hours', 'start of day') - 3 * 3600) * 1000;")"
day_end=$((day_start + 86400000))
on_day() {
  sqlite3 "$db" "SELECT count(*) FROM bookings WHERE facility_id = 1 AND stay_start < $day_end
                 AND (stay_end > $day_start OR stay_start >= $day_start);"
}
missing=$((bookings - $(on_day)))
if [ "$missing" -lt 0 ]; then
  echo "the demo already puts $(on_day) bookings on today; ask for at least that many" >&2
  exit 1
fi
# One room each, so the database's no-overlap rule holds; the four demo rates in turn, all five
# statuses, one guest; a stay from 14:00 today to 10:00 tomorrow.
[ "$missing" -gt 0 ] && sqlite3 "$db" "
  BEGIN;
  WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < $missing)
  INSERT INTO rooms (facility_id, rate_id, name, status, created_at)
    SELECT 1, 1 + i % 4, printf('B%05d', i), 'active', 0 FROM n;
  WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < $missing)
  INSERT INTO bookings (facility_id, identity, status, rate_id, rate_snapshot, room_id,
                        customer_id, employee_id, stay_start, stay_end, stay_duration,
                        checkout_time, total_cost_cents, charge_cents, created_at, updated_at)
    SELECT 1, printf('BD%05d', i),
           CASE i % 5 WHEN 0 THEN 'pending' WHEN 1 THEN 'held' WHEN 2 THEN 'checked-in'
                      WHEN 3 THEN 'checked-out' ELSE 'canceled' END,
           r.rate_id, (SELECT rate_snapshot FROM bookings WHERE rate_id = r.rate_id LIMIT 1),
           r.id, (SELECT min(id) FROM customers), (SELECT min(id) FROM employees),
           $day_start + 14 * 3600000, $day_start + 34 * 3600000, 1, '10:00', 9000000, 9000000,
           $day_start, $day_start
    FROM n JOIN rooms r ON r.name = printf('B%05d', n.i);
  COMMIT;"
echo "bookings on today's date: $(on_day)"

"$server" --config "$work/server.ini" serve >"$work/server.out" 2>"$work/server.log" &
server_pid=$!
for _ in $(seq 1 100); do grep -q listening "$work/server.out" 2>/dev/null && break; sleep 0.1; done
base="$(sed -n 's/^listening on //p' "$work/server.out")"
[ -n "$base" ] || { echo "the server did not start" >&2; cat "$work/server.log" >&2; exit 1; }
api="$base/app/facility/api/v1"

# --- a signed-in user: the stored employee record and the server address ---------------------
home="$work/home"
mkdir -p "$home/.config/Tesmor/tesmor-manager" "$home/.local/share/Tesmor/tesmor-manager" "$home/run"
chmod 700 "$home/run" "$home/.local/share/Tesmor/tesmor-manager"
password="$(sed -n 's/^owner_password = //p' "$here/../config/demo.ini")"
phone="$(sed -n 's/^owner_phone = //p' "$here/../config/demo.ini")"
curl -s --data-urlencode "phoneNumber=$phone" --data-urlencode "password=$password" \
  -d "deviceToken=Unsupported&deviceInfo=%7B%7D" "$api/authentication/login" >"$work/login.json"
employee="$(jq -ce 'select(.status == "success") | .data' "$work/login.json" || true)"
[ -n "$employee" ] || { echo "sign-in failed: $(cat "$work/login.json")" >&2; exit 1; }
printf '{"employee":%s}' "$employee" >"$home/.local/share/Tesmor/tesmor-manager/local-store.json"
chmod 600 "$home/.local/share/Tesmor/tesmor-manager/local-store.json"
printf '[server]\naddress = %s\n' "$base" >"$home/.config/Tesmor/tesmor-manager/tesmor-manager.conf"

# --- the application ------------------------------------------------------------------------
display=":$((100 + RANDOM % 400))"
Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
sleep 1
theme_env=()
[ -n "${THEME:-}" ] && theme_env=("QT_QUICK_CONTROLS_MATERIAL_THEME=$THEME")
env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
  XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/run" DISPLAY="$display" \
  QT_LOGGING_RULES="qt.scenegraph.time.renderloop=true" \
  QT_MESSAGE_PATTERN="%{time process} %{category}: %{message}" "${theme_env[@]}" \
  "$app" >"$work/app.log" 2>&1 &
app_pid=$!
# The log's times are seconds since the process started: this turns wall-clock marks into them.
app_start_ms="$(date +%s%3N)"

rss() { awk '/^VmRSS/ {print int($2 / 1024)}' "/proc/$app_pid/status"; }
hwm() { awk '/^VmHWM/ {print int($2 / 1024)}' "/proc/$app_pid/status"; }
# The splash waits 3 s, then checks the stored sign-in and opens the shell, whose calendar panel
# asks for today's bookings. Sample until the memory has been steady for 5 s (at most 60 s).
shell_rss="" last="" steady=0
for i in $(seq 1 120); do
  sleep 0.5
  kill -0 "$app_pid" 2>/dev/null || { echo "the application ended" >&2; tail "$work/app.log" >&2; exit 1; }
  now="$(rss)"
  if [ -z "$shell_rss" ] && grep -q "reports/get/bookings" "$work/app.log"; then shell_rss="$now"; fi
  if [ -n "$shell_rss" ] && [ -n "$last" ] && [ $((now - last)) -lt 2 ] && [ $((last - now)) -lt 2 ]; then
    steady=$((steady + 1))
  else
    steady=0
  fi
  last="$now"
  [ "$steady" -ge 10 ] && break
done
echo "resident memory after the day loaded: $(rss) MB (peak $(hwm) MB, $((i / 2)) s after start)"
# The home page logs each of its three answers (rates, room counts, the tickets to come) with the
# time since it opened; the first frame rendered after the last answer shows it drawn.
grep 'Home answer' "$work/app.log" | sed 's/^ *[0-9.]* [a-z.]*: /home page: /' || true
last_answer="$(awk '/Home answer 3 of 3/ {print $1; exit}' "$work/app.log")"
if [ -n "$last_answer" ]; then
  awk -v t="$last_answer" '$1 > t && /frame rendered in/ {
    printf "home page: first frame after the last answer %.0f ms later\n", ($1 - t) * 1000; exit }' "$work/app.log"
fi

# --- scrolling ------------------------------------------------------------------------------
window="$(DISPLAY="$display" xdotool search --name '^Tesmor Manager$' | head -1)"
eval "$(DISPLAY="$display" xdotool getwindowgeometry --shell "$window")"
# The bookings sit below the month card in the panel on the right of the desktop form; LIST=home
# scrolls the home page's list of every ticket to come (the middle column) instead.
px=$((X + WIDTH - 200)) py=$((Y + HEIGHT - 120))
[ "${LIST:-calendar}" = home ] && px=$((X + WIDTH * 62 / 100))
[ "${SHOTS:-0}" = 1 ] && DISPLAY="$display" import -window root "$work/before-scroll.png"
mark="$(wc -l <"$work/app.log")"
start_ms="$(date +%s%3N)"
# Twenty flicks down and ten up: a quick drag, then the list coasts.
flick() {  # direction (+1 down the list, -1 up): a drag of 220 px in 11 steps of 16 ms
  local chain=(mousemove "$px" "$py" mousedown 1)
  for step in 1 2 3 4 5 6 7 8 9 10 11; do
    chain+=(sleep 0.016 mousemove "$px" $((py - $1 * step * 20)))
  done
  DISPLAY="$display" xdotool "${chain[@]}" mouseup 1
  # After the release the list coasts on its own: frames there are paced by the animation
  # alone, not by the pointer events the drag sends.
  local released=$(($(date +%s%3N) - app_start_ms))
  coasts+="$((released + 50)) $((released + 1050)) "
  sleep 1.2
}
coasts=""
py_down=$py
for _ in $(seq 1 20); do flick 1; done
py=$((Y + 520))
for _ in $(seq 1 10); do flick -1; done
py=$py_down
# Then the mouse wheel: 150 notches down, one every 16 ms.
DISPLAY="$display" xdotool mousemove "$px" "$py" click --repeat 150 --delay 16 5
sleep 1
end_ms="$(date +%s%3N)"
[ "${SHOTS:-0}" = 1 ] && DISPLAY="$display" import -window root "$work/after-scroll.png"
echo "resident memory after scrolling: $(rss) MB (peak $(hwm) MB)"

# The render loop's timing lines (QSG_RENDER_TIMING's category) while scrolling: the time between
# the starts of two frames on the render thread (one motion's frames are < 250 ms apart; longer
# gaps are the pauses between flicks), the gui thread's work per frame (polish, where list
# delegates are made, plus animations) and the render thread's (sync plus render; swap is the
# wait for the 60 Hz swap).
tail -n +"$((mark + 1))" "$work/app.log" | grep 'qt.scenegraph.time.renderloop' >"$work/frames.txt" || true
echo "$coasts" >"$work/coasts.txt"
awk -v span="$((end_ms - start_ms))" -v coasts="$coasts" '
  function sort(a, n,    i, j, x) {
    for (i = 2; i <= n; ++i) { x = a[i]; for (j = i - 1; j >= 1 && a[j] > x; --j) a[j + 1] = a[j]; a[j + 1] = x }
  }
  function pick(a, n, q,    k) { k = int(n * q + 0.5); if (k < 1) k = 1; if (k > n) k = n; return a[k] }
  BEGIN { nc = split(coasts, c, " ") }
  function coasting(t,    i) { for (i = 1; i < nc; i += 2) if (t >= c[i] && t <= c[i + 1]) return 1; return 0 }
  /syncAndRender: start, elapsed since last call:/ {
    v = $NF; if ($NF == "ms") v = $(NF - 1); v += 0
    if (v < 250) gap[++g] = v
    if (v < 250 && coasting($1 * 1000)) { cgap[++cg] = v; if (v > 20) cslow++ }
  }
  /frame rendered in/ {
    match($0, /sync=[0-9]+/); sy = substr($0, RSTART + 5, RLENGTH - 5)
    match($0, /render=[0-9]+/); re = substr($0, RSTART + 7, RLENGTH - 7)
    rw[++r] = sy + re
  }
  /Frame prepared, polish=/ {
    match($0, /polish=[0-9]+/); po = substr($0, RSTART + 7, RLENGTH - 7)
    match($0, /animations=[0-9]+/); an = substr($0, RSTART + 11, RLENGTH - 11)
    gw[++w] = po + an
  }
  END {
    if (r == 0) { print "no frame timings were logged"; exit }
    slow = 0; for (i = 1; i <= g; ++i) if (gap[i] > 20) slow++
    sort(gap, g); sort(rw, r); sort(gw, w); sort(cgap, cg)
    printf "frames while scrolling: %d in %.1f s\n", r, span / 1000
    printf "time between frames in motion: median %d ms, p99 %d ms, worst %d ms; over 20 ms: %d of %d (%.1f %%)\n", pick(gap, g, 0.5), pick(gap, g, 0.99), gap[g], slow, g, 100 * slow / (g ? g : 1)
    if (cg > 0)
      printf "time between frames while coasting after a flick: median %d ms, p99 %d ms, worst %d ms; over 20 ms: %d of %d (%.1f %%)\n", pick(cgap, cg, 0.5), pick(cgap, cg, 0.99), cgap[cg], cslow, cg, 100 * cslow / cg
    printf "gui thread work per frame (polish + animations): median %d ms, p99 %d ms, worst %d ms\n", pick(gw, w, 0.5), pick(gw, w, 0.99), gw[w]
    printf "render thread work per frame (sync + render): median %d ms, p99 %d ms, worst %d ms\n", pick(rw, r, 0.5), pick(rw, r, 0.99), rw[r]
  }' "$work/frames.txt"
