#!/usr/bin/env bash
# A walk through the whole input dialog on a new position, worked from outside with the X server's own
# mouse and keyboard (xdotool on Xvfb, 1280 × 800), as the engineer works it: a two-field slab 10 × 6 m
# (a rectangle split by a polyline at x = 5 m) of 22 cm with an opening 1 × 1 m, walls on the edges, a
# column on the middle line (the line split at it), self weight, an area load and a line load typed into
# the loads grid, combinations, the calculation, a value read at a click, a section line, a laying area
# with its crack check, the deflection check, punching at the column and a ticked output entry; OK saves.
# Opened again, the results chapter lists the section line it draws, and the report is written.
# Along the way the coordinate input leaves the plan's status line readable (it tells how an input
# ends and shows a result's extremes).
#
#   bildschirm_rundgang.sh KELF FOLDER
set -euo pipefail
kelf=$1
ordner=$2
source "$(dirname "$0")/maus_werkzeug.sh" "$@"
position="$ordner/neu.qxx"

# The coordinate input of the plan: it opens with the tool, each point typed and taken by Enter. It
# must leave the plan's status line free: the lowest two lines of the plan.
koordinaten() {
  local zeile g
  zeile=$(warte "^fenster	Koordinateneingabe	" 5) || { falsch "die Koordinateneingabe kam nicht"; return 1; }
  read -r gy gh < <(grafik | awk -F'\t' '{ print $5, $7 }')
  awk -F'\t' -v unten=$((gy + gh)) '{ if ($4 + $6 > unten - 30) exit 1 }' <<<"$zeile" ||
    { falsch "die Koordinateneingabe ($(cut -f3-6 <<<"$zeile")) verdeckt die Statuszeile des Plans (unten $((gy + gh)))"
      bild koordinaten-ueber-status; }
  while (($# >= 2)); do
    tippe Koordinateneingabe ctl14183 "$1"
    tippe Koordinateneingabe ctl14182 "$2"
    xdotool key Return
    sleep 0.6
    shift 2
  done
}
# Waits until no window of that title is shown: an input has ended (a tool started while one runs is
# ignored).
warte_weg() {
  local i
  for ((i = 0; i < 50; ++i)); do
    grep -q -E "^fenster	$1	" "$karte" || return 0
    sleep 0.1
  done
  falsch "das Fenster $1 blieb offen"
}
# Clicks on the plan's background: ends a pick of supports or loads.
hintergrund() {
  read -r gx gy gw gh < <(grafik | awk -F'\t' '{ print $4, $5, $6, $7 }')
  klicke $((gx + gw - 40)) $((gy + gh - 120))
  sleep 0.5
}

starte "$position"

# The plate: a rectangle 10 × 6 m placed at the origin, 22 cm thick.
knopf "$haupt" werkzeug44009
warte "^fenster	Rechteck eingeben	" 5 >/dev/null || falsch "der Rechteck-Dialog kam nicht"
tippe "Rechteck eingeben" ctl14136 10
tippe "Rechteck eingeben" ctl14135 6
knopf "Rechteck eingeben" ctl1
sleep 0.5
klicke_bild 0 0
warte "^fenster	Plattenparameter[^	]*	" 5 >/dev/null || falsch "die Plattenparameter kamen nicht"
tippe "Plattenparameter[^	]*" ctl14014 22
knopf "Plattenparameter[^	]*" ctl1
sleep 0.5
bild 01-platte

# The opening, its corners typed.
knopf "$haupt" werkzeug44010
koordinaten 2 2 3 2 3 3 2 3 2 2
warte_weg Koordinateneingabe
bild 02-loch
[[ $(zelltext "$haupt" ctl14034 2,2) == Loch ]] || falsch "kein Loch in der Bereichstabelle"

# Two fields: the plate split by a polyline at x = 5 m, ended by its last point again.
knopf "$haupt" werkzeug44019
koordinaten 5 0 5 6
knopf Koordinateneingabe ctl14156
warte_weg Koordinateneingabe
bild 03-zwei-felder
[[ $(zelltext "$haupt" ctl14034 2,2) == Platte ]] || falsch "die Platte wurde nicht in zwei Felder geteilt"

# The middle line split 3 m from its start: the column's point.
knopf "$haupt" werkzeug44018
# Right after an input that ended in the coordinate input: two clicks select the line and split it.
klicke_bild 5 1.5
klicke_bild 5 1.5
if warte "^fenster	Linie teilen	" 5 >/dev/null; then
  tippe "Linie teilen" ctl14227 3
  knopf "Linie teilen" ctl1
  warte_weg "Linie teilen"
  [[ $(zelltext "$haupt" ctl14032 11,1) == "5.00 [m]" && $(zelltext "$haupt" ctl14032 11,2) == "3.00 [m]" ]] ||
    falsch "kein Punkt 11 bei (5, 3) nach dem Teilen"
else
  falsch "zwei Klicks auf die Mittellinie öffneten \"Linie teilen\" nicht"
fi

# Walls on the six edge lines, then the column at the point.
knopf "$haupt" werkzeug44013
for p in "0 1" "10 1" "2.5 0" "7.5 0" "2.5 6" "7.5 6"; do klicke_bild $p; done
hintergrund
knopf "$haupt" werkzeug44013
klicke_bild 5 3
hintergrund
bild 04-lager

# An area load on both fields and a line load on the middle line's lower part; the self weight comes
# by itself.
reiter "$haupt" Belastung
knopf "$haupt" werkzeug44014
klicke_bild 1 4.7
klicke_bild 8.5 4.2
hintergrund
knopf "$haupt" werkzeug44014
klicke_bild 5 1.5
hintergrund
reiter "$haupt" Belastung
tippe_zelle "$haupt" ctl14070 2,2 Nutzlast
tippe_zelle "$haupt" ctl14070 2,4 3
tippe_zelle "$haupt" ctl14070 3,2 Wand
tippe_zelle "$haupt" ctl14070 3,4 10
tippe_zelle "$haupt" ctl14070 3,5 10
tippe_zelle "$haupt" ctl14071 1,2 1
tippe_zelle "$haupt" ctl14071 2,2 2
tippe_zelle "$haupt" ctl14071 3,2 2
bild 05-lasten
for z in 1,4:"25.00 [kN/m³]" 2,4:"3.00 [kN/m²]" 3,4:"10.00 [kN/m]" 3,5:"10.00 [kN/m]"; do
  [[ $(zelltext "$haupt" ctl14070 "${z%%:*}") == "${z#*:}" ]] ||
    falsch "Last ${z%%:*}: \"$(zelltext "$haupt" ctl14070 "${z%%:*}")\" statt \"${z#*:}\""
done

# The combinations of the ultimate and the quasi-permanent and frequent serviceability states.
knopf "$haupt" ctl14075
if warte "^fenster	Einwirkungskombinationen	" 5 >/dev/null; then
  haken Einwirkungskombinationen ctl22290
  haken Einwirkungskombinationen ctl22291
  knopf Einwirkungskombinationen ctl1
  warte "^fenster	Einwirkungen definieren	" 5 >/dev/null && knopf "Einwirkungen definieren" ctl1
  quittiere_meldungen 3
else
  falsch "der Dialog Einwirkungskombinationen kam nicht"
fi
warte "^eintrag	$haupt	ctl14073	.*LK\[1\],Ed = 1,35\*\(1\)" 5 >/dev/null || falsch "keine Kombinationen gebildet"
bild 06-kombinationen

# The calculation, and the values at a clicked point.
reiter "$haupt" Ergebnisse
quittiere_meldungen 2
warte "^text	$haupt	ctl0	([^	]*	){4}Max= " 90 >/dev/null || falsch "die Ergebnisse zeigen keine Extremwerte"
# The extreme over the combinations: the case the checks are run for.
zeile=$(warte "^eintrag	$haupt	ctl14152	([^	]*	){4}Lastkollektive ?$" 3) &&
  klicke $(awk -F'\t' '{ printf "%d %d\n", $4 - 11, $5 + $7 / 2 }' <<<"$zeile") || falsch "kein Zweig Lastkollektive"
sleep 0.5
ky=$(cut -f5 <<<"$zeile")
zeile=$(grep -P "^eintrag\t$haupt\tctl14152\t([^\t]*\t){4}Extremum$" "$karte" | awk -F'\t' -v ky="$ky" '$5 > ky' | head -1)
[[ -n $zeile ]] && klicke_zeile "$zeile" ||
  falsch "kein Extremum der Lastkollektive"
klicke_bild 7.5 3
warte "^text	$haupt	ctl14153	.*vz +=" 5 >/dev/null || falsch "keine Werte am geklickten Punkt"
bild 07-ergebnisse

# A section line along y = 3.5 m.
zeile=$(zelle "$haupt" ctl14196 1,1) && klicke_zeile "$zeile" || falsch "keine Schnitt-Tabelle"
koordinaten 0 3.5 10 3.5
[[ $(zelltext "$haupt" ctl14196 1,0) == 1 ]] || falsch "der Schnitt steht nicht in der Tabelle"
bild 08-schnitt

# A laying area over the left field with 10 mm bars at 200 mm, its crack check; the deflection check.
reiter "$haupt" Nachweise
quittiere_meldungen 1
zeile=$(zelle "$haupt" ctl14205 1,1) && klicke_zeile "$zeile" || falsch "keine Tabelle der Verlegebereiche"
koordinaten 0.5 0.5 4.5 5.5
if warte "^fenster	Bewehrungsvorgabe und Kontrolle	" 5 >/dev/null; then
  for t in ctl14206 ctl14207; do
    for r in 1 2; do tippe_zelle "Bewehrungsvorgabe und Kontrolle" $t $r,1 10; done
  done
  bild 09-bewehrung
  knopf "Bewehrungsvorgabe und Kontrolle" ctl1
  sleep 0.5
else
  falsch "die Bewehrungsvorgabe kam nicht"
fi
knopf_text "$haupt" "Rissnachweis führen"
quittiere_meldungen 2
haken "$haupt" ctl14211
knopf "$haupt" ctl14207
quittiere_meldungen 2
knopf "$haupt" ctl14208
quittiere_meldungen 2
bild 10-nachweise

# Punching at the column: the point typed, checked for the extreme of the combinations.
reiter "$haupt" Durchstanzen
quittiere_meldungen 1
tippe_zelle "$haupt" ctl14308 1,1 11
quittiere_meldungen 2
zeile=$(warte "^eintrag	$haupt	ctl14309	([^	]*	){4}Lastkollektiv Extremum$" 3) && klicke_zeile "$zeile" ||
  falsch "die Kombinationen des Durchstanzpunktes fehlen"
knopf_text "$haupt" "Durchstanznachweis für alle Punkte führen"
quittiere_meldungen 3
zeile=$(zelle "$haupt" ctl14308 1,7) && klicke_zeile "$zeile"
if warte "^fenster	Durchstanznachweis für Punkt Nr. 11	" 10 >/dev/null; then
  text=$(grep -m1 -P "^text\tDurchstanznachweis für Punkt Nr. 11\t" "$karte" | cut -f8 || true)
  melde "Durchstanzen: ${text:0:160}"
  grep -q "VR,ct" <<<"$text" || falsch "der Durchstanznachweis zeigt kein VR,ct"
  bild 11-durchstanzen
  knopf_text "Durchstanznachweis für Punkt Nr. 11" OK
else
  falsch "der Durchstanznachweis des Punktes 11 kam nicht"
fi

# The output: the loads' 2D picture ticked, its settings confirmed.
reiter "$haupt" Ausgabe
quittiere_meldungen 1
zeile=$(warte "^eintrag	$haupt	ctl14233	([^	]*	){4}2D-Grafik für markierte LF/LK$" 3) &&
  klicke $(awk -F'\t' '{ printf "%d %d\n", $4 + 10, $5 + $7 / 2 }' <<<"$zeile") ||
  falsch "kein Eintrag 2D-Grafik der Belastung"
warte "^fenster	Einstellungen	" 5 >/dev/null && knopf_text Einstellungen OK
bild 12-ausgabe
beende_mit_ok

if [[ -s $position ]]; then
  melde "gespeichert: $(grep -o 'RegionDicke="[^"]*"' "$position" | tr '\n' ' ')"
  [[ $(grep -c 'RegionDicke="22"' "$position") -ge 2 ]] && ! grep -q 'RegionDicke="20"' "$position" ||
    falsch "die Dicke 22 cm gilt nicht für beide Felder"
  grep -q '<Linie Nummer="1"[^>]*StartX="0" StartY="3.5" EndeX="10" EndeY="3.5"' "$position" ||
    falsch "der Schnitt fehlt in der Position"
  grep -q '<PurnDaten [^>]*ipktnr="11"' "$position" || falsch "der Durchstanzpunkt 11 fehlt in der Position"
else
  falsch "OK hat $position nicht geschrieben"
  exit 1
fi

# Opened again: the results chapter lists the section line the plan draws, and the report is written.
rm -f "$karte"
starte "$position"
reiter "$haupt" Ergebnisse
quittiere_meldungen 2
warte "^text	$haupt	ctl0	([^	]*	){4}Max= " 30 >/dev/null || falsch "die Ergebnisse zeigen nach dem Öffnen nichts"
bild 13-wieder-geoeffnet
melde "Schnitte: $(grep -P "^zelle\t$haupt\tctl14196\t([^\t]*\t){4}1," "$karte" | cut -f9 | tr '\n' ' ')"
[[ $(zelltext "$haupt" ctl14196 1,0) == 1 && $(zelltext "$haupt" ctl14196 1,3) == "3.50 [m]" ]] ||
  falsch "die Schnitt-Tabelle listet den gespeicherten Schnitt nicht"
reiter "$haupt" Ausgabe
quittiere_meldungen 1
reiter "$haupt" "Vorschau Ausgabe"
knopf_text "$haupt" "Neu berechnen"
for ((i = 0; i < 1800; ++i)); do [[ -s $ordner/neu.rtf ]] && break; sleep 0.1; done
quittiere_meldungen 2
[[ -s $ordner/neu.rtf ]] || falsch "\"Neu berechnen\" schrieb keinen Bericht"
bild 14-bericht
knopf_text "$haupt" Abbrechen
exit $fehler
