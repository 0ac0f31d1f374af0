#!/usr/bin/env bash
# Bars too thick for the cover refused by the reinforcement dialog, worked with the X server's own mouse and
# keyboard (xdotool on Xvfb, 1280 × 800) on the calculated bundled example (EN 1992-1-1, recommended values,
# XC1; the top layer u 3.10 cm from the face): "ändern" of laying area 1 in the checks chapter, ø25 typed
# for the top bars. OK shows why it refuses them: cnom = max(ø 25; cmin,dur 15; 10) + Δcdev 10 = 35 mm, the
# axis at 35 + 25 / 2 = 47.5 mm; the dialog stays open. ø12 typed back (cnom 15 + 10 = 25 mm, the axis at
# 25 + 6 = 31 mm, as laid) OK takes, and the position keeps ø12 (bar 3 of the catalogue).
#
#   bildschirm_stab_in_deckung.sh KELF POSITION FOLDER
set -euo pipefail
kelf=$1
quelle=$2
ordner=$3
source "$(dirname "$0")/maus_werkzeug.sh" "$@"
position="$ordner/stab_in_deckung.qxx"
cp "$quelle" "$position"
dialog="Bewehrungsvorgabe und Kontrolle"

starte "$position"
# The checks chapter, its tab clicked again where a click right after the start was lost on a busy machine.
for ((i = 0; i < 3; ++i)); do
  reiter "$haupt" Nachweise
  quittiere_meldungen 2
  if zeile=$(zelle "$haupt" ctl14205 1,1); then break; fi
done
[[ -n ${zeile:-} ]] || { falsch "kein Verlegebereich 1"; exit 1; }
klicke_zeile "$zeile"
warte "^fenster	$dialog	" 5 >/dev/null || { falsch "die Bewehrungsvorgabe kam nicht"; bild 01-kein-dialog; exit 1; }
for r in 1 2; do tippe_zelle "$dialog" ctl14207 $r,1 25; done
bild 01-stab25
knopf "$dialog" ctl1
if zeile=$(meldung "Betondeckung"); then
  text=$(cut -f8 <<<"$zeile")
  melde "Meldung: $text"
  bild 02-meldung
  [[ $text == *"Platte 1 Achsabstand oben u d2u (RegionCox): 3.10 cm ist kleiner als 4.75 cm = cnom 35 mm + ø 25 mm / 2"* ]] ||
    falsch "die Meldung nennt Lage, Stab, Achsabstand und Deckung nicht: $text"
  meldung_ok "$zeile"
  sleep 0.5
else
  falsch "OK nimmt ø25 oben ohne Meldung"
  bild 02-keine-meldung
fi
warte "^fenster	$dialog	" 2 >/dev/null || falsch "der Dialog schloss nach der Meldung"
for r in 1 2; do tippe_zelle "$dialog" ctl14207 $r,1 12; done
knopf "$dialog" ctl1
sleep 0.5
meldung "Betondeckung" 2 >/dev/null && falsch "OK nimmt ø12 nicht"
quittiere_meldungen 2
bild 03-stab12
beende_mit_ok
bereich=$(grep -o '<Bereich Nummer="1"[^>]*' "$position" | grep -o 'aso_idDurch_[uv]="[^"]*"' | paste -sd ' ')
melde "gespeichert: $bereich"
[[ $bereich == 'aso_idDurch_u="3" aso_idDurch_v="3"' ]] || falsch "gespeichert: nicht ø12 oben: $bereich"
exit $fehler
