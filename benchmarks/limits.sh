#!/usr/bin/env bash
# Measures what heavy clients cost everyone else on a throw-away demo server: the time of a
# picture request while eight clients keep asking for large avatars, and the server's memory
# while one client pipelines 15,000 picture requests and reads nothing. Not run by the tests.
# Needs curl. Usage: benchmarks/limits.sh [path/to/tesmor-server] [seconds of avatar load]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
server="${1:-$here/../build/server/tesmor-server}"
seconds="${2:-10}"
command -v curl >/dev/null || { echo "curl is needed" >&2; exit 1; }

work="$(mktemp -d)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  kill "$server_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
sed "s|@DATA@|$work|g; s|127.0.0.1:8080|127.0.0.1:0|; s|^\[server\]$|[server]\nidle_timeout = 10|" \
  "$here/../config/demo.ini" >"$work/server.ini"
chmod 600 "$work/server.ini"
"$server" --config "$work/server.ini" seed-demo >/dev/null
"$server" --config "$work/server.ini" serve >"$work/out" 2>"$work/log" &
server_pid=$!
for _ in $(seq 1 100); do grep -q listening "$work/out" 2>/dev/null && break; sleep 0.1; done
base="$(sed -n 's/^listening on //p' "$work/out")"
port="${base##*:}"
picture="$base/public/images/demo-lodge-small.jpg"

# Times of 200 picture requests, one after the other, in milliseconds, sorted.
picture_times() {
  for _ in $(seq 1 200); do
    curl -s -o /dev/null -w '%{time_total}\n' "$picture"
  done | awk '{ printf "%.2f\n", $1 * 1000 }' | sort -n
}
percentile() {  # sorted list on stdin, fraction
  awk -v f="$1" '{ v[NR] = $1 } END { i = int(NR * f); if (i < 1) i = 1; print v[i] " ms" }'
}

echo "| load | picture p50 | picture p99 |"
echo "|---|---|---|"
quiet="$(picture_times)"
echo "| none | $(percentile 0.5 <<<"$quiet") | $(percentile 0.99 <<<"$quiet") |"
for c in $(seq 1 8); do
  (
    i=0
    end=$((SECONDS + seconds))
    while [ "$SECONDS" -lt "$end" ]; do
      i=$((i + 1))
      # A new name each time: nothing comes from the cache.
      curl -s -o /dev/null "$base/api/?name=Guest%20$c%20$i&size=1024&length=2&bold=true"
    done
  ) &
  pids+=($!)
done
sleep 1
loaded="$(picture_times)"
echo "| 8 clients drawing avatars | $(percentile 0.5 <<<"$loaded") | $(percentile 0.99 <<<"$loaded") |"
for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
pids=()

kb() { awk -v f="$1:" '$1 == f { print $2 }' "/proc/$server_pid/status"; }
rss_before="$(kb VmRSS)"
(
  exec 3<>"/dev/tcp/127.0.0.1/$port"
  request="GET /public/images/demo-rate-1-2.jpg HTTP/1.1\r\nHost: x\r\n\r\n"
  for _ in $(seq 1 15000); do printf "%b" "$request"; done >&3
  sleep 60
) 2>/dev/null &
pids+=($!)
sleep 5
echo
echo "One client pipelining 15,000 picture requests without reading: resident memory" \
  "${rss_before} kB before, $(kb VmRSS) kB after 5 s, peak $(kb VmHWM) kB."
