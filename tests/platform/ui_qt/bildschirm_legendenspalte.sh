#!/usr/bin/env bash
# The legend's column beside the plan stands only where the picture has a legend, worked with the X server's
# own mouse (xdotool on Xvfb, 1280 × 800) on the bundled example with results: in the results chapter its
# colour field (the deflection) has its legend beside it; in the output chapter the input plan, shown and then
# chosen as the load chapter's 2D picture (its display settings open), has none, and takes the whole width
# (its drawing area wider by the legend's column than the results picture's, its scale not below the system
# chapter's, no legend graph on screen); back in the results chapter the
# legend's column is there again.
#
#   bildschirm_legendenspalte.sh KELF POSITION FOLDER
set -euo pipefail
kelf=$1
quelle=$2
ordner=$3
source "$(dirname "$0")/maus_werkzeug.sh" "$@"
position="$ordner/legende.qxx"
cp "$quelle" "$position"

# The plan's graph and the legend's graph as the map has them now ("" when not shown).
plan() { grep -P "^grafik\t$haupt\tctl0\t" "$karte" | head -1 || true; }
legende() { grep -P "^grafik\t$haupt\tctl14031\t" "$karte" | head -1 || true; }
# The state now, "SCALE AREA-WIDTH LEGEND-WIDTH", logged with its name: the plan's pixels per metre, the
# width of its drawing area (what a window over it may take, as wide as the area) and of the legend's graph
# (0 when none is shown).
zustand() {
  local l b f
  l=$(legende)
  b=0
  [[ -n $l ]] && b=$(cut -f6 <<<"$l")
  f=$(grep -P "^fensterraum\t$haupt\tctl0\t" "$karte" | head -1 | cut -f6)
  melde "$1: Maßstab $(plan | cut -f10) px/m, Zeichenfläche ${f:-?} px breit, Legende ${b} px breit" >&2
  echo "$(plan | cut -f10) ${f:-0} $b"
}
groesser() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }

starte "$position"
reiter "$haupt" System
quittiere_meldungen 3
sleep 1
bild 00-system
read -r m_sys f_sys b_sys <<<"$(zustand System)"

reiter "$haupt" Ergebnisse
quittiere_meldungen 3
sleep 1
bild 01-ergebnisse
read -r m_erg f_erg b_erg <<<"$(zustand Ergebnisse)"
((b_erg > 20)) || falsch "das Farbfeld der Ergebnisse zeigt keine Legende neben sich"

reiter "$haupt" Ausgabe
quittiere_meldungen 3
sleep 1
bild 02-ausgabe
read -r m_aus f_aus b_aus <<<"$(zustand "Ausgabe, Eingabeplan")"
((b_aus == 0)) || falsch "neben dem Eingabeplan der Ausgabe steht eine leere Spalte der Legende (${b_aus} px)"
((f_aus >= f_erg + b_erg)) ||
  falsch "der Eingabeplan der Ausgabe hat nicht die ganze Breite (${f_aus} px, das Ergebnisbild ${f_erg} px und die Legende ${b_erg} px)"
# As large as the same plan in the system chapter, which has no legend.
groesser "$m_aus" "$(awk -v m="$m_sys" 'BEGIN { print m * 0.98 }')" ||
  falsch "der Eingabeplan der Ausgabe ist kleiner als im Kapitel System (${m_aus} gegen ${m_sys} px/m)"

# The load chapter's 2D picture chosen: its display settings open over the plan it will print.
zeile=$(warte "^eintrag	$haupt	ctl14233	[^	]*	[^	]*	[^	]*	[^	]*	2D-Grafik für markierte LF/LK$" 5) ||
  { falsch "kein Eintrag \"2D-Grafik für markierte LF/LK\" im Baum der Ausgabe"; exit 1; }
klicke $(awk -F'\t' '{ printf "%d %d\n", $4 + 10, $5 + $7 / 2 }' <<<"$zeile")
if warte "^fenster	Einstellungen	" 5 >/dev/null; then
  sleep 0.5
  bild 03-belastung-gewaehlt
  read -r m_bel f_bel b_bel <<<"$(zustand "Ausgabe, 2D-Grafik der Belastung gewählt")"
  ((b_bel == 0)) || falsch "neben dem gewählten Bild der Belastung steht eine leere Spalte der Legende (${b_bel} px)"
  ((f_bel >= f_erg + b_erg)) || falsch "das gewählte Bild der Belastung hat nicht die ganze Breite (${f_bel} px)"
  knopf_text Einstellungen OK
  sleep 0.5
else
  falsch "das Häkchen an der 2D-Grafik der Belastung öffnet ihre Einstellungen nicht"
fi

reiter "$haupt" Ergebnisse
quittiere_meldungen 3
sleep 1
bild 04-ergebnisse-wieder
read -r m_zur f_zur b_zur <<<"$(zustand "Ergebnisse, wieder")"
((b_zur > 20)) || falsch "zurück in den Ergebnissen steht die Legende nicht wieder neben dem Bild"
[[ $m_zur == "$m_erg" && $f_zur == "$f_erg" ]] ||
  falsch "zurück in den Ergebnissen ist das Bild anders groß (${m_zur} px/m, ${f_zur} px statt ${m_erg} px/m, ${f_erg} px)"
beende_mit_ok
exit $fehler
