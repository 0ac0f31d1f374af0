#!/bin/sh
# Two builds of `kelf report` side by side on the benchmark slab, interleaved (A, B, A, B, ...), so that
# both see the same load: wall and CPU time (user + system, LibreOffice included) and the load average
# before each run. Run from the repository root:
#   bench/report/ab.sh KELF_A KELF_B [rounds] [mesh size: 0.1 = 20k nodes, 0.05 = 80k] [report options]
# e.g. bench/report/ab.sh /tmp/kelf-main build/tools/kelf/kelf 2 0.1 --all --pdf
set -eu
A=$1
B=$2
RUNDEN=${3:-2}
NETZ=${4:-0.1}
shift 4 2>/dev/null || shift $#
OPTIONEN=${*:---all --pdf}
ERZEUGE=${ERZEUGE:-build/bench/report/bench_report_platte}
RECHNE=${RECHNE:-build/tools/kelf/kelf}  # calculates the slab once for both
ORDNER=$(mktemp -d)
trap 'rm -rf "$ORDNER"' EXIT

"$ERZEUGE" "$ORDNER/platte.qxx" 12.7 "$NETZ"
"$RECHNE" calc "$ORDNER/platte.qxx" > "$ORDNER/calc.log" 2>&1 || true
knoten=$(grep -o 'Knoten: *[0-9]*' "$ORDNER/calc.log" | grep -o '[0-9]*' | head -1)
echo "slab: ${knoten:-?} nodes, \`kelf report $OPTIONEN\`"
echo
echo "| run | build | wall | CPU (user + sys) | peak memory | RTF | PDF | load before |"
echo "|---|---|---|---|---|---|---|---|"
i=1
while [ "$i" -le "$RUNDEN" ]; do
    for seite in A B; do
        if [ "$seite" = A ]; then kelf=$A; else kelf=$B; fi
        pos=$ORDNER/lauf_$seite.qxx
        cp "$ORDNER/platte.qxx" "$pos"
        rm -f "${pos%.qxx}.rtf" "${pos%.qxx}.pdf"
        last=$(cut -d' ' -f1 /proc/loadavg)
        # shellcheck disable=SC2086
        /usr/bin/time -f "%e %U %S %M" -o "$ORDNER/zeit" "$kelf" report "$pos" $OPTIONEN > "$ORDNER/log" 2>&1 ||
            { cat "$ORDNER/log" >&2; }
        read -r wall user sys kb < "$ORDNER/zeit"
        cpu=$(echo "$user $sys" | awk '{printf "%.1f", $1 + $2}')
        rtf=$(stat -c %s "${pos%.qxx}.rtf" 2>/dev/null | awk '{printf "%.1f MiB", $1 / 1048576}')
        pdf=$(stat -c %s "${pos%.qxx}.pdf" 2>/dev/null | awk '{printf "%.1f MiB", $1 / 1048576}')
        echo "| $i | $seite | $wall s | $cpu s | $((kb / 1024)) MiB | ${rtf:--} | ${pdf:--} | $last |"
    done
    i=$((i + 1))
done
