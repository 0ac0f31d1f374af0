#!/usr/bin/env bash
# Field-by-field loading on the 20k benchmark slab (bench_report_platte 12.7 0.1): load case 1
# permanent, load cases 2 … 5 one variable action of four load cases (category B, EN 1990), once
# split field by field and once with "Last nicht feldweise aufteilen" set. For each: `kelf
# combinations` (the number of combinations), then `kelf calc` pinned to CORES cores, wall time and
# the phases it prints; medians of LAEUFE runs. Target: the split slab within 3 × the time of the
# slab with the flag set. Prints a Markdown table. FELDER=6 adds two point loads (load cases 6, 7)
# to the action: six load cases, 63 variants of each combination holding it.
#
#   bench/fem/feldweise_messung.sh [BUILD]
#
# BUILD: a Release build with the benchmarks built (default: build). CORES=4, LAEUFE=3, FELDER=4.
set -eu
BUILD=${1:-build}
KELF=$BUILD/tools/kelf/kelf
ERZEUGE=$BUILD/bench/report/bench_report_platte
CORES=${CORES:-4}
LAEUFE=${LAEUFE:-3}
FELDER=${FELDER:-4}
ORDNER=$(mktemp -d)
trap 'rm -rf "$ORDNER"' EXIT

kerne() { if [ "$1" = 1 ]; then echo 0; else echo "0-$(($1 - 1))"; fi; }
median() { tr ' ' '\n' | grep . | sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
phase() { # name log → seconds of that phase
    grep 'Zeiten:' "$2" | grep -o "$1 [0-9.]*" | cut -d' ' -f2
}

echo "Load at the start: $(cut -d' ' -f1 /proc/loadavg); $CORES cores, medians of $LAEUFE runs, $FELDER field load cases."
echo
echo "| slab | combinations | exit | wall | Netz | Aufbau | Lösung | Bemessung | Speichern |"
echo "|---|---|---|---|---|---|---|---|---|"
for art in zusammen feldweise; do
    pos=$ORDNER/platte_$art.qxx
    waende="" netz="" aufbau="" loesung="" bemessung="" speichern="" rc=0
    for i in $(seq "$LAEUFE"); do
        "$ERZEUGE" "$pos" 12.7 0.1 "$art" "$FELDER"
        "$KELF" combinations "$pos" > "$ORDNER/kombi" 2>&1
        kombi=$(grep -o 'Lastkombinationen: [0-9]*' "$ORDNER/kombi" | grep -o '[0-9]*')
        /usr/bin/time -f "%e" -o "$ORDNER/zeit" taskset -c "$(kerne "$CORES")" "$KELF" calc "$pos" \
            > "$ORDNER/log" 2>&1 || rc=$?
        waende="$waende $(tail -1 "$ORDNER/zeit")"
        netz="$netz $(phase Netz "$ORDNER/log")"
        aufbau="$aufbau $(phase Aufbau "$ORDNER/log")"
        loesung="$loesung $(phase Lösung "$ORDNER/log")"
        bemessung="$bemessung $(phase Bemessung "$ORDNER/log")"
        speichern="$speichern $(phase Speichern "$ORDNER/log")"
    done
    name=$([ "$art" = feldweise ] && echo "split field by field" || echo "flag set (together)")
    echo "| $name | $kombi | $rc | $(echo "$waende" | median) s | $(echo "$netz" | median) s |" \
        "$(echo "$aufbau" | median) s | $(echo "$loesung" | median) s | $(echo "$bemessung" | median) s |" \
        "$(echo "$speichern" | median) s |"
done
echo
echo "Load at the end: $(cut -d' ' -f1 /proc/loadavg)."
