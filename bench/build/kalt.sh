#!/usr/bin/env bash
# Cold and warm build times of the two README commands on a given set of cores.
#
#   bench/build/kalt.sh [CORES]      CORES as taskset takes them, default 0,1
#
# Cold: a fresh clone, an empty build folder and an empty compiler cache of its own. Warm: a second
# fresh clone in another folder with the cache the cold run filled (the scripts key the cache by
# paths relative to the checkout). Prints wall and CPU seconds of each step; nothing else of the
# machine is touched (the clones and the cache live in a temporary folder that is removed).
set -euo pipefail
cores=${1:-0,1}
quelle=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export CCACHE_DIR="$tmp/ccache"
miss() {  # NAME COMMAND...: wall and CPU time of one step
  local name=$1; shift
  /usr/bin/time -f "$name: %e s wall, %U s user, %S s sys" taskset -c "$cores" "$@" > "$tmp/$name.log" 2>&1 \
    || { tail -20 "$tmp/$name.log"; exit 1; }
  tail -1 "$tmp/$name.log"
}
git clone -q "$quelle" "$tmp/kalt-beispiel"
miss run-example-kalt "$tmp/kalt-beispiel/scripts/run-example"
rm -rf "$CCACHE_DIR"
git clone -q "$quelle" "$tmp/kalt-tests"
miss run-tests-kalt "$tmp/kalt-tests/scripts/run-tests"
git clone -q "$quelle" "$tmp/warm-tests"
miss run-tests-warm "$tmp/warm-tests/scripts/run-tests"
