#!/bin/sh
# Time and size of `kelf report` (RTF alone and with the PDF) on the bundled examples and on the
# square 12.7 m slab meshed at 0.1 m (about 20,000 nodes; SEITE and NETZ change it), calculated
# first with `kelf calc`. Run from the repository root after a build:
#   bench/report/run.sh [build folder]
set -eu
BUILD=${1:-build}
KELF=$BUILD/tools/kelf/kelf
ERZEUGE=$BUILD/bench/report/bench_report_platte
SEITE=${SEITE:-12.7}
NETZ=${NETZ:-0.1}
ORDNER=$(mktemp -d)
trap 'rm -rf "$ORDNER"' EXIT

sekunden() { # command ... ; prints the wall-clock seconds
    a=$(date +%s.%N); "$@" > "$ORDNER/log" 2>&1 || { cat "$ORDNER/log" >&2; return 1; }
    b=$(date +%s.%N); echo "$a $b" | awk '{printf "%.1f", $2 - $1}'
}
mb() { stat -c %s "$1" | awk '{printf "%.2f", $1 / 1048576}'; }

echo "| position | nodes | report --all | RTF | report --all --pdf | PDF |"
echo "|---|---|---|---|---|---|"
for p in examples/deckenplatte.qxx examples/platte.qxx gross; do
    if [ "$p" = gross ]; then
        pos=$ORDNER/platte20k.qxx
        "$ERZEUGE" "$pos" "$SEITE" "$NETZ"
    else
        pos=$ORDNER/$(basename "$p")
        cp "$p" "$pos"
    fi
    "$KELF" calc "$pos" > "$ORDNER/calc.log" 2>&1 || true
    knoten=$(grep -o 'Knoten: *[0-9]*' "$ORDNER/calc.log" | grep -o '[0-9]*' | head -1)
    rtf=${pos%.qxx}.rtf
    t1=$(sekunden "$KELF" report "$pos" --all)
    s1=$(mb "$rtf")
    t2=$(sekunden "$KELF" report "$pos" --all --pdf)
    s2=$(mb "${pos%.qxx}.pdf")
    echo "| $(basename "$pos") | ${knoten:-?} | $t1 s | $s1 MB | $t2 s | $s2 MB |"
done
