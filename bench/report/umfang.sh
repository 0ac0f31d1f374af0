#!/bin/sh
# The road of an ordinary slab, by preset: a position with laying areas, checks and punching (the
# stair hall of the tests, tests/daten/treppenhalle.qxx, unless another is named) at its own mesh and
# at a finer one (0.08 m: about 11,000 nodes), every command on the same cores (CPUS, default the
# four cores 0-3, as `taskset -c` takes them):
#  - `kelf calc`, `kelf checks` (the crack check, deflection and robustness run again on the new
#    results) and `kelf punch`, each timed;
#  - for the presets "minimal", "optimal" and "maximal" (stored as the output chapter stores them)
#    and for `--all`: the time of `kelf report` (RTF alone), of `kelf report --pdf` (RTF and PDF),
#    the sizes, the table rows and the PDF's pages;
#  - the whole road on the position's own mesh from a fresh copy: calc, checks and the report with
#    its PDF in the stored selection, one after the other, and its sum.
# Prints the machine, the commit and the date first. Run from the repository root after a build:
#   bench/report/umfang.sh [build folder] [position] [mesh sizes, e.g. "0 0.08"; 0: the position's own]
# AUSWAHL names the selections (default "minimal optimal --all maximal"); the PDF of "maximal" (every
# node value in every case: hours of LibreOffice on thousands of nodes) only with MAXIMAL_PDF=1.
set -eu
BUILD=${1:-build}
POSITION=${2:-tests/daten/treppenhalle.qxx}
NETZE=${3:-0 0.08}
CPUS=${CPUS:-0-3}
KELF=$BUILD/tools/kelf/kelf
ORDNER=$(mktemp -d)
trap 'rm -rf "$ORDNER"' EXIT

sekunden() { # command ... ; prints the wall-clock seconds and the exit code
    a=$(date +%s.%N)
    rc=0
    taskset -c "$CPUS" "$@" > "$ORDNER/log" 2>&1 || rc=$?
    b=$(date +%s.%N)
    echo "$a $b $rc" | awk '{printf "%.1f s%s", $2 - $1, ($3 == 0 || $3 == 5) ? "" : " (exit " $3 ")"}'
}
mb() { [ -f "$1" ] && stat -c %s "$1" | awk '{printf "%.2f MB", $1 / 1e6}' || echo "-"; }
seiten() { pdfinfo "$1" 2>/dev/null | awk '/^Pages:/ {print $2}'; }
zeilen() { grep -ac '\\row$' "$1"; }
knoten() { grep -o 'Knoten: *[0-9]*' "$1" | grep -o '[0-9]*' | head -1; }
summe() { echo "$@" | grep -o '[0-9.]* s' | awk '{t += $1} END {printf "%.1f s", t}'; }

echo "$(date -u '+%Y-%m-%d %H:%M UTC'), commit $(git rev-parse --short HEAD 2>/dev/null || echo ?)," \
    "$(grep -m1 'model name' /proc/cpuinfo | sed 's/.*: //'), $(nproc) cores, run on cores $CPUS," \
    "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
echo

# The whole road from a fresh copy, as the engineer goes it: calculate, run the checks, print.
pos=$ORDNER/weg.qxx
cp "$POSITION" "$pos"
rm -f "${pos%.qxx}.rtf" "${pos%.qxx}.pdf"
w1=$(sekunden "$KELF" calc "$pos")
cp "$ORDNER/log" "$ORDNER/calc.log"
w2=$(sekunden "$KELF" checks "$pos")
w3=$(sekunden "$KELF" report "$pos" --pdf)
echo "| road on $CPUS | nodes | calc | checks | report --pdf (stored selection) | whole road | PDF | pages |"
echo "|---|---|---|---|---|---|---|---|"
echo "| $(basename "$POSITION") | $(knoten "$ORDNER/calc.log") | $w1 | $w2 | $w3 | $(summe "$w1 $w2 $w3") |" \
    "$(mb "${pos%.qxx}.pdf") | $(seiten "${pos%.qxx}.pdf") |"
echo

schritte="| position | nodes | calc | checks | punch |
|---|---|---|---|---|"
berichte="| position | nodes | selection | RTF | rows | RTF size | RTF + PDF | PDF | pages |
|---|---|---|---|---|---|---|---|---|"
for netz in $NETZE; do
    pos=$ORDNER/platte.qxx
    cp "$POSITION" "$pos"
    name=$(basename "$POSITION")
    if [ "$netz" != 0 ]; then
        sed -i "s/Netzgroesse=\"[^\"]*\"/Netzgroesse=\"$netz\"/" "$pos"
        name="$name at $netz m"
    fi
    t1=$(sekunden "$KELF" calc "$pos")
    n=$(knoten "$ORDNER/log")
    t2=$(sekunden "$KELF" checks "$pos")
    t3=$(sekunden "$KELF" punch "$pos")
    schritte="$schritte
| $name | ${n:-?} | $t1 | $t2 | $t3 |"
    for auswahl in ${AUSWAHL:-minimal optimal --all maximal}; do
        opt=
        case $auswahl in
            minimal) knopf=14230 ;;
            optimal) knopf=14231 ;;
            maximal) knopf=14232 ;;
            *) knopf= ; opt=--all ;;
        esac
        if [ -n "$knopf" ]; then
            printf 'tab 9\npress %s\nok\n' "$knopf" > "$ORDNER/wahl.txt"
            "$KELF" input "$pos" --script "$ORDNER/wahl.txt" > "$ORDNER/log" 2>&1 || { cat "$ORDNER/log" >&2; exit 1; }
        fi
        rtf=${pos%.qxx}.rtf
        pdf=${pos%.qxx}.pdf
        rm -f "$rtf" "$pdf"
        r1=$(sekunden "$KELF" report "$pos" $opt)
        z=$(zeilen "$rtf")
        s1=$(mb "$rtf")
        if [ "$auswahl" = maximal ] && [ "${MAXIMAL_PDF:-0}" != 1 ]; then
            berichte="$berichte
| $name | ${n:-?} | $auswahl | $r1 | $z | $s1 | not run | - | - |"
            continue
        fi
        r2=$(sekunden "$KELF" report "$pos" $opt --pdf)
        berichte="$berichte
| $name | ${n:-?} | $auswahl | $r1 | $z | $s1 | $r2 | $(mb "$pdf") | $(seiten "$pdf") |"
    done
done
echo "$schritte"
echo
echo "$berichte"
