#!/usr/bin/env bash
# A punching point entered in the punching chapter with the X server's own mouse (xdotool on Xvfb,
# 1280 × 800), as a person enters it, on the bundled example without its punching point: one click on the
# input row's point cell opens the list of the slab's points and a click on "Punkt 7" takes it; one click
# on the new row's column type opens that list and a click takes "Kreis-Innenstütze". The plan beside the
# chapter stays where it was and as wide (the chapter keeps its width), the geometry grid's heading names
# the new point at once ("Geometriedefinition Punkt 7", not the bare group title), and the chapter's check
# button stays on the screen. Run in Qt's font, and with KELF_SCREEN_FONT=11 in a desktop's 11 pt.
#
#   bildschirm_durchstanzpunkt.sh KELF POSITION FOLDER
set -euo pipefail
kelf=$1
quelle=$2
ordner=$3
source "$(dirname "$0")/maus_werkzeug.sh" "$@"

# The entry TEXT of the list a drop list opened, waited for up to 3 s.
listeneintrag() { warte "^eintrag	[^	]*	[^	]*(	[^	]*){4}	$1$" 3; }
# The plan's place and width: x and w of the largest 2D graph.
plan() { grafik | cut -f4,6; }

position="$ordner/durchstanzpunkt.qxx"
cp "$quelle" "$position"
printf 'tab 8\nmenu 14308 1 0 Durchstanzpunkt löschen\nok\n' >"$ordner/ohne_punkt.txt"
"$kelf" input "$position" --script "$ordner/ohne_punkt.txt" >"$ordner/vorbereitung.txt" 2>&1 ||
  { cat "$ordner/vorbereitung.txt"; exit 1; }

starte "$position"
reiter "$haupt" Durchstanzen
quittiere_meldungen 2
sleep 0.5
vorher=$(plan)
melde "Plan vorher (x, Breite): $vorher"
bild 01-ohne-punkt

# One click on a list cell, then a click on ENTRY in the list it opened.
waehle() {  # COL ENTRY WHAT
  local zeile
  zeile=$(zelle "$haupt" ctl14308 "1,$1") || { falsch "keine Zelle 1,$1 der Durchstanzpunkte"; return 1; }
  klicke_zeile "$zeile"
  if zeile=$(listeneintrag "$2"); then
    klicke_zeile "$zeile"
  else
    falsch "ein Klick auf die Zelle \"$3\" öffnet ihre Liste nicht"
    bild "liste-$1-zu"
    xdotool key Escape
    return 1
  fi
  quittiere_meldungen 2
  sleep 0.8
}

waehle 1 "Punkt 7" Punkt
[[ $(zelltext "$haupt" ctl14308 1,1) == "Punkt 7" ]] ||
  falsch "der Punkt wurde nicht übernommen: \"$(zelltext "$haupt" ctl14308 1,1)\""
bild 02-punkt-7
# The heading over the point's geometry: the first row of the chapter's tables whose text begins so.
kopf() { grep -m1 -P "^zelle\t$haupt\t[^\t]*(\t[^\t]*){4}\t0,0\tGeometriedefinition" "$karte" | cut -f9 || true; }
warte "^zelle	$haupt	[^	]*	([^	]*	){4}0,0	Geometriedefinition Punkt 7$" 3 >/dev/null ||
  falsch "die Geometrie des neuen Punktes steht unter \"$(kopf)\", nicht unter \"Geometriedefinition Punkt 7\""
nachher=$(plan)
melde "Plan mit Punkt 7: $nachher"
[[ $nachher == "$vorher" ]] || falsch "der Plan rückte mit dem Punkt von ($vorher) nach ($nachher)"

waehle 5 "Kreis-Innenstütze" Lagerung
[[ $(zelltext "$haupt" ctl14308 1,5) == "Kreis-Innenstütze" ]] ||
  falsch "die Lagerung wurde nicht übernommen: \"$(zelltext "$haupt" ctl14308 1,5)\""
bild 03-kreisstuetze
[[ $(kopf) == "Geometriedefinition Punkt 7" ]] || falsch "mit der Lagerung steht über der Geometrie \"$(kopf)\""
nachher=$(plan)
melde "Plan mit Kreis-Innenstütze: $nachher"
[[ $nachher == "$vorher" ]] || falsch "der Plan rückte mit der Lagerung von ($vorher) nach ($nachher)"

# The check's button in sight: above the window's own buttons (the page above them does not scroll).
if zeile=$(warte "^knopf	$haupt	ctl14156	" 3) && ok=$(warte "^knopf	$haupt	[^	]*(	[^	]*){4}	1	[01]	OK$" 3); then
  unten=$(awk -F'\t' '{ print $5 + $7 }' <<<"$zeile")
  oben=$(cut -f5 <<<"$ok")
  ((unten <= oben)) ||
    falsch "der Knopf \"Durchstanznachweis für alle Punkte führen\" endet bei y = $unten, unter OK (y = $oben)"
else
  falsch "der Knopf \"Durchstanznachweis für alle Punkte führen\" ist nicht zu sehen"
fi
beende
trap - EXIT
exit $fehler
