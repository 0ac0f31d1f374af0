#!/bin/sh
# Time `kelf describe` and `kelf draw --view system` on plans of n vertices (bench/platform/platte_n.py:
# m x m plates of 1 m, (m + 1)^2 points), and on a position with a DXF background of many lines when
# one is given. Prints a Markdown table: wall and CPU seconds, peak memory.
#   bench/platform/wachstum.sh [BUILD] [N ...]          (default: build, 1000 … 100000)
#   DXF=hintergrund.qxx bench/platform/wachstum.sh      (also describe that position)
set -eu
hier=$(cd "$(dirname "$0")" && pwd)
build=${1:-build}
[ $# -gt 0 ] && shift
kelf=$(cd "$build" && pwd)/tools/kelf/kelf
groessen=${*:-1000 2500 5000 10000 20000 40000 100000}
ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
miss() { /usr/bin/time -f "%e %U %S %M" -o "$ordner/zeit" "$@" >/dev/null 2>&1 || true
         awk '{ printf "%.2f s (CPU %.2f s, %.0f MB)", $1, $2 + $3, $4 / 1024 }' "$ordner/zeit"; }
echo "| vertices | points / lines / plates | describe | draw --view system |"
echo "|---|---|---|---|"
for n in $groessen; do
    python3 "$hier/platte_n.py" "$n" "$ordner/p.qxx"
    punkte=$(grep -c "<Punkt " "$ordner/p.qxx"); linien=$(grep -c "<Linie " "$ordner/p.qxx")
    platten=$(grep -c "<Region " "$ordner/p.qxx")
    echo "| $n | $punkte / $linien / $platten | $(miss "$kelf" describe "$ordner/p.qxx") |" \
         "$(miss "$kelf" draw "$ordner/p.qxx" --view system --out "$ordner/p.png") |"
done
if [ -n "${DXF:-}" ]; then
    echo
    echo "describe $(basename "$DXF"): $(miss "$kelf" describe "$DXF")"
fi
