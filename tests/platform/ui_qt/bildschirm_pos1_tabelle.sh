#!/usr/bin/env bash
# Pos1 with the focus in a table of an input chapter, worked with the X server's own mouse and keyboard
# (xdotool on Xvfb, 1280 × 800) on the bundled example: the plan zoomed with the wheel, a click on a cell of
# the points table, Pos1 shows the whole plan again, as Pos1 in the plan does. In a cell being typed into
# (the table opened for typing by its check box),
# Pos1 is the editor's: the plan stays zoomed and the caret goes to the start (5, Pos1, "1." gives 1.50).
#
#   bildschirm_pos1_tabelle.sh KELF POSITION FOLDER
set -euo pipefail
kelf=$1
quelle=$2
ordner=$3
source "$(dirname "$0")/maus_werkzeug.sh" "$@"
position="$ordner/pos1_tabelle.qxx"
cp "$quelle" "$position"

# The plan's transform (origin and scale, fields 8 to 13 of its map line).
sicht() { grafik | cut -f8-13; }
zoome() {
  xdotool mousemove $(pixel 3 2)
  sleep 0.3
  xdotool click 4
  sleep 0.6
}

starte "$position"
reiter "$haupt" System
quittiere_meldungen 2
sleep 0.5
ganz=$(sicht)
melde "ganze Zeichnung: $ganz"

zoome
[[ $(sicht) != "$ganz" ]] || { falsch "das Rad vergrößert den Plan nicht"; exit 1; }
zeile=$(zelle "$haupt" ctl14032 5,1) || { falsch "keine Zelle 5,1 der Punkte"; exit 1; }
klicke_zeile "$zeile"
xdotool key Home
sleep 0.6
bild 01-pos1-tabelle
[[ $(sicht) == "$ganz" ]] || falsch "Pos1 in der Punkttabelle zeigt nicht die ganze Zeichnung ($(sicht))"

# The table takes typing once "Geometrie in Tabelle manuell eingeben/ändern" is ticked.
haken "$haupt" ctl14249
quittiere_meldungen 2
sleep 0.5
zoome
gezoomt=$(sicht)
zeile=$(zelle "$haupt" ctl14032 5,2) || { falsch "keine Zelle 5,2 der Punkte"; exit 1; }
klicke_zeile "$zeile"
xdotool type --delay 40 5
xdotool key Home
xdotool type --delay 40 "1."
sleep 0.6
bild 02-pos1-editor
[[ $(sicht) == "$gezoomt" ]] || falsch "Pos1 beim Tippen in der Zelle ändert den Plan"
xdotool key Return
sleep 0.8
quittiere_meldungen 1
[[ $(zelltext "$haupt" ctl14032 5,2) == "1.50 [m]" ]] ||
  falsch "5, Pos1, \"1.\" ergibt \"$(zelltext "$haupt" ctl14032 5,2)\" statt 1.50 [m]: Pos1 setzte die Schreibmarke nicht an den Anfang"
beende
trap - EXIT
exit $fehler
