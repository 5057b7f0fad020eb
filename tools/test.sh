#!/usr/bin/env bash
# Builds everything and runs every test: the normal build with every entry, the sanitizer
# build (clang, which also builds the fuzz targets) with the unit programs and a chosen set of
# client scripts, the ThreadSanitizer build of the threaded tests, and each fuzz target for a
# bounded time. The two sanitizer builds compile beside the tests before them. Exits non-zero on
# the first failure.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
fuzz_seconds=${FUZZ_SECONDS:-20}
# The decoders of everything a server sends get a longer run.
long_fuzz_seconds=${FUZZ_LONG_SECONDS:-60}
long_fuzz_targets=" frame_fuzz mail_body_fuzz "
# Targets whose inputs must be long to reach their limits (deep nesting of a login reply).
declare -A fuzz_max_len=([login_reply_fuzz]=262144)
total_start=$SECONDS

# The heaviest and the longest compile of a build and the build's compile CPU time, from the
# launcher's log (tools/unit-stats.sh).
heaviest() { # stats file
  [ -s "$1" ] || { echo "(no compile figures)"; return 0; }
  sed -i "s| $root/| |" "$1"
  sort -n "$1" | tail -n 1 |
    awk '{printf "heaviest unit: %s, %.0f MB peak, %.0f CPU s\n", $4, $1 / 1024, $2 + $3}'
  awk '{print $2 + $3, $0}' "$1" | sort -n | tail -n 1 |
    awk '{printf "longest unit:  %s, %.0f MB peak, %.0f CPU s\n", $5, $2 / 1024, $1}'
  awk '{s += $2 + $3} END {printf "all %d units: %.0f CPU s\n", NR, s}' "$1"
}
# The compiler cache's hits among the build's compiles, from ccache's log of this build only.
hit_rate() { # stats log
  [ -s "$1" ] || { echo "compiler cache: not used"; return 0; }
  awk '/^(direct|preprocessed)_cache_hit$/ {h++} /^cache_miss$/ {m++}
       END {n = h + m; printf "compiler cache: %d of %d compiles hit (%.1f %%)\n", h, n, n ? 100 * h / n : 0}' "$1"
}
built() { # build dir, cmake --build arguments...
  local dir=$1; shift
  : >"$dir/unit-stats.txt"
  : >"$dir/ccache-stats.log"
  # Under `stage`, an `if` runs this: set -e does not stop it, so a failed build returns here.
  CCACHE_STATSLOG="$root/$dir/ccache-stats.log" cmake --build "$dir" "$@" || return $?
  heaviest "$dir/unit-stats.txt"
  hit_rate "$dir/ccache-stats.log"
}

# A build that runs beside the stages after it, at the lowest priority: the client scripts spend
# their time waiting on the game's clock, so the build takes the cores they leave idle and the
# scripts keep every core they ask for. `joined` waits for it and reports it as a stage.
beside_pid="" beside_name="" beside_log="" beside_start=0
beside() { # name, log file, command...
  beside_name=$1 beside_log=$2; shift 2
  echo "=== $beside_name: started beside the next stages"
  beside_start=$SECONDS
  ( renice -n 19 -p "$BASHPID" >/dev/null; "$@" ) >"$beside_log" 2>&1 &
  beside_pid=$!
}
kill_tree() { # pid: stopped first, so it starts no child while its children are killed
  local child
  kill -STOP "$1" 2>/dev/null || return 0
  for child in $(pgrep -P "$1" || true); do kill_tree "$child"; done
  kill "$1" 2>/dev/null || true
  kill -CONT "$1" 2>/dev/null || true
}
# A failing stage exits the script; the build beside it must not outlive it.
trap '[ -n "$beside_pid" ] && kill_tree "$beside_pid"' EXIT
joined() {
  local rc=0
  wait "$beside_pid" || rc=$?
  beside_pid=""
  cat "$beside_log"
  if [ "$rc" -eq 0 ]; then
    echo "=== $beside_name: ok in $(( SECONDS - beside_start )) s (beside the stages above)"
  else
    echo "=== $beside_name: FAILED (exit $rc) after $(( SECONDS - beside_start )) s"
    exit "$rc"
  fi
}

stage "install packages" "$root/tools/install-deps.sh"
stats() { echo "-DCLIENT_UNIT_STATS=$root/$1/unit-stats.txt"; }
stage "configure" configure build/release -DCMAKE_CXX_COMPILER=g++ "$(stats build/release)"
stage "build" built build/release

# One clang build for the sanitizer tests and the fuzz targets: its units compile in about 0.7
# times the g++ sanitizer build's time, and the fuzz targets need no build of their own.
sanitize_build() {
  configure build/sanitize -DCMAKE_C_COMPILER=clang-19 -DCMAKE_CXX_COMPILER=clang++-19 -DCLIENT_SANITIZE=ON -DCLIENT_BENCH=OFF "$(stats build/sanitize)" &&
    built build/sanitize
}
mkdir -p build
beside "configure and build sanitizers and fuzz targets" build/sanitize-build.log sanitize_build

# The client scripts spend their time waiting on the game's clock (about 6 % of a core and
# 100 MB each), so they run five times as many side by side as the unit programs.
script_jobs=$(( jobs * 5 ))
release_tests() {
  ctest --test-dir build/release --output-on-failure -LE script -j "$jobs" &&
    ctest --test-dir build/release --output-on-failure -L script -LE timed -j "$script_jobs"
}
stage "tests" release_tests
joined
# The entries that time the client under a storm run alone, once the build beside is done.
stage "timed tests" ctest --test-dir build/release --output-on-failure -L timed -j "$jobs"

tsan_build() {
  configure build/tsan -DCMAKE_CXX_COMPILER=g++ -DCLIENT_TSAN=ON -DCLIENT_BENCH=OFF "$(stats build/tsan)" &&
    built build/tsan
}
beside "configure and build thread sanitizer" build/tsan-build.log tsan_build

# Under the sanitizers: every unit program, and of the client scripts (all played by the release
# stage) the chosen few labelled "sanitize" in tests/app/CMakeLists.txt, twice as many side by
# side as the unit programs (a client takes about half a gigabyte here).
sanitizer_tests() {
  ctest --test-dir build/sanitize --output-on-failure -LE script -j "$jobs" &&
    ctest --test-dir build/sanitize --output-on-failure -L sanitize -j "$(( jobs * 2 ))"
}
stage "tests under sanitizers" sanitizer_tests

fuzz_one() { # target
  local target=$1 corpus seeds seconds extra=()
  corpus="build/sanitize/corpus/$target"
  mkdir -p "$corpus"
  seeds="tests/fuzz/seeds/$target"
  [ -d "$seeds" ] || seeds=""
  # Seeds packed by our own encoder at build time.
  [ -d "build/sanitize/seeds/$target" ] && seeds="$seeds build/sanitize/seeds/$target"
  seconds=$fuzz_seconds
  [[ "$long_fuzz_targets" == *" $target "* ]] && seconds=$long_fuzz_seconds
  [ -n "${fuzz_max_len[$target]:-}" ] && extra+=(-max_len="${fuzz_max_len[$target]}")
  echo "--- $target for ${seconds} s"
  build/sanitize/tests/fuzz/"$target" -max_total_time="$seconds" -rss_limit_mb=2048 "${extra[@]}" \
    -print_final_stats=0 "$corpus" $seeds 2>build/sanitize/"$target".log ||
    { echo "--- $target failed:"; tail -n 40 build/sanitize/"$target".log; return 1; }
}
# The targets run side by side, the long ones first, a few at a time (each is one process).
run_fuzz() {
  local target failed=0 running=0 side=$(( jobs / 2 > 0 ? jobs / 2 : 1 ))
  local targets=()
  while read -r target; do
    [ -n "$target" ] || continue
    if [[ "$long_fuzz_targets" == *" $target "* ]]; then targets=("$target" "${targets[@]}")
    else targets+=("$target"); fi
  done <build/sanitize/fuzz_targets.txt
  for target in "${targets[@]}"; do
    if [ "$running" -ge "$side" ]; then wait -n || failed=1; running=$((running - 1)); fi
    fuzz_one "$target" &
    running=$((running + 1))
  done
  while [ "$running" -gt 0 ]; do wait -n || failed=1; running=$((running - 1)); done
  return $failed
}
# The fuzz targets need only the sanitizer build: they run while the thread sanitizer's compiles,
# in a subshell of their own so that their `wait -n` sees only the targets, never that build.
fuzz_apart() { (run_fuzz); }
stage "fuzz targets" fuzz_apart
joined
stage "threaded tests under thread sanitizer" ctest --test-dir build/tsan --output-on-failure -L threaded -j "$jobs"

echo "=== all stages passed in $(( SECONDS - total_start )) s"
