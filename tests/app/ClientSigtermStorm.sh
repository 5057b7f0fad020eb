#!/usr/bin/env bash
# SIGTERM during a storm of pushes ends the client within a second, its servers stopped.
# Arguments: the client, a data folder, the storm script.
set -u
client=$1
data=$2
script=$3
rm -rf "$data"
mkdir -p "$data"
"$client" --data "$data" --world storm --script "$script" >"$data.out" 2>"$data.err" &
pid=$!
# The script's first dump on the map comes once the storm has begun.
for _ in $(seq 1 600); do
  grep -q "UI Root/FieldObject/Centre" "$data.out" 2>/dev/null && break
  sleep 0.1
done
sleep 7
kill -TERM "$pid"
start=$(date +%s.%N)
wait "$pid"
rc=$?
took=$(echo "$(date +%s.%N) - $start" | bc)
if [ "$rc" -ne 0 ]; then echo "client exited with $rc"; tail -20 "$data.err"; exit 1; fi
if [ "$(echo "$took > 1.0" | bc)" -eq 1 ]; then echo "the stop took $took s"; exit 1; fi
grep -q "stopped by a signal" "$data.err" || { echo "no stop line"; tail -20 "$data.err"; exit 1; }
grep -q "local servers stopped" "$data.err" || { echo "servers not stopped"; exit 1; }
exit 0
