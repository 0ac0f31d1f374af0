#!/usr/bin/env bash
# The first click on the plan after an input that ended in the coordinate input: a point typed and taken
# by Enter, then an opening whose corners are typed and whose last one is taken by "Setzen". Each time the
# tool "Linie teilen" then takes two clicks on the left edge, selecting the line and acting on it, as it
# does on a plan no input ran on; the dialog is cancelled and nothing is split.
#
#   bildschirm_erster_klick.sh KELF FOLDER
set -euo pipefail
kelf=$1
ordner=$2
source "$(dirname "$0")/maus_werkzeug.sh" "$@"

# The point (x, y) m typed into the coordinate input, taken by the key or by the button.
gib_ein() {
  tippe Koordinateneingabe ctl14183 "$1"
  tippe Koordinateneingabe ctl14182 "$2"
  if [[ $3 == Enter ]]; then xdotool key Return; else knopf Koordinateneingabe ctl14156; fi
  sleep 0.6
}
# Two clicks on the left edge with the split tool: the dialog must come, and is cancelled.
teile_links() {
  knopf "$haupt" werkzeug44018
  klicke_bild 0 4.5
  klicke_bild 0 4.5
  if warte "^fenster	Linie teilen	" 4 >/dev/null; then
    knopf "Linie teilen" ctl2
    warte_weg_fenster "Linie teilen"
  else
    bild "$1"
    falsch "nach $1 öffneten zwei Klicks auf die Linie \"Linie teilen\" nicht"
    # Out of the tool for the next case: its pick left as the engineer would, by a third click.
    klicke_bild 0 4.5
    if warte "^fenster	Linie teilen	" 4 >/dev/null; then
      knopf "Linie teilen" ctl2
      warte_weg_fenster "Linie teilen"
    fi
  fi
}
warte_weg_fenster() {
  local i
  for ((i = 0; i < 50; ++i)); do
    grep -q -E "^fenster	$1	" "$karte" || return 0
    sleep 0.1
  done
  falsch "das Fenster $1 blieb offen"
}

starte "$ordner/neu.qxx"

# The plate: a rectangle 10 × 6 m placed at the origin.
knopf "$haupt" werkzeug44009
warte "^fenster	Rechteck eingeben	" 5 >/dev/null || falsch "der Rechteck-Dialog kam nicht"
tippe "Rechteck eingeben" ctl14136 10
tippe "Rechteck eingeben" ctl14135 6
knopf "Rechteck eingeben" ctl1
sleep 0.5
klicke_bild 0 0
warte "^fenster	Plattenparameter[^	]*	" 5 >/dev/null || falsch "die Plattenparameter kamen nicht"
knopf "Plattenparameter[^	]*" ctl1
sleep 0.5

# A point typed, taken by Enter.
knopf "$haupt" werkzeug44012
warte "^fenster	Koordinateneingabe	" 5 >/dev/null || falsch "die Koordinateneingabe kam nicht"
gib_ein 7 3 Enter
warte_weg_fenster Koordinateneingabe
teile_links "dem Punkt mit Enter"

# An opening, its last corner taken by "Setzen".
knopf "$haupt" werkzeug44010
warte "^fenster	Koordinateneingabe	" 5 >/dev/null || falsch "die Koordinateneingabe kam nicht"
for p in "2 2" "3 2" "3 3" "2 3"; do gib_ein $p Enter; done
gib_ein 2 2 Setzen
warte_weg_fenster Koordinateneingabe
teile_links "dem Loch mit Setzen"
bild ende

# Nothing was split: saved by OK, the rectangle's four points, the typed point and the opening's four.
beende_mit_ok
punkte=$(grep -c '<Punkt ' "$ordner/neu.qxx" || true)
[[ $punkte == 9 ]] || falsch "$punkte Punkte in der gespeicherten Position statt 9"
exit $fehler
