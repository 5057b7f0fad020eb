#!/usr/bin/env bash
# Ten seconds after a storm of pushes the client's memory is within 1.5 times that of the same
# run without the storm. Arguments: the client, a data folder, the storm script.
set -u
client=$1
data=$2
script=$3
# The resident size in KiB the run last had before it ended.
last_rss() {
  local world=$1 dir="$data-$2" pid rss last=0
  rm -rf "$dir"
  mkdir -p "$dir"
  # shellcheck disable=SC2086
  "$client" --data "$dir" --world $world --script "$script" >"$dir.out" 2>"$dir.err" &
  pid=$!
  while kill -0 "$pid" 2>/dev/null; do
    rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null)
    [ -n "$rss" ] && last=$rss
    sleep 0.2
  done
  wait "$pid" || { echo "the $2 run failed" >&2; tail -20 "$dir.err" >&2; return 1; }
  echo "$last"
}
base=$(last_rss "" quiet) || exit 1
storm=$(last_rss storm storm) || exit 1
echo "resident: $base KiB without the storm, $storm KiB after it"
[ "$base" -gt 0 ] && [ $((storm * 2)) -le $((base * 3)) ] || { echo "too much memory kept"; exit 1; }
exit 0
