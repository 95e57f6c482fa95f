#!/usr/bin/env bash
# The guests' booking page against a bare QtHttpServer route answering a fixed envelope, in the
# same run (SQLite, the demo facility): the facility's page and the availability answer (the
# rates free for a stay with their totals), at 1 and 32 connections; then the page's size over
# the wire (HTML, style sheet, pictures of the first screen, with the headers). Not run by the
# tests.
#
# Usage: benchmarks/bookingpage.sh [build folder] [seconds]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../build}"
seconds="${2:-5}"
server="$build/server/tesmor-server"
bare="$build/benchmarks/bare-route"
for tool in wrk curl; do
  command -v "$tool" >/dev/null || { echo "$tool is needed" >&2; exit 1; }
done

work="$(mktemp -d)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

started() {  # out-file -> base address
  for _ in $(seq 1 100); do grep -q listening "$1" 2>/dev/null && break; sleep 0.1; done
  sed -n 's/^listening on //p' "$1"
}
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
ticks_per_second="$(getconf CLK_TCK)"

wrk_run() {  # pid connections url -> "requests/s p50 CPU-µs-per-request"
  local pid="$1" conns="$2" threads=1
  [ "$conns" -gt 1 ] && threads=2
  local out before after requests
  before="$(cpu_ticks "$pid")"
  out="$(wrk -t"$threads" -c"$conns" -d"${seconds}s" --latency -s "$here/get.lua" "$3")"
  after="$(cpu_ticks "$pid")"
  echo "$out" | grep -E 'Non-2xx|Socket errors' >&2 || true
  requests="$(echo "$out" | awk '/requests in/ {print $1}')"
  echo "$(echo "$out" | awk '/Requests\/sec/ {print $2}') $(echo "$out" | awk '$1=="50%" {print $2}')" \
    "$(awk -v t=$((after - before)) -v hz="$ticks_per_second" -v n="$requests" 'BEGIN {printf "%.0f", t / hz * 1e6 / n}')"
}

"$bare" >"$work/bare.out" 2>&1 &
bare_pid=$!
pids+=("$bare_pid")
bare_base="$(started "$work/bare.out")"

mkdir -p "$work/server"
sed "s|@DATA@|$work/server|g; s|127.0.0.1:8080|127.0.0.1:0|" "$here/../config/demo.ini" >"$work/server/server.ini"
chmod 600 "$work/server/server.ini"
"$server" --config "$work/server/server.ini" seed-demo >/dev/null
"$server" --config "$work/server/server.ini" serve >"$work/server/out" 2>"$work/server/log" &
pid=$!
pids+=("$pid")
base="$(started "$work/server/out")"

arrival="$(TZ=Africa/Dar_es_Salaam date -d '+20 days' +%F)"
departure="$(TZ=Africa/Dar_es_Salaam date -d '+23 days' +%F)"
echo "| request | connections | requests/s | p50 | CPU per request | bare route: requests/s | bare: CPU per request | throughput ratio | CPU ratio |"
echo "|---|---|---|---|---|---|---|---|---|"
for c in 1 32; do
  for what in "page|$base/book/1" "availability (3 nights)|$base/book/1?arrival=$arrival&departure=$departure"; do
    name="${what%%|*}" url="${what#*|}"
    ours=($(wrk_run "$pid" "$c" "$url"))
    theirs=($(wrk_run "$bare_pid" "$c" "$bare_base/bare"))
    echo "| $name | $c | ${ours[0]} | ${ours[1]} | ${ours[2]} µs | ${theirs[0]} | ${theirs[2]} µs |" \
      "$(awk -v a="${ours[0]}" -v b="${theirs[0]}" 'BEGIN {printf "%.2f", a / b}') |" \
      "$(awk -v a="${ours[2]}" -v b="${theirs[2]}" 'BEGIN {printf "%.2f", b / a}') |"
  done
done

# Bytes over the wire, headers included (the server sends no compression).
wire() { curl -s -o /dev/null -w '%{size_header} %{size_download}' "$1" | awk '{print $1 + $2}'; }
page="$(wire "$base/book/1")"
offers="$(wire "$base/book/1?arrival=$arrival&departure=$departure")"
css="$(wire "$base/book/page.css")"
pictures=0
for p in $(curl -s "$base/book/1" | grep -o 'src="/public/images/[^"]*"' | sed 's/src="//; s/"$//' | sort -u); do
  pictures=$((pictures + $(wire "$base$p")))
done
echo
echo "| what | bytes over the wire |"
echo "|---|---|"
echo "| page (HTML) | $page |"
echo "| availability answer (HTML) | $offers |"
echo "| style sheet (once, then cached a day) | $css |"
echo "| every picture of the page (lazy below the first screen) | $pictures |"
