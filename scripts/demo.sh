#!/usr/bin/env bash
# Sets everything up, seeds the demo facility on first use, starts the facility server on
# loopback, opens the staff application against it and stops the server when the window closes.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

data="${XDG_DATA_HOME:-$HOME/.local/share}/tesmor-demo"
mkdir -p "$data"
chmod 700 "$data"
config="$data/tesmor-server.ini"
sed "s|@DATA@|$data|g" config/demo.ini >"$config"
chmod 600 "$config"

server=build/server/tesmor-server
app=build/app/tesmor-manager

"$server" --config "$config" seed-demo
"$server" --config "$config" serve &
server_pid=$!
trap 'kill "$server_pid" 2>/dev/null; wait "$server_pid" 2>/dev/null || true' EXIT

# Wait until the server answers before the window opens.
for _ in $(seq 1 50); do
  if (exec 3<>/dev/tcp/127.0.0.1/8080) 2>/dev/null; then break; fi
  kill -0 "$server_pid" 2>/dev/null || { echo "The demo server did not start; see the lines above." >&2; exit 1; }
  sleep 0.2
done

"$app"
