#!/usr/bin/env bash
# Input of points, supports and line splits on `kelf edit`, worked from outside with the X server's own
# mouse and keyboard (xdotool on Xvfb, 1280 × 800), as a person works it.
#
#   bildschirm_eingabe.sh KELF FOLDER PART POSITION
#
# PART "punkt_auf_linie" (POSITION: the two-field slab 10 × 5 m, its fields parted by the line x = 5 m):
# point 7 typed at (5, 2.5) on that line, a column typed onto it: entering the results calculates without
# a box, the column a node of both fields; `kelf calc` calculates the saved position. Opened again, point 8
# typed at (12, 2.5) beside the slab and kept ("Nein" to deleting it), a column on it: the calculation
# refuses it in one box that names the point and promises no results, and `kelf calc` exits 1 naming it.
# PART "teilen" (POSITION: the same slab): "Linie teilen" on the bottom edge shows the line's coordinates
# and length in m and the unit m beside the distance and beside the coordinates, each whole and clear of
# its field and of the sketch.
set -euo pipefail
kelf=$1
ordner=$2
teil=$3
quelle=$4
source "$(dirname "$0")/maus_werkzeug.sh" "$@"
mkdir -p "$KELF_CONFIG_HOME"
position="$ordner/position.qxx"
cp "$quelle" "$position"

# Every message box that shows within $1 seconds, its texts one a line in $boxen: a message answered by
# OK, a question by "Nein" (which keeps the input; the question is not counted).
boxen="$ordner/boxen.txt"
sammle_meldungen() {
  local zeile titel i
  : >"$boxen"
  while zeile=$(warte "^text	[^	]*	qt_msgbox_label	" "${1:-3}"); do
    titel=$(cut -f2 <<<"$zeile")
    # The box's buttons reach the map a moment after its text.
    warte "^knopf	$titel	" 3 >/dev/null || true
    sleep 0.3
    bild "meldung-$(date +%s%N)"
    if grep -q -P "^knopf\t\Q$titel\E\t[^\t]*(\t[^\t]*){4}\t1\t[01]\t&?Nein$" "$karte"; then
      melde "Frage: $(cut -f8 <<<"$zeile") -> Nein"
      klicke_zeile "$(grep -m1 -P "^knopf\t\Q$titel\E\t[^\t]*(\t[^\t]*){4}\t1\t[01]\t&?Nein$" "$karte")"
    else
      cut -f8 <<<"$zeile" >>"$boxen"
      melde "Meldung: $(cut -f8 <<<"$zeile")"
      klicke_zeile "$(grep -m1 -P "^knopf\t\Q$titel\E\t[^\t]*(\t[^\t]*){4}\t1\t[01]\t&?OK$" "$karte")"
    fi
    # On a loaded machine the answered box stays in the map a while: read again, it counted twice (a
    # question as a message once its buttons had gone). The next box is looked for once it has left.
    for ((i = 0; i < 30; ++i)); do
      grep -qxF -- "$zeile" "$karte" || break
      sleep 0.1
    done
    sleep 0.5
  done
  return 0
}
# A point typed into the entry row of the points table (row $1), its number and coordinates.
neuer_punkt() {
  tippe_zelle "$haupt" ctl14032 "$1,0" "$2"
  tippe_zelle "$haupt" ctl14032 "$1,1" "$3"
  tippe_zelle "$haupt" ctl14032 "$1,2" "$4"
}

if [[ $teil == punkt_auf_linie ]]; then
  starte "$position"
  reiter "$haupt" System
  haken "$haupt" ctl14249
  sleep 0.5
  neuer_punkt 7 7 5 2,5
  sleep 0.5
  bild 01-punkte
  for z in 7,1:"5.00 [m]" 7,2:"2.50 [m]"; do
    t=$(zelltext "$haupt" ctl14032 "${z%%:*}")
    [[ $t == "${z#*:}" ]] || falsch "Punkt ${z%%:*}: \"$t\" statt \"${z#*:}\""
  done
  # The column: a point support on point 7, typed into the list of the supports table's entry row.
  reiter "$haupt" "Auflager/Balken"
  tippe_zelle "$haupt" ctl14057 2,8 7
  sammle_meldungen 2
  [[ -s $boxen ]] && falsch "die Stütze auf Punkt 7 wurde mit einer Meldung beantwortet"
  [[ $(grep -m1 -P "^zelle\t$haupt\tctl14057\t([^\t]*\t){4}2,1\t" "$karte" | cut -f9) == Punktlagerung ]] ||
    falsch "keine Punktlagerung in Zeile 2 der Auflagertabelle"
  bild 02-stuetze
  # The results chapter calculates.
  reiter "$haupt" Ergebnisse
  sammle_meldungen 8
  [[ -s $boxen ]] && falsch "die Berechnung mit der Stütze auf der Linie zwischen den Feldern meldete: $(tr '\n' ' ' <"$boxen")"
  warte "^text	$haupt	ctl0	([^	]*	){4}Max= " 60 >/dev/null || falsch "die Ergebnisse zeigen keine Extremwerte"
  bild 03-ergebnisse
  beende_mit_ok
  if [[ -s $position ]]; then
    grep -q '<AuflagerDaten [^>]*AuflagerTyp="1"[^>]*Liste="7"' "$position" || falsch "die Stütze auf Punkt 7 fehlt in der Position"
    ausgabe=$("$kelf" calc "$position" 2>&1) && rc=0 || rc=$?
    melde "kelf calc: $rc $(grep -m1 Status <<<"$ausgabe")"
    [[ $rc == 0 ]] && grep -q "Status: *berechnet (0)" <<<"$ausgabe" ||
      falsch "kelf calc rechnet die Stütze auf der Linie nicht: $rc $ausgabe"
  else
    falsch "OK hat $position nicht geschrieben"
    exit 1
  fi

  # A column beside the slab: refused in one box, that names the point and says nothing of results
  # that may not exist.
  starte "$position"
  reiter "$haupt" System
  haken "$haupt" ctl14249
  sleep 0.5
  neuer_punkt 8 8 12 2,5
  reiter "$haupt" "Auflager/Balken"
  sammle_meldungen 2
  tippe_zelle "$haupt" ctl14057 3,8 8
  sammle_meldungen 2
  reiter "$haupt" Ergebnisse
  sammle_meldungen 8
  anzahl=$(grep -c . "$boxen" || true)
  [[ $anzahl == 1 ]] || falsch "$anzahl Meldungen statt einer zur Stütze neben der Platte: $(tr '\n' '|' <"$boxen")"
  grep -q "Punkt 8" "$boxen" || falsch "die Meldung nennt den Punkt 8 nicht"
  grep -q "bisherigen Ergebnisse" "$boxen" && falsch "die Meldung verspricht bisherige Ergebnisse"
  beende_mit_ok
  ausgabe=$("$kelf" calc "$position" 2>&1) && rc=0 || rc=$?
  melde "kelf calc: $rc $(grep -m1 'Punkt 8' <<<"$ausgabe" || true)"
  [[ $rc == 1 ]] || falsch "kelf calc endete mit $rc statt 1 bei der Stütze neben der Platte"
  grep -q "Punkt 8 liegt auf keinem FE-Knoten" <<<"$ausgabe" || falsch "kelf calc nennt den Punkt 8 nicht: $ausgabe"
fi

if [[ $teil == teilen ]]; then
  dialog="Linie teilen"
  starte "$position"
  # Two single clicks on the bottom edge of the left field (line 1, from (0, 0) to (5, 0)).
  knopf "$haupt" werkzeug44018
  klicke_bild 2 0
  klicke_bild 2 0
  warte "^fenster	$dialog	" 5 >/dev/null || { falsch "zwei Klicks auf die Linie öffneten \"$dialog\" nicht"; bild 01-teilen; exit 1; }
  sleep 0.5
  bild 01-abstand
  # The thing of that name in the dialog: its map line.
  ding() { grep -m1 -P "^(text|feld|bild)\t$dialog\t$1\t" "$karte" || true; }
  for z in ctl14215:"Startpunkt X-Koord. = 0.00 m" ctl14217:"Endpunkt X-Koord. = 5.00 m" \
    ctl14219:"Linienlänge = 5.00 m"; do
    t=$(ding "${z%%:*}" | cut -f8)
    [[ $t == "${z#*:}" ]] || falsch "${z%%:*}: \"$t\" statt \"${z#*:}\""
  done
  # A unit: shown, whole (its box holds its text), right of its field and left of the sketch.
  einheit() {  # UNIT-NAME FIELD-NAME
    local e f b
    e=$(ding "$1")
    f=$(ding "$2")
    b=$(grep -m1 -P "^bild\t$dialog\t" "$karte" || true)
    [[ -n $e && $(cut -f8 <<<"$e") == m ]] || { falsch "keine Einheit m neben $2"; return; }
    awk -F'\t' -v f="$f" -v b="$b" '{
      split(f, F, "\t"); split(b, B, "\t")
      if ($4 < F[4] + F[6]) exit 1          # on the field
      if (B[4] != "" && $4 + $6 > B[4]) exit 1  # on the sketch
      if ($6 < 6) exit 1                     # too narrow for its letter
    }' <<<"$e" || falsch "die Einheit neben $2 liegt nicht frei: $(cut -f3-7 <<<"$e") Feld $(cut -f4-7 <<<"$f") Skizze $(cut -f4-7 <<<"$b")"
  }
  einheit ctl14232 ctl14227
  knopf "$dialog" ctl14222
  sleep 0.5
  bild 02-koordinaten
  einheit ctl14233 ctl14229
  einheit ctl14234 ctl14231
  [[ -z $(ding ctl14232) ]] || falsch "die Einheit des Abstands bleibt bei den Koordinaten stehen"
  knopf "$dialog" ctl2
  sleep 0.5
  beende
fi

exit $fehler
