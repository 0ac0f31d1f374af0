#!/bin/sh
# Proof that a change of the solution path leaves the calculated documents as they were: the two
# bundled examples, and the benchmark slab (bench_report_platte, 12.7 m square, five load cases and
# four combinations) at the given mesh sizes on the linear path and twist-soft (supports in
# compression only, so the support passes decide which supports are switched off), each calculated
# by `kelf calc` once with the old and once with the new module and compared value by value
# (kelf_dokument_vergleich: every stored value bit for bit, so the switched-off supports, whose
# support forces and deflections are stored, too). Both runs use this build's program and mesher,
# so the meshes are the same. Prints one line per document and exits 1 when any differs.
#   bench/fem_driver/dokumente_vergleichen.sh ALT/libkelf.so NEU/libkelf.so [build folder]
# NETZE="0.1 0.05" picks the slab's mesh sizes (m); KERNE="0-3" pins both runs to these cores.
set -eu
ALT=$1
NEU=$2
BUILD=${3:-build}
KELF=$BUILD/tools/kelf/kelf
ERZEUGE=$BUILD/bench/report/bench_report_platte
VERGLEICH=$BUILD/bench/fem_calc/kelf_dokument_vergleich
NETZE=${NETZE:-"0.1"}
KERNE=${KERNE:-}
ORDNER=$(mktemp -d)
trap 'rm -rf "$ORDNER"' EXIT

rechne() { # module file
    if [ -n "$KERNE" ]; then
        KELF_MODULE=$1 taskset -c "$KERNE" "$KELF" calc --verbose "$2" > "$2.log" 2>&1 || true
    else
        KELF_MODULE=$1 "$KELF" calc --verbose "$2" > "$2.log" 2>&1 || true
    fi
}
fehler=0
vergleiche() { # name position
    cp "$2" "$ORDNER/alt.qxx"
    cp "$2" "$ORDNER/neu.qxx"
    rechne "$ALT" "$ORDNER/alt.qxx"
    rechne "$NEU" "$ORDNER/neu.qxx"
    status=$(grep 'Status:' "$ORDNER/neu.qxx.log" | sed 's/.*Status: *//')
    if "$VERGLEICH" "$ORDNER/alt.qxx" "$ORDNER/neu.qxx" > "$ORDNER/vergleich" 2>&1; then
        echo "$1: same values ($status)"
    else
        echo "$1: DIFFERENT ($status)"
        head -20 "$ORDNER/vergleich"
        fehler=1
    fi
    grep -A20 'Durchläufe:' "$ORDNER/neu.qxx.log" | grep -E '^    Last' | sed 's/^/    /' || true
}

for beispiel in "$(dirname "$0")/../../examples/"*.qxx; do
    vergleiche "$(basename "$beispiel")" "$beispiel"
done
for netz in $NETZE; do
    "$ERZEUGE" "$ORDNER/platte.qxx" 12.7 "$netz"
    vergleiche "slab $netz m linear" "$ORDNER/platte.qxx"
    sed -i 's/Drillweich="0"/Drillweich="1"/' "$ORDNER/platte.qxx"
    vergleiche "slab $netz m twist-soft" "$ORDNER/platte.qxx"
done
exit $fehler
