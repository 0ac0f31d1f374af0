#!/usr/bin/env bash
# Where the coordinate input opens when the user's settings keep a place for it ("winpos_x", "winpos_y"),
# worked on `kelf edit` with the X server's own mouse (xdotool on Xvfb, 1280 × 800): the point tool
# clicked on a new position, the window "Koordinateneingabe" looked for in the map.
#
#   bildschirm_koordinatenfenster.sh KELF FOLDER [frei|-]
#
# The place without a kept one lies on the screen and hides neither the chapter's lower row nor OK and
# Cancel (also at a desktop's larger font, KELF_SCREEN_FONT=11, where the window is wider than the
# drawing). A kept place that lies off the screen (from a larger one), reaches past its edge, covers the
# system chapter's lower controls, the OK and Cancel row or the drawing's status line is not taken: the
# window stands where it stands without a kept place. With "frei" (the default) a place on the drawing
# that hides none of these is taken (at the larger font no such place is left).
set -euo pipefail
kelf=$1
ordner=$2
frei=${3:-frei}
source "$(dirname "$0")/maus_werkzeug.sh" "$@"

# The rectangle "x y w h" of the coordinate input after the point tool was clicked, into `lage`, with the
# place X Y kept in the settings ("-" for none). The program runs anew each time and is stopped after the
# look.
fenster_bei() {
  lage=
  rm -rf "$KELF_CONFIG_HOME" "$ordner/neu.qxx" "$karte"
  mkdir -p "$KELF_CONFIG_HOME"
  if [[ $1 != - ]]; then
    cat >"$KELF_CONFIG_HOME/registry-user.xml" <<XML
<?xml version="1.0"?>
<registry><key name="software"><key name="Vomo"><key name="Morv2005"><key name="QX-KELF"><key name="DlgCoord"><text name="winpos_x" value="$1"/><text name="winpos_y" value="$2"/></key></key></key></key></key></registry>
XML
  fi
  starte "$ordner/neu.qxx"
  knopf "$haupt" werkzeug44012 || { beende; return 1; }
  local zeile
  zeile=$(warte "^fenster	Koordinateneingabe	" 5) || { falsch "die Koordinateneingabe kam nicht ($1 $2)"; beende; return 1; }
  sleep 0.5
  zeile=$(grep -m1 "^fenster	Koordinateneingabe	" "$karte")
  bild "fenster-${1/-/ohne}-${2/-/ohne}"
  cp "$karte" "$ordner/karte-${1/-/ohne}-${2/-/ohne}.txt"
  beende
  trap - EXIT
  lage=$(cut -f3-6 <<<"$zeile" | tr '\t' ' ')
}

fenster_bei - - || exit 1
standard=$lage
# Whether the rectangle "x y w h" is the default place (its size rounded from the dialog's units may differ
# by a pixel, and so may a place that keeps it on the screen).
am_standardplatz() {
  local x y w h
  read -r x y w h <<<"$1"
  ((x >= sx - 1 && x <= sx + 1 && y >= sy - 1 && y <= sy + 1 && w >= sw - 1 && w <= sw + 1 && h >= sh - 1 &&
    h <= sh + 1))
}
melde "ohne gespeicherten Platz: $standard"
read -r sx sy sw sh <<<"$standard"
((sx >= 0 && sy >= 0 && sx + sw <= 1280 && sy + sh <= 800)) ||
  falsch "die Koordinateneingabe ragt ohne gespeicherten Platz über den Bildschirm hinaus"
# The default place itself hides nothing of the window (the lower row of the chapter, OK and Cancel).
for ding in "Erste Schritte.pdf öffnen" "DWG/DFX Import" OK Abbrechen; do
  zeile=$(grep -m1 -E "^knopf	kelf – [^	]*	[^	]*(	[^	]*){4}	1	[01]	$ding$" "$ordner/karte-ohne-ohne.txt") ||
    { falsch "kein Knopf \"$ding\" im Fenster"; continue; }
  read -r kx ky kw kh < <(cut -f4-7 <<<"$zeile" | tr '\t' ' ')
  if ((kx < sx + sw && sx < kx + kw && ky < sy + sh && sy < ky + kh)); then
    falsch "die Koordinateneingabe verdeckt ohne gespeicherten Platz \"$ding\""
  fi
done

# Places kept from elsewhere: "x y why", in the dialogs' units (a little less than screen pixels).
while read -r x y warum <&3; do
  [[ -z $x ]] && continue
  fenster_bei "$x" "$y" || continue
  melde "gespeichert $x $y ($warum): $lage"
  am_standardplatz "$lage" || falsch "der gespeicherte Platz $x $y ($warum) wurde genommen: $lage statt $standard"
done 3<<'FAELLE'
1500 900 außerhalb des Bildschirms
1100 700 über den Rand hinaus
19 540 über den unteren Knöpfen des Kapitels
840 580 über OK und Abbrechen
790 560 über der Statuszeile der Zeichnung
FAELLE

[[ $frei == frei ]] || exit $fehler
# A place on the drawing that hides nothing is kept (in screen pixels up to a quarter further out).
fenster_bei 790 140 || exit 1
melde "gespeichert 790 140 (frei): $lage"
read -r x y w h <<<"$lage"
((x >= 790 && x <= 990 && y >= 140 && y <= 175 && w >= sw - 1 && w <= sw + 1 && h >= sh - 1 && h <= sh + 1)) ||
  falsch "der freie Platz 790 140 wurde nicht genommen: $lage"
exit $fehler
