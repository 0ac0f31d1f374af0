#!/usr/bin/env bash
# The robustness reinforcement of the calculated bundled example (EN 1992-1-1, C30/37, h = 20 cm), run in
# the checks chapter with the X server's own mouse (xdotool on Xvfb, 1280 × 800): after "Berechnen" the tree
# shows each layer's own as,min with the effective depth it comes from, as the report prints them:
#   as,min = 0.26 · fctm / fyk · b · d = 0.26 · 2.9 / 500 · 100 · d = 0.1508 · d cm²/m (above 0.0013 · b · d),
#   d = h − axis distance: bottom u 20 − 3.0 = 17.0 → 2.56, bottom v 20 − 4.0 = 16.0 → 2.41,
#   top u 20 − 3.1 = 16.9 → 2.55, top v 20 − 4.3 = 15.7 → 2.37 cm²/m.
# A record from before the layers (its one value 2.41 cm²/m) says once that it holds one value for all of them.
#
#   bildschirm_robustheit.sh KELF POSITION FOLDER
set -euo pipefail
kelf=$1
quelle=$2
ordner=$3
source "$(dirname "$0")/maus_werkzeug.sh" "$@"
position="$ordner/robustheit.qxx"
cp "$quelle" "$position"

# The tree's entry of that text, shown within 5 s.
# The entry is taken literally: its brackets and points are no pattern.
baumeintrag() {
  local text
  text=$(sed 's/[][().*^$+?{}|\\]/\\&/g' <<<"$1")
  warte "^eintrag	$haupt	ctl14206	([^	]*	){4}$text$" 5 >/dev/null
}
# The checks chapter, its tab clicked again where a click right after the start was lost on a busy machine.
nachweise() {
  local i
  for ((i = 0; i < 3; ++i)); do
    reiter "$haupt" Nachweise
    quittiere_meldungen 2
    warte "^knopf	$haupt	ctl14212	" 3 >/dev/null && return 0
  done
  falsch "das Kapitel Nachweise kam nicht"
  return 1
}

starte "$position"
nachweise
knopf "$haupt" ctl14212
sleep 0.5
quittiere_meldungen 2
bild 01-robustheit
for eintrag in "Platte1" \
  "unten u: 2.56 cm²/m (d 17.00 cm)" "unten v: 2.41 cm²/m (d 16.00 cm)" \
  "oben u: 2.55 cm²/m (d 16.90 cm)" "oben v: 2.37 cm²/m (d 15.70 cm)"; do
  baumeintrag "$eintrag" || falsch "der Baum der Robustheitsbewehrung zeigt nicht \"$eintrag\""
done
melde "Baum: $(grep -P "^eintrag\t[^\t]*\tctl14206\t" "$karte" | cut -f8 | paste -sd '|')"
beende_mit_ok

# The same position with the record as it was stored before the layers were told apart.
sed -E -i 's|<Platte as="[0-9.]+" nummer="1" asu_u[^>]*/>|<Platte as="2.4128" nummer="1" qx:kinds="di"/>|' "$position"
grep -q '<Platte as="2.4128" nummer="1" qx:kinds="di"/>' "$position" || { falsch "kein alter Eintrag"; exit 1; }
starte "$position"
nachweise
bild 02-alter-eintrag
baumeintrag "2.41 cm²/m (für alle Lagen)" ||
  falsch "der alte Eintrag sagt nicht, dass er einen Wert für alle Lagen hält"
grep -qP "^eintrag\t[^\t]*\tctl14206\t([^\t]*\t){4}unten u" "$karte" &&
  falsch "der alte Eintrag wird als Lagen gezeigt"
beende
exit $fehler
