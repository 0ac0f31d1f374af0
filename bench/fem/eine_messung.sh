#!/usr/bin/env bash
# Every speed figure of the calculation in one run, each pinned to a set of cores and measured
# between two runs of the fixed Gmsh reference mesh (gmsh_referenz.geo: 16 × 10 m of quadrilaterals
# at 0.1 m, made the way the mesher makes a slab), so that its ratio to the reference compares
# across machines and the load of a shared one: `kelf calc` on the benchmark slab
# (bench_report_platte, 12.7 m square, five load cases and four combinations) at about 20k, 80k and
# 300k nodes, the 20k and 80k slab twist-soft (supports in compression only), and the solver phase
# against plain CHOLMOD on the same matrix (bench_fem_sparse). Wall time and peak memory
# (/usr/bin/time) of every run; prints Markdown tables.
#
#   bench/fem/eine_messung.sh [BUILD] [alle]       every figure on every core count of CORES
#   bench/fem/eine_messung.sh [BUILD] ziel         only the rows of the targets (see below)
#   KELF_VORHER=OLD/tools/kelf/kelf bench/fem/eine_messung.sh [BUILD] vergleich
#                                                  documents of both examples and the 20k slab
#                                                  calculated by both programs, byte for byte
#
# BUILD: a Release build with the benchmarks built (default: build).
# CORES="1 2 4 8": the core counts; a run on n cores is pinned (taskset) to cores 0 … n−1, and the
#   reference to the first of them. Counts above the cores this shell may use are left out.
# GROESSEN="20k 80k 300k": the slab sizes of "alle"; LOESER=0 leaves out the solver comparison.
# LAEUFE=1: runs of every measurement of "ziel"; with more, each row gives the median.
#
# "ziel" prints, each with its target: the 20k slab against the reference on 4 cores; the
# twist-soft 80k slab against its linear run on 4 cores, time and memory; the 80k slab on 1 and on 4
# cores and the speed-up; the 300k slab on 8 cores.
set -eu
BUILD=${1:-build}
MODUS=${2:-alle}
KELF=$BUILD/tools/kelf/kelf
ERZEUGE=$BUILD/bench/report/bench_report_platte
SPARSE=$BUILD/bench/fem_solver/bench_fem_sparse
HIER=$(cd "$(dirname "$0")" && pwd)
REF=$HIER/gmsh_referenz.geo
QUELLE=$(cd "$HIER/../.." && pwd)
CORES=${CORES:-"1 2 4 8"}
GROESSEN=${GROESSEN:-"20k 80k 300k"}
LOESER=${LOESER:-1}
LAEUFE=${LAEUFE:-1}
ORDNER=$(mktemp -d)
trap 'rm -rf "$ORDNER"' EXIT
VERFUEGBAR=$(nproc)

jetzt() { date +%s.%N; }
dauer() { echo "$1 $2" | awk '{printf "%.2f", $2 - $1}'; }
last() { cut -d' ' -f1 /proc/loadavg; }
kerne() { # n → the taskset list of cores 0 … n−1
    if [ "$1" = 1 ]; then echo 0; else echo "0-$(($1 - 1))"; fi
}
referenz() { # wall seconds of the reference, on core 0 (it runs on one thread)
    local a
    a=$(jetzt)
    taskset -c 0 gmsh -2 "$REF" -o "$ORDNER/referenz.msh" > /dev/null 2>&1
    dauer "$a" "$(jetzt)"
}
netz() { # size name → mesh size (m)
    case $1 in 20k) echo 0.1 ;; 80k) echo 0.05 ;; 300k) echo 0.026 ;; 1m) echo 0.0139 ;; *) echo "$1" ;; esac
}
gb() { echo "$1" | awk '{printf "%.2f GB", $1 / 1048576}'; }
median() { tr ' ' '\n' | grep . | sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

# One `kelf calc` of the benchmark slab. Sets WALL (s), KB (peak), R1/R2 (reference before and
# after), KNOTEN, PHASEN, RC.
messe() { # size twist-soft(0/1) cores
    local pos=$ORDNER/platte.qxx ungueltig
    "$ERZEUGE" "$pos" 12.7 "$(netz "$1")"
    if [ "$2" = 1 ]; then sed -i 's/Drillweich="0"/Drillweich="1"/' "$pos"; fi
    R1=$(referenz)
    RC=0
    /usr/bin/time -f "%e %M" -o "$ORDNER/zeit" taskset -c "$(kerne "$3")" "$KELF" calc "$pos" \
        > "$ORDNER/log" 2>&1 || RC=$?
    R2=$(referenz)
    read -r WALL KB < "$ORDNER/zeit"
    KNOTEN=$(grep -o 'Knoten: *[0-9]*' "$ORDNER/log" | grep -o '[0-9]*' | head -1)
    PHASEN=$(grep 'Zeiten:' "$ORDNER/log" | sed 's/.*Zeiten: *//')
    if [ "$2" = 1 ]; then
        ungueltig=$(grep -c 'nicht konvergiert' "$ORDNER/log" || true)
        PHASEN="$PHASEN; $ungueltig cases invalid"
    fi
    rm -f "$pos"
}

alle() {
    echo "| run | cores | nodes | exit | wall | × reference | peak memory | reference before / after | load | phases |"
    echo "|---|---|---|---|---|---|---|---|---|---|"
    local g c faktor
    for g in $GROESSEN; do
        for art in "linear 0" "twist-soft 1"; do
            set -- $art
            case "$1 $g" in "twist-soft 300k" | "twist-soft 1m") continue ;; esac
            for c in $CORES; do
                [ "$c" -le "$VERFUEGBAR" ] || continue
                messe "$g" "$2" "$c"
                faktor=$(echo "$WALL $R1 $R2" | awk '{printf "%.2f", $1 / (($2 + $3) / 2)}')
                echo "| $1 $g | $c | ${KNOTEN:-?} | $RC | $WALL s | $faktor | $(gb "$KB") | $R1 / $R2 s | $(last) | $PHASEN |"
            done
        done
    done
    [ "$LOESER" = 1 ] || return 0
    echo
    echo "| solver phase | cores | nodes | driver's solver | plain CHOLMOD | ratio | peak memory | reference before / after | load |"
    echo "|---|---|---|---|---|---|---|---|---|"
    local n r1 r2 kb
    for n in 141 281 547; do
        for c in $CORES; do
            [ "$c" -le "$VERFUEGBAR" ] || continue
            r1=$(referenz)
            /usr/bin/time -f "%M" -o "$ORDNER/zeit" taskset -c "$(kerne "$c")" "$SPARSE" \
                --benchmark_filter="BM_LoeserPhase/$n/" > "$ORDNER/loeser" 2>&1 || true
            r2=$(referenz)
            kb=$(tail -1 "$ORDNER/zeit")
            wert() { grep -o "$1=[0-9.e+-]*[kMG]*" "$ORDNER/loeser" | head -1 | cut -d= -f2; }
            echo "| $n × $n | $c | $(wert knoten) | $(wert loeser_s) s | $(wert cholmod_s) s | $(wert verhaeltnis) | $(gb "$kb") | $r1 / $r2 s | $(last) |"
        done
    done
}

# Median over LAEUFE runs: sets M_WALL, M_KB, M_REF (mean of the references around each run).
messe_median() { # size twist-soft cores
    local w="" k="" r="" i
    for i in $(seq "$LAEUFE"); do
        messe "$@"
        [ "$RC" = 0 ] || echo "  (run $1 twist-soft=$2 on $3 cores ended with exit code $RC)" >&2
        w="$w $WALL"
        k="$k $KB"
        r="$r $(echo "$R1 $R2" | awk '{printf "%.3f", ($1 + $2) / 2}')"
    done
    M_WALL=$(echo "$w" | median)
    M_KB=$(echo "$k" | median)
    M_REF=$(echo "$r" | median)
}

urteil() { # value comparison target → "met" / "not met"
    echo "$1 $2 $3" | awk '{ok = ($2 == "<=") ? ($1 <= $3) : ($2 == "<") ? ($1 < $3) : ($1 >= $3)
                            print ok ? "met" : "**not met**"}'
}

ziel() {
    for c in 4 8; do
        if [ "$c" -gt "$VERFUEGBAR" ]; then
            echo "eine_messung.sh: $c cores asked for, this shell may use $VERFUEGBAR" >&2
            exit 2
        fi
    done
    echo "Runs per row: $LAEUFE (median); load at the start $(last)."
    echo
    echo "| target | measured | figures | result |"
    echo "|---|---|---|---|"
    local q t m
    messe_median 20k 0 4
    q=$(echo "$M_WALL $M_REF" | awk '{printf "%.2f", $1 / $2}')
    echo "| 20k slab on 4 cores ≤ 2.0 × reference | $q × | ${KNOTEN:-?} nodes, $M_WALL s, reference $M_REF s | $(urteil "$q" "<=" 2.0) |"
    messe_median 80k 0 4
    local l4w=$M_WALL l4k=$M_KB
    messe_median 80k 1 4
    t=$(echo "$M_WALL $l4w" | awk '{printf "%.2f", $1 / $2}')
    m=$(echo "$M_KB $l4k" | awk '{printf "%.2f", $1 / $2}')
    echo "| twist-soft 80k ≤ 2.0 × linear 80k in time (4 cores) | $t × | $M_WALL s against $l4w s | $(urteil "$t" "<=" 2.0) |"
    echo "| twist-soft 80k ≤ 2.0 × linear 80k in memory (4 cores) | $m × | $(gb "$M_KB") against $(gb "$l4k") | $(urteil "$m" "<=" 2.0) |"
    messe_median 80k 0 1
    q=$(echo "$M_WALL $l4w" | awk '{printf "%.2f", $1 / $2}')
    echo "| 80k slab 1 → 4 cores ≥ 2.5 × faster | $q × | 1 core $M_WALL s, 4 cores $l4w s | $(urteil "$q" ">=" 2.5) |"
    messe_median 300k 0 8
    echo "| 300k slab on 8 cores < 20 s | $M_WALL s | ${KNOTEN:-?} nodes, $(gb "$M_KB"), reference $M_REF s | $(urteil "$M_WALL" "<" 20) |"
    echo
    echo "Load at the end $(last)."
}

vergleich() {
    local vorher=${KELF_VORHER:?KELF_VORHER: the kelf program of the build to compare with}
    local vgl=$BUILD/bench/fem_calc/kelf_dokument_vergleich
    echo "| document | bytes | same |"
    echo "|---|---|---|"
    local name quelle fehler=0
    "$ERZEUGE" "$ORDNER/platte20k.qxx" 12.7 0.1
    for quelle in "$QUELLE/examples/deckenplatte.qxx" "$QUELLE/examples/platte.qxx" "$ORDNER/platte20k.qxx"; do
        name=$(basename "$quelle")
        cp "$quelle" "$ORDNER/vorher.qxx"
        cp "$quelle" "$ORDNER/nachher.qxx"
        "$vorher" calc "$ORDNER/vorher.qxx" > /dev/null 2>&1 || true
        "$KELF" calc "$ORDNER/nachher.qxx" > /dev/null 2>&1 || true
        if cmp -s "$ORDNER/vorher.qxx" "$ORDNER/nachher.qxx"; then
            echo "| $name | $(stat -c %s "$ORDNER/nachher.qxx") | yes |"
        else
            fehler=1
            echo "| $name | $(stat -c %s "$ORDNER/vorher.qxx") / $(stat -c %s "$ORDNER/nachher.qxx") | **no** |"
            [ -x "$vgl" ] && "$vgl" "$ORDNER/vorher.qxx" "$ORDNER/nachher.qxx" | head -20 | sed 's/^/    /' || true
        fi
    done
    return $fehler
}

case $MODUS in
    alle) alle ;;
    ziel) ziel ;;
    vergleich) vergleich ;;
    *)
        echo "eine_messung.sh: unknown mode $MODUS (alle, ziel, vergleich)" >&2
        exit 2
        ;;
esac
