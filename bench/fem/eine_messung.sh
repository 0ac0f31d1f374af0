#!/bin/sh
# Every speed figure of the calculation in one run, each measurement between two runs of the fixed
# Gmsh reference mesh (gmsh_referenz.geo), so that its ratio to the reference compares across the
# load of a shared machine: `kelf calc` on the benchmark slab (bench_report_platte, 12.7 m square,
# five load cases and four combinations) at about 20k, 80k and 300k nodes, the 20k and 80k slab
# twist-soft (supports in compression only), and the solver phase against plain CHOLMOD on the same
# matrix (bench_fem_sparse) at 20k, 80k and 300k nodes. Prints a Markdown table.
#   bench/fem/eine_messung.sh [build folder]      (Release build with the benchmarks built)
# GROESSEN="20k 80k 300k" picks the slab sizes; LOESER=0 leaves out the solver comparison.
set -eu
BUILD=${1:-build}
KELF=$BUILD/tools/kelf/kelf
ERZEUGE=$BUILD/bench/report/bench_report_platte
SPARSE=$BUILD/bench/fem_solver/bench_fem_sparse
REF=$(dirname "$0")/gmsh_referenz.geo
GROESSEN=${GROESSEN:-"20k 80k 300k"}
LOESER=${LOESER:-1}
ORDNER=$(mktemp -d)
trap 'rm -rf "$ORDNER"' EXIT

jetzt() { date +%s.%N; }
dauer() { echo "$1 $2" | awk '{printf "%.2f", $2 - $1}'; }
referenz() {
    a=$(jetzt)
    gmsh -2 "$REF" -o "$ORDNER/referenz.msh" > /dev/null 2>&1
    dauer "$a" "$(jetzt)"
}
netz() { # size name → mesh size (m)
    case $1 in 20k) echo 0.1 ;; 80k) echo 0.05 ;; 300k) echo 0.026 ;; 1m) echo 0.0139 ;; *) echo "$1" ;; esac
}

last() { cut -d' ' -f1 /proc/loadavg; }
echo "| run | nodes | exit | wall | × reference | peak memory | reference before / after | load | phases |"
echo "|---|---|---|---|---|---|---|---|---|"
calc() { # name size twist-soft(0/1)
    pos=$ORDNER/$1.qxx
    "$ERZEUGE" "$pos" 12.7 "$(netz "$2")"
    if [ "$3" = 1 ]; then sed -i 's/Drillweich="0"/Drillweich="1"/' "$pos"; fi
    r1=$(referenz)
    rc=0
    /usr/bin/time -f "%e %M" -o "$ORDNER/zeit" "$KELF" calc "$pos" > "$ORDNER/log" 2>&1 || rc=$?
    r2=$(referenz)
    read -r wall kb < "$ORDNER/zeit"
    knoten=$(grep -o 'Knoten: *[0-9]*' "$ORDNER/log" | grep -o '[0-9]*' | head -1)
    phasen=$(grep 'Zeiten:' "$ORDNER/log" | sed 's/.*Zeiten: *//')
    ungueltig=$(grep -c 'nicht konvergiert' "$ORDNER/log" || true)
    if [ "$3" = 1 ]; then phasen="$phasen; $ungueltig cases invalid"; fi
    faktor=$(echo "$wall $r1 $r2" | awk '{printf "%.2f", $1 / (($2 + $3) / 2)}')
    gb=$(echo "$kb" | awk '{printf "%.2f GB", $1 / 1048576}')
    echo "| $1 | ${knoten:-?} | $rc | $wall s | $faktor | $gb | $r1 / $r2 s | $(last) | $phasen |"
    rm -f "$pos"
}
for g in $GROESSEN; do
    calc "linear $g" "$g" 0
    case $g in 20k | 80k) calc "twist-soft $g" "$g" 1 ;; esac
done

[ "$LOESER" = 1 ] || exit 0
echo
echo "| solver phase | nodes | driver's solver | plain CHOLMOD | ratio | reference before / after | load |"
echo "|---|---|---|---|---|---|---|"
for n in 141 281 547; do
    r1=$(referenz)
    "$SPARSE" --benchmark_filter="BM_LoeserPhase/$n/" > "$ORDNER/loeser" 2>&1 || true
    r2=$(referenz)
    wert() { grep -o "$1=[0-9.e+-]*[kMG]*" "$ORDNER/loeser" | head -1 | cut -d= -f2; }
    echo "| $n × $n | $(wert knoten) | $(wert loeser_s) s | $(wert cholmod_s) s | $(wert verhaeltnis) | $r1 / $r2 s | $(last) |"
done
