#!/usr/bin/env bash
# A change of the design code in `kelf edit`, worked from outside with the X server's own mouse (xdotool
# on Xvfb, 1280 × 800): the position (EC2, load case 1 permanent, load case 2 imposed, combinations formed
# by EN 1990) is switched to SIA 262 in the control values, and then left by the path named:
#
#   bildschirm_normwechsel.sh KELF POSITION FOLDER WAY
#
# WAY "ok": OK at once, no other chapter visited: the box comes while the main window is still mapped, as
# its transient; its "Abbrechen" keeps the window open, and the next OK closes it without a second box.
# WAY "reiter": the loads chapter looked at first, then OK.
#
# Either way the screen says once that the combinations were formed anew and that the results calculated
# before (by `kelf calc` under EC2) were the old code's, the saved combinations are those of SIA 260, and `kelf calc` calculates the position.
# The factors written out (SIA 260:2003 table 3 / SIA 261 table 1, category A "Wohnflächen"; EN 1990 A1.2):
# EN 1990   ultimate: 1,35·G; 1,00·G; 1,35·G+1,50·Q; 1,00·G+1,50·Q   (γG,inf = 1,00)
# SIA 260   ultimate: 1,35·G; 0,80·G; 1,35·G+1,50·Q; 0,80·G+1,50·Q   (γG,inf = 0,80)
# Both quasi-permanent with ψ2 = 0,3: 1,00·G+0,30·Q.
set -euo pipefail
kelf=$1
quelle=$2
ordner=$3
weg=$4
source "$(dirname "$0")/maus_werkzeug.sh" "$@"
position="$ordner/normwechsel.qxx"
cp "$quelle" "$position"

# The stored combinations of the position: "Name|Formel" per line, the extremum (entry 0) left out.
kombinationen() {
  grep -o '<Kollektiv [^>]*' "$1" | sed -E 's/.*Formel="([^"]*)".*Name="([^"]*)".*/\2|\1/' | tail -n +2
}
kombinationen "$position" >"$ordner/vorher.txt"
grep -qx 'Ed|1,00\*(1)+1,50\*(2)' "$ordner/vorher.txt" ||
  { falsch "die Position trägt nicht die Kombinationen nach EN 1990"; exit 1; }

# Calculated under EC2 first: the results the switch makes the old code's.
"$kelf" calc "$position" >"$ordner/calc-vorher.txt" 2>&1 || { falsch "kelf calc unter EC2 scheitert"; exit 1; }

starte "$position"
reiter "$haupt" Steuerwerte
# A click on the round mark of the radio button (Qt takes a click only on its mark and its text).
zeile=$(warte "^knopf	$haupt	ctl14239	") || { falsch "kein Knopf SIA 262"; exit 1; }
klicke $(awk -F'\t' '{ printf "%d %d\n", $4 + 7, $5 + $7 / 2 }' <<<"$zeile")
bild 01-sia
if [[ $weg == reiter ]]; then
  reiter "$haupt" Belastung
  sleep 0.5
  bild 02-belastung
fi

# OK; the boxes that come are read and answered: the one that tells of the new combinations, once. The map
# is written after every sync, so a box counts again only after a map without it; an OK click lost while a
# box closes is repeated.
knopf_text "$haupt" OK
gezeigt=0
offen=0
abgebrochen=0
for ((i = 0; i < 150; ++i)); do
  kill -0 "$pid" 2>/dev/null || break
  if zeile=$(grep -m1 -E "^text	kelf	qt_msgbox_label	" "$karte"); then
    if ((offen == 0)); then
      offen=1
      text=$(cut -f8 <<<"$zeile")
      melde "Meldung: $text"
      if [[ $text == *"SIA 260:2003 neu gebildet"* ]]; then
        gezeigt=$((gezeigt + 1))
        [[ $text == *"Ergebnisse"* ]] || falsch "die Meldung sagt nicht, dass die Ergebnisse veraltet sind"
      fi
      bild "03-meldung-$gezeigt"
      meldung_ueber_hauptfenster
      if [[ $weg == ok && $abgebrochen == 0 ]]; then
        # "Abbrechen" there: back to the input, the window stays.
        abgebrochen=1
        if zeile=$(grep -m1 -E "^knopf	kelf	[^	]*(	[^	]*){4}	1	[01]	Abbrechen$" "$karte"); then
          klicke_zeile "$zeile"
          sleep 1.5
          if ! kill -0 "$pid" 2>/dev/null || ! grep -q "^fenster	kelf – " "$karte"; then
            falsch "Abbrechen in der Meldung schließt das Fenster"
          else
            bild 04-zurueck
            knopf_text "$haupt" OK
          fi
        else
          falsch "die Meldung bietet kein Abbrechen"
        fi
        offen=2
        continue
      fi
    fi
    if ((i % 10 == 0 || offen == 1)) &&
      zeile=$(grep -m1 -E "^knopf	kelf	[^	]*(	[^	]*){4}	1	[01]	OK$" "$karte"); then
      klicke_zeile "$zeile"
      offen=2
    fi
  else
    offen=0
    ((i % 20 == 19)) && zeile=$(grep -m1 -E "^knopf	$haupt	[^	]*(	[^	]*){4}	1	[01]	OK$" "$karte") &&
      klicke_zeile "$zeile"
  fi
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && { falsch "kelf edit endet nach OK nicht"; bild ok-haengt; kill "$pid"; }
wait "$pid" && rc=0 || rc=$?
trap - EXIT
[[ $rc == 0 ]] || { falsch "kelf edit endete mit $rc"; cat "$ordner/stderr.txt"; }
[[ $gezeigt == 1 ]] || falsch "die neuen Kombinationen wurden $gezeigt-mal gemeldet, nicht einmal"

grep -q 'Norm="2"' "$position" || falsch "die Position trägt nicht die Norm SIA 262 (Norm 2)"
kombinationen "$position" >"$ordner/nachher.txt"
melde "gespeichert: $(tr '\n' ' ' <"$ordner/nachher.txt")"
for soll in 'Ed|1,35*(1)' 'Ed|0,80*(1)' 'Ed|1,35*(1)+1,50*(2)' 'Ed|0,80*(1)+1,50*(2)' 'Ed,perm|1,00*(1)+0,30*(2)'; do
  grep -qxF "$soll" "$ordner/nachher.txt" || falsch "die Kombination $soll nach SIA 260 fehlt"
done
for alt in 'Ed|1,00*(1)' 'Ed|1,00*(1)+1,50*(2)'; do
  grep -qxF "$alt" "$ordner/nachher.txt" && falsch "die Kombination $alt nach EN 1990 ist geblieben"
done

"$kelf" calc "$position" >"$ordner/calc.txt" 2>&1 && rc=0 || rc=$?
[[ $rc == 0 ]] || { falsch "kelf calc endete mit $rc"; cat "$ordner/calc.txt"; }
exit $fehler
