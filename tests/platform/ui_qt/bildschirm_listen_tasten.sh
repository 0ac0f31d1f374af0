#!/usr/bin/env bash
# The selection lists of `kelf edit` worked by the keyboard alone, with the X server's own keys (xdotool on
# Xvfb, 1280 × 800) on the bundled example. The support on point 7 opens its "Punkteliste" with Punkt7
# chosen: Down frames Punkt2, Space chooses it, End frames Punkt7, Space lets it go, Enter confirms, and
# the support's list reads 2. The results chapter's "Balkenbemessung" opens "Auswahl eines Balkens" with
# its only entry framed but not chosen: Down chooses it and Enter opens the beam's design, where before
# Down left the entry unchosen and Enter closed the list with no beam and nothing opened.
#
#   bildschirm_listen_tasten.sh KELF POSITION FOLDER
set -euo pipefail
kelf=$1
quelle=$2
ordner=$3
source "$(dirname "$0")/maus_werkzeug.sh" "$@"
position="$ordner/listen.qxx"
cp "$quelle" "$position"

taste() {
  xdotool key "$1"
  sleep 0.8
}

starte "$position"
quittiere_meldungen 2
reiter "$haupt" "Auflager/Balken"
zeile=$(zelle "$haupt" ctl14057 2,9) || { falsch "keine Auswahl-Zelle des Punktlagers"; exit 1; }
[[ $(zelltext "$haupt" ctl14057 2,8) == 7 ]] || falsch "das Punktlager steht nicht auf Punkt 7"
klicke_zeile "$zeile"
warte "^fenster	Punkteliste	" 5 >/dev/null || { falsch "die Punkteliste kam nicht"; exit 1; }
taste Down
taste space
taste End
taste space
bild punkteliste
taste Return
sleep 0.5
liste=$(zelltext "$haupt" ctl14057 2,8)
melde "Punktlager nach Down, Leertaste, Ende, Leertaste, Enter: \"$liste\""
[[ $liste == 2 ]] || falsch "die Tasten wählten \"$liste\", nicht Punkt 2 allein"

reiter "$haupt" Ergebnisse
quittiere_meldungen 3
warte "^text	$haupt	ctl0	([^	]*	){4}Max= " 60 >/dev/null || falsch "die Ergebnisse kamen nicht"
knopf_text "$haupt" Balkenbemessung
warte "^eintrag	Auswahl eines Balkens	ctl14315	([^	]*	){4}Balken Linie5$" 5 >/dev/null ||
  { falsch "die Balkenauswahl listet Balken Linie5 nicht"; exit 1; }
taste Down
bild balkenauswahl
taste Return
if warte "^fenster	Balkenbemessung für Balken Linie 5	" 15 >/dev/null; then
  melde "Down, Enter: Balkenbemessung für Balken Linie 5"
  bild balkenbemessung
  knopf_text "Balkenbemessung für Balken Linie 5" Abbrechen
else
  falsch "Down und Enter in der Balkenauswahl öffnen die Bemessung des Balkens nicht"
  bild ohne-bemessung
fi
sleep 0.5
knopf_text "$haupt" Abbrechen
exit $fehler
