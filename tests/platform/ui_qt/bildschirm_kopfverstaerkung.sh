#!/usr/bin/env bash
# A column head entered in the order the grid shows it, with the X server's own mouse and keyboard (xdotool
# on Xvfb, 1280 × 800) on the bundled example, whose point 7 is a rectangular interior column: a click ticks
# "Verstärkung", a click into "Höhe", 14 typed, Enter. The box stays ticked, no box stands in between to
# swallow the click and the typing, the cell shows 14.00 cm and the position saves the head with its height.
#
#   bildschirm_kopfverstaerkung.sh KELF POSITION FOLDER
set -euo pipefail
kelf=$1
quelle=$2
ordner=$3
source "$(dirname "$0")/maus_werkzeug.sh" "$@"
position="$ordner/kopfverstaerkung.qxx"
cp "$quelle" "$position"

starte "$position"
reiter "$haupt" Durchstanzen
quittiere_meldungen 2
sleep 0.5
bild 01-kapitel

zeile=$(zelle "$haupt" ctl26003 0,1) || { falsch "keine Zelle \"Verstärkung\" im Stützenkopf"; exit 1; }
klicke_zeile "$zeile"
sleep 0.5
bild 02-angekreuzt
tippe_zelle "$haupt" ctl26003 2,1 14
bild 03-hoehe
if zeile=$(warte "^text	kelf	qt_msgbox_label	" 1); then
  falsch "eine Meldung steht über der Eingabe: $(cut -f8 <<<"$zeile")"
  quittiere_meldungen 1
fi
[[ $(zelltext "$haupt" ctl26003 2,1) == "14.00 [cm]" ]] ||
  falsch "die Höhe zeigt nach 14 und Enter \"$(zelltext "$haupt" ctl26003 2,1)\""
beende_mit_ok
grep -q ' StuV="1"' "$position" || falsch "gespeichert: \"Verstärkung\" nicht angekreuzt ($(grep -oE ' StuV="[^"]*"' "$position"))"
grep -q ' Hs="14"' "$position" || falsch "gespeichert: die Höhe nicht 14 cm ($(grep -oE ' Hs="[^"]*"' "$position"))"
exit $fehler
