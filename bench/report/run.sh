#!/bin/sh
# Time and size of `kelf report` (RTF alone and with the PDF) on the bundled examples and on the
# square 12.7 m slab meshed at 0.1 m (about 20,000 nodes; SEITE and NETZ change it), calculated
# first with `kelf calc`: the stored selection and `--all`, with the PDF's pages. Run from the
# repository root after a build (BEISPIELE=1: the examples alone):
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

seiten() { pdfinfo "$1" 2>/dev/null | awk '/^Pages:/ {print $2}'; }

echo "| position | nodes | selection | report | RTF | report --pdf | PDF | pages |"
echo "|---|---|---|---|---|---|---|---|"
liste="examples/deckenplatte.qxx examples/platte.qxx"
[ "${BEISPIELE:-0}" = 1 ] || liste="$liste gross"
for p in $liste; do
    if [ "$p" = gross ]; then
        pos=$ORDNER/platte20k.qxx
        "$ERZEUGE" "$pos" "$SEITE" "$NETZ"
    else
        pos=$ORDNER/$(basename "$p")
        cp "$p" "$pos"
    fi
    "$KELF" calc "$pos" > "$ORDNER/calc.log" 2>&1 || true
    knoten=$(grep -o 'Knoten: *[0-9]*' "$ORDNER/calc.log" | grep -o '[0-9]*' | head -1)
    # The example's checks are cleared by the calculation: run again as scripts/run-example does.
    if [ "$(basename "$p")" = deckenplatte.qxx ]; then
        "$KELF" input "$pos" --script examples/aufbau/deckenplatte-3-nachweise.txt > "$ORDNER/log" 2>&1
        "$KELF" punch "$pos" > "$ORDNER/log" 2>&1
    fi
    rtf=${pos%.qxx}.rtf
    for auswahl in stored --all; do
        opt=$([ "$auswahl" = --all ] && echo --all || true)
        t1=$(sekunden "$KELF" report "$pos" $opt)
        s1=$(mb "$rtf")
        t2=$(sekunden "$KELF" report "$pos" $opt --pdf)
        s2=$(mb "${pos%.qxx}.pdf")
        echo "| $(basename "$pos") | ${knoten:-?} | $auswahl | $t1 s | $s1 MB | $t2 s | $s2 MB | $(seiten "${pos%.qxx}.pdf") |"
    done
done
