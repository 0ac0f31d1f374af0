#!/usr/bin/env bash
# The chapters of `kelf edit` chosen by the keyboard, with the X server's own mouse and keys (xdotool on
# Xvfb, 1280 × 800) on the bundled example: one click on the tab "System", then Right shows the supports
# chapter; Right from "Bettung", the last tab of the first row, shows "Belastung" in the second row;
# Left goes back to "Bettung"; End shows "Ausgabe" and Home "Vortexttabelle". Each time the page of the
# chapter is what the window shows (its own table or tree), not only the tab drawn as chosen.
#
#   bildschirm_reiter_tasten.sh KELF POSITION FOLDER
set -euo pipefail
kelf=$1
quelle=$2
ordner=$3
source "$(dirname "$0")/maus_werkzeug.sh" "$@"
position="$ordner/reiter.qxx"
cp "$quelle" "$position"

# The chapter's own control shown within 10 s, else a failure naming the key.
zeigt() {  # KEY NAME CONTROL
  if warte "^(zelle|eintrag|knopf)	$haupt	$3	" 10 >/dev/null; then
    melde "$1: $2"
  else
    falsch "$1 zeigt das Kapitel $2 nicht"
    bild "fehlt-$2"
  fi
}
taste() {
  rm -f "$karte"
  xdotool key "$1"
  sleep 1
  quittiere_meldungen 1
}

starte "$position"
quittiere_meldungen 2
reiter "$haupt" System
quittiere_meldungen 1
zeigt Klick System ctl14032
taste Right
zeigt Rechts Auflager/Balken ctl14057
taste Right
zeigt Rechts Bettung ctl14296
taste Right
zeigt Rechts Belastung ctl14070
taste Left
zeigt Links Bettung ctl14296
taste End
zeigt Ende Ausgabe ctl14233
taste Home
zeigt Pos1 Vortexttabelle ctl11050
bild reiter
knopf_text "$haupt" Abbrechen
exit $fehler
