# Shared by the README's commands: job limits and timed stages.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

# Compilation of the record tables takes about 1.5 GB per job under the sanitizers;
# keep the job count inside memory.
mem_gb=$(awk '/MemTotal/ {print int($2 / 1048576)}' /proc/meminfo)
jobs=$(nproc)
max_by_mem=$(( mem_gb / 2 ))
[ "$max_by_mem" -lt 1 ] && max_by_mem=1
[ "$jobs" -gt "$max_by_mem" ] && jobs=$max_by_mem
[ "$jobs" -gt 8 ] && jobs=8
export CMAKE_BUILD_PARALLEL_LEVEL=$jobs
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/client-ccache}
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-10G}
# Paths under the checkout are hashed relative to it, so a fresh clone elsewhere still hits.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root}

stage() {
  local name=$1; shift
  local start=$SECONDS
  echo "=== $name"
  if "$@"; then
    echo "=== $name: ok in $(( SECONDS - start )) s"
  else
    local rc=$?
    echo "=== $name: FAILED (exit $rc) after $(( SECONDS - start )) s"
    exit $rc
  fi
}

configure() { # build-dir, extra cmake args...
  local dir=$1; shift
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
}
