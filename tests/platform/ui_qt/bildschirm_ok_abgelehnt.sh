#!/usr/bin/env bash
# OK on input the position cannot take, in `kelf edit` worked with the X server's own mouse and keyboard
# (xdotool on Xvfb, 1280 × 800). The position has the variable a = 0 and point 1 at x = a; the variable is
# renamed b in the preamble, so that the point's coordinate no longer evaluates. OK: the box that refuses
# the input comes while the main window is still mapped, as its transient, and names the point; after its
# OK the window stays open with the name as typed. The name typed back to a, OK saves the position.
#
#   bildschirm_ok_abgelehnt.sh KELF POSITION FOLDER
set -euo pipefail
kelf=$1
quelle=$2
ordner=$3
source "$(dirname "$0")/maus_werkzeug.sh" "$@"
position="$ordner/abgelehnt.qxx"
cp "$quelle" "$position"
printf '%s\n' "tab 0" "cell 11050 1 0 Variable" "cell 11050 1 1 Versatz" "cell 11050 1 2 a" "cell 11050 1 3 0" \
  "tab 2" "press 14249" "cell 14032 1 1 a" ok >"$ordner/vorbereitung.txt"
"$kelf" input "$position" --script "$ordner/vorbereitung.txt" >"$ordner/vorbereitung-aus.txt" 2>&1 ||
  { cat "$ordner/vorbereitung-aus.txt"; falsch "die Position lässt sich nicht vorbereiten"; exit 1; }

# The cell of the variables' grid that shows TEXT: its map line.
variable() { warte "^zelle	$haupt	ctl11050	([^	]*	){4}[0-9]+,[0-9]+	$1$" "${2:-3}"; }
# Clicks into the cell of the map line $1, types the text and ends it with Enter.
tippe_in() {
  klicke_zeile "$1"
  xdotool key ctrl+a
  xdotool type --delay 30 "$2"
  xdotool key Return
  sleep 0.8
}

starte "$position"
reiter "$haupt" Vortexttabelle
zeile=$(variable a) || { falsch "die Variable a steht nicht in der Vortexttabelle"; exit 1; }
tippe_in "$zeile" b
variable b >/dev/null || falsch "der Name b wurde nicht übernommen"
bild 01-umbenannt

knopf_text "$haupt" OK
if zeile=$(meldung "Die Eingaben werden nicht übernommen" 10); then
  text=$(cut -f8 <<<"$zeile")
  melde "Meldung: $text"
  [[ $text == *"Punkt 1"* ]] || falsch "die Meldung nennt den Punkt nicht"
  bild 02-meldung
  meldung_ueber_hauptfenster
  meldung_ok "$zeile"
  sleep 1
else
  falsch "OK zeigt keine Meldung, dass die Eingaben nicht übernommen werden"
  bild 02-keine-meldung
fi
if ! kill -0 "$pid" 2>/dev/null || ! warte "^fenster	kelf – " 3 >/dev/null; then
  falsch "nach der Meldung ist das Fenster geschlossen"
  wait "$pid" || true
  trap - EXIT
  grep -q 'PunktNummer="1"[^>]*XKoord="0"' "$position" || falsch "die Position wurde verändert"
  exit 1
fi
bild 03-zurueck
variable b >/dev/null || falsch "nach der Meldung ist der getippte Name b verloren"

# Mended: the name a again, and OK saves.
zeile=$(variable b) && tippe_in "$zeile" a
beende_mit_ok
grep -q 'varName="a"' "$position" || falsch "die gespeicherte Position hat die Variable a nicht"
grep -q 'kelf: die Eingaben können nicht' "$ordner/stderr.txt" && falsch "kelf edit meldet, dass es nicht speichern kann"
"$kelf" calc "$position" >"$ordner/calc.txt" 2>&1 || { falsch "kelf calc scheitert"; cat "$ordner/calc.txt"; }
exit $fehler
