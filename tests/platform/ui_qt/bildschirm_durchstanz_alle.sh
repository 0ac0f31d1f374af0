#!/usr/bin/env bash
# The punching chapter's "Durchstanznachweis für alle Punkte führen" worked with the X server's own mouse
# (xdotool on Xvfb, 1280 × 800) on the bundled example, its stored results cleared and a second point
# added at the slab's corner (point 1, left as a rectangular interior column). Before the check each
# point's "anzeigen" says that the check is to be run first. Then point 7's column width is clicked in
# the geometry grid (after the box, from the points grid: the click's cell, not the grid's first one,
# takes what is typed) and 30 typed, and the button clicked with the cell still open: one click checks
# both points, point 7 with the 30 cm typed (no shear reinforcement needed, ved below vRd,c), point 1
# shows why it is not checked (its perimeter leaves the slab, the corner column fits). OK saves both
# results and the width with the points, and `kelf punch` gives the saved position the same verdicts.
#
#   bildschirm_durchstanz_alle.sh KELF POSITION FOLDER
set -euo pipefail
kelf=$1
quelle=$2
ordner=$3
source "$(dirname "$0")/maus_werkzeug.sh" "$@"

position="$ordner/alle_punkte.qxx"
sed -e 's/ResultText="[^"]*"/ResultText=""/' "$quelle" >"$position"
printf 'tab 8\ncell 14308 2 1 Punkt 1\nselect 14309 Lastkollektiv Extremum\nok\n' >"$ordner/ecke.txt"
"$kelf" input "$position" --script "$ordner/ecke.txt" >"$ordner/vorbereitung.txt" 2>&1 ||
  { cat "$ordner/vorbereitung.txt"; exit 1; }
[[ $(grep -c '<PurnDaten ' "$position") == 2 ]] || { falsch "die Vorbereitung hat keine zwei Durchstanzpunkte"; exit 1; }

# The text of the result window of point NR opened by the "anzeigen" of grid row ROW into $text, the
# window closed again; empty (and a failure) when none came.
ergebnis() {  # ROW NR
  local zeile
  text=""
  zeile=$(zelle "$haupt" ctl14308 "$1,7") || { falsch "kein Knopf \"anzeigen\" in Zeile $1"; return 0; }
  klicke_zeile "$zeile"
  if zeile=$(warte "^(text|feld)	Durchstanznachweis für Punkt Nr. $2	" 5); then
    text=$(cut -f8- <<<"$zeile")
    bild "ergebnis-$2"
    knopf "Durchstanznachweis für Punkt Nr. $2" ctl1 >/dev/null ||
      knopf_text "Durchstanznachweis für Punkt Nr. $2" OK >/dev/null
    sleep 0.3
  else
    falsch "\"anzeigen\" in Zeile $1 öffnet das Ergebnis des Punktes $2 nicht"
    bild "ergebnis-$2-fehlt"
  fi
}

starte "$position"
reiter "$haupt" Durchstanzen
quittiere_meldungen 2
sleep 0.5
bild 01-vorher

# Before the check: the result asked for is not there yet.
zeile=$(zelle "$haupt" ctl14308 1,7) && klicke_zeile "$zeile"
if zeile=$(meldung "Bitte zuerst Durchstanznachweis berechnen" 5); then
  meldung_ok "$zeile"
else
  falsch "\"anzeigen\" vor dem Nachweis sagt nicht \"Bitte zuerst Durchstanznachweis berechnen.\""
  bild 02-vorher-anzeigen
fi
quittiere_meldungen 1

# The column's width typed for point 7 and the button clicked at once, the cell still open: the check
# takes the 30 cm typed.
zeile=$(zelle "$haupt" ctl26001 1,1) || falsch "keine Zelle Stützenbreite"
klicke_zeile "$zeile"
xdotool type --delay 40 30
sleep 0.3
bild 02-breite-getippt
knopf "$haupt" ctl14156
quittiere_meldungen 3
bild 03-gefuehrt
[[ $(zelltext "$haupt" ctl26001 1,1) == "30.00 [cm]" ]] ||
  falsch "die Stützenbreite zeigt nach dem Nachweis \"$(zelltext "$haupt" ctl26001 1,1)\" statt 30 cm"

ergebnis 1 7
melde "Punkt 7: ${text:0:200}"
grep -q "keine Schubbewehrung nötig, da ved = " <<<"$text" ||
  falsch "das Ergebnis des Punktes 7 nennt keinen geführten Nachweis"
grep -q "Stütze 24 x 24 cm" <<<"$text" && falsch "der Nachweis des Punktes 7 rechnete mit 24 cm statt der getippten 30 cm"
ergebnis 2 1
melde "Punkt 1: ${text:0:300}"
grep -q "verlässt die Platte links und unten" <<<"$text" ||
  falsch "das Ergebnis des Punktes 1 sagt nicht, dass sein Rundschnitt die Platte verlässt"
grep -q "passend ist die Rechteck-Eckstütze" <<<"$text" || falsch "das Ergebnis des Punktes 1 nennt den passenden Typ nicht"

beende_mit_ok
# The saved results, each with its point.
gespeichert() { grep -o "<PurnDaten [^>]*ipktnr=\"$1\"[^>]*>" "$position" | grep -o 'ResultText="[^"]*"' || true; }
melde "gespeichert 7: $(gespeichert 7 | cut -c1-160)"
melde "gespeichert 1: $(gespeichert 1 | cut -c1-200)"
gespeichert 7 | grep -q "keine Schubbewehrung nötig" || falsch "das Ergebnis des Punktes 7 ist nicht gespeichert"
gespeichert 1 | grep -q "Der Nachweis wird nicht geführt" || falsch "das Ergebnis des Punktes 1 ist nicht gespeichert"
grep -q '<PurnDaten [^>]*ipktnr="7"[^>]* Dst="30"' "$position" || falsch "die Stützenbreite 30 cm des Punktes 7 ist nicht gespeichert"

# The same verdicts from `kelf punch` on the saved position.
rc=0
"$kelf" punch "$position" >"$ordner/punch.txt" 2>&1 || rc=$?
melde "kelf punch: $rc"
[[ $rc == 3 ]] || falsch "kelf punch endet mit $rc, nicht 3 (Punkt 1 nicht geprüft)"
grep -q "^Plattenpunkt 7: keine Durchstanzbewehrung nötig" "$ordner/punch.txt" ||
  falsch "kelf punch weist den Punkt 7 nicht nach: $(head -5 "$ordner/punch.txt")"
grep -q "passend ist die Rechteck-Eckstütze" "$ordner/punch.txt" || falsch "kelf punch nennt für Punkt 1 nicht die Eckstütze"
exit $fehler
