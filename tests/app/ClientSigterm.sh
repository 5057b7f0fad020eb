#!/usr/bin/env bash
# SIGTERM ends a running client with status 0, its servers stopped and its device store saved.
set -u
client=$1
data=$2
rm -rf "$data"
# Standard input stays open (a fifo held by this script), so only the signal can end the run.
fifo="$data.in"
rm -f "$fifo"
mkfifo "$fifo"
"$client" --data "$data" <"$fifo" >"$data.out" 2>"$data.err" &
pid=$!
exec 3>"$fifo"
trap 'exec 3>&-; rm -f "$fifo"' EXIT
for _ in $(seq 1 100); do
  grep -q "UI Root/AccessTermsPopup(Clone)" "$data.out" 2>/dev/null && break
  sleep 0.05
done
kill -TERM "$pid"
wait "$pid"
rc=$?
if [ "$rc" -ne 0 ]; then echo "client exited with $rc"; cat "$data.err"; exit 1; fi
grep -q "stopped by a signal" "$data.err" || { echo "no stop line"; cat "$data.err"; exit 1; }
grep -q "local servers stopped" "$data.err" || { echo "servers not stopped"; exit 1; }
[ -f "$data/DeviceStore.json" ] || { echo "device store not saved"; exit 1; }
exit 0
