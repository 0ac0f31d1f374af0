#!/bin/sh
# Time `kelf input` on scripts of N dialog blocks (each answers a plate-parameters dialog that never
# opens; the script ends with "cancel", so nothing is saved). Prints a Markdown table: wall and CPU
# seconds, and the CPU time per 1,000 blocks beyond that of a script without blocks (CPU rather than
# wall time: on a shared machine the wall time of a run of a second is mostly waiting).
#   bench/input/skript_bloecke.sh [BUILD] [N ...]      (default: build, 0 2500 5000 10000 20000 40000)
set -eu
hier=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-build}
[ $# -gt 0 ] && shift
kelf=$(cd "$build" && pwd)/tools/kelf/kelf
groessen=${*:-0 2500 5000 10000 20000 40000}
ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
cp "$hier/examples/deckenplatte.qxx" "$ordner/p.qxx"
echo "| blocks | wall | CPU | per 1,000 blocks |"
echo "|---|---|---|---|"
leer=""
for n in $groessen; do
    awk -v n="$n" 'BEGIN { print "tab 2"; for (i = 0; i < n; ++i) print "dialog CPlattenParameter\nset 14014 20\nok\nend"; print "cancel" }' \
        > "$ordner/s.txt"
    /usr/bin/time -f "%e %U %S" -o "$ordner/zeit" "$kelf" input "$ordner/p.qxx" --script "$ordner/s.txt" \
        >/dev/null 2>&1 || true
    read -r wand user sys < "$ordner/zeit"
    cpu=$(echo "$user $sys" | awk '{ print $1 + $2 }')
    [ -z "$leer" ] && leer=$cpu
    echo "$n $wand $user $sys $leer" | awk '{ je = $1 > 0 ? sprintf("%.1f ms", ($3 + $4 - $5) * 1e6 / $1) : "–";
        printf "| %d | %.2f s | %.2f s | %s |\n", $1, $2, $3 + $4, je }'
done
