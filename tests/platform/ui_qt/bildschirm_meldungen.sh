#!/usr/bin/env bash
# What the screen tells where a request cannot be done as asked, and the pictures that follow the input,
# worked on `kelf edit` from outside with the X server's own mouse and keyboard (xdotool on Xvfb,
# 1280 × 800), as a person works it.
#
#   bildschirm_meldungen.sh KELF FOLDER PART [POSITION]
#
# PART "durchstanz" (POSITION: the bundled example): its punching point's one combination clicked off in
# the list, the check of all points: the point's result names the list its loads come from and what to
# choose there; the combination clicked on again, the check gives the point its result.
# PART "dxf" (POSITION: the bundled example): "DWG/DFX Import" opens its file dialog in the position's
# folder; for the drawing chosen there (an architect's plan in millimetres without a unit in its header)
# the dialog "DXF-Import" lists its layers, all ticked, and assumes m; a layer whose name the plan writes
# in two cases ("Moebel" and "MOEBEL") is one layer, listed once with the entities of both. The furniture
# layer unticked by a click on its box and "mm" clicked, the walls alone (of both spellings) are drawn
# under the slab in their colour (red), in metres, and saved with it; the button asks about the
# background then, and "Nein" removes it.
# PART "bettung" (POSITION: the raft): combinations formed and calculated, the soil pressure's extremum
# over the combinations picked in the results chapter; the bedding chapter's rule switched to
# "STR/GEO 1": back in the results the picture shows the soil pressure of the new combinations.
# PART "ausgabe_neu": a new position, not saved yet, with a plate drawn: "Ausgabedokument erstellen"
# and the preview's "Neu berechnen", "bearbeiten" and "drucken" say that the position is saved first and
# how; OK then saves the plate.
set -euo pipefail
kelf=$1
ordner=$2
teil=$3
quelle=${4:-}
source "$(dirname "$0")/maus_werkzeug.sh" "$@"

if [[ $teil == ausgabe_neu ]]; then
  position="$ordner/neu.qxx"
  starte "$position"
  # A plate by the rectangle tool, 8 × 5 m: the input the messages must not lose.
  knopf "$haupt" werkzeug44009
  warte "^fenster	Rechteck eingeben	" 5 >/dev/null || falsch "der Rechteck-Dialog kam nicht"
  tippe "Rechteck eingeben" ctl14136 8
  tippe "Rechteck eingeben" ctl14135 5
  knopf "Rechteck eingeben" ctl1
  sleep 0.5
  klicke_bild 0 0
  bestaetige_falls "Plattenparameter[^	]*"
  sleep 0.5
  reiter "$haupt" Ausgabe
  # Entering the chapter calculates; a plate without supports is refused with boxes of their own.
  quittiere_meldungen 3
  knopf_text "$haupt" "Ausgabedokument erstellen"
  if zeile=$(meldung "noch nicht gespeichert"); then
    melde "Meldung: $(cut -f8 <<<"$zeile")"
    grep -q "OK" <<<"$zeile" || falsch "die Meldung sagt nicht, wie die Position gespeichert wird"
    bild 01-ausgabe-neu
    meldung_ok "$zeile"
  else
    falsch "\"Ausgabedokument erstellen\" sagt bei einer neuen Position nicht, was zu tun ist"
    bild 01-ausgabe-neu
  fi
  # The preview's report page says the same on "Neu berechnen".
  reiter "$haupt" "Vorschau Ausgabe"
  knopf_text "$haupt" "Neu berechnen"
  sleep 1
  if zeile=$(meldung "noch nicht gespeichert" 5); then
    melde "Vorschau: $(cut -f8 <<<"$zeile")"
  else
    falsch "die Ausgabe-Vorschau sagt bei einer neuen Position nicht, was zu tun ist"
  fi
  bild 02-vorschau-neu
  # Its buttons that hand the report on say the same, not that a file of no name fails to open.
  for id in 11051 11052; do
    knopf "$haupt" ctl$id
    if zeile=$(meldung "noch nicht gespeichert" 5); then
      meldung_ok "$zeile"
    else
      falsch "der Knopf $id der Ausgabe-Vorschau sagt bei einer neuen Position nicht, was zu tun ist"
      bild 03-vorschau-knopf-$id
      quittiere_meldungen 2
    fi
  done
  beende_mit_ok
  if [[ -s $position ]]; then
    grep -q '<Region [^>]*RegionsNummer="1"' "$position" || falsch "die gezeichnete Platte fehlt in $position"
  else
    falsch "OK hat $position nicht geschrieben"
  fi
  exit $fehler
fi

if [[ $teil == durchstanz ]]; then
  # The bundled example's punching point, its one combination clicked off in the list: no loads.
  position="$ordner/durchstanz.qxx"
  cp "$quelle" "$position"
  starte "$position"
  reiter "$haupt" Durchstanzen
  quittiere_meldungen 2
  extremum="^eintrag	$haupt	ctl14309(	[^	]*){4}	Lastkollektiv Extremum$"
  zeile=$(warte "$extremum" 3) && klicke_zeile "$zeile" || falsch "die Liste zeigt \"Lastkollektiv Extremum\" nicht"
  bild 01-durchstanz-ohne-last
  knopf_text "$haupt" "Durchstanznachweis für alle Punkte führen"
  quittiere_meldungen 2
  bild 02-durchstanz-gefuehrt
  # The point's result, by its button "anzeigen".
  if zeile=$(warte "^zelle	$haupt	[^	]*(	[^	]*){4}	1,[0-9]+	anzeigen$" 3); then
    klicke_zeile "$zeile"
    if zeile=$(warte "^(text|feld)	Durchstanznachweis für Punkt Nr. 7	.*Keine Lasten vorhanden" 5); then
      text=$(cut -f8- <<<"$zeile")
      melde "Ergebnis: $text"
      grep -q "Mehrfachauswahl durch Mausklick" <<<"$text" || falsch "das Ergebnis nennt die Liste der Lastkollektive nicht"
      grep -q "Lastkollektiv Extremum" <<<"$text" || falsch "das Ergebnis sagt nicht, was zu wählen ist"
    else
      falsch "das Ergebnis des Punktes 7 sagt nicht \"Keine Lasten vorhanden\""
    fi
    bild 03-durchstanz-ergebnis
    knopf "Durchstanznachweis für Punkt Nr. 7" ctl1 || knopf "Durchstanznachweis für Punkt Nr. 7" ctl2
  else
    falsch "kein Knopf \"anzeigen\" für Punkt 7"
  fi
  # The list the text names gives the point its loads: its first entry clicked, the check run again.
  if zeile=$(warte "$extremum" 3); then
    klicke_zeile "$zeile"
    knopf_text "$haupt" "Durchstanznachweis für alle Punkte führen"
    quittiere_meldungen 2
    zeile=$(warte "^zelle	$haupt	[^	]*(	[^	]*){4}	1,[0-9]+	anzeigen$" 3) && klicke_zeile "$zeile"
    if zeile=$(warte "^(text|feld)	Durchstanznachweis für Punkt Nr. 7	" 5); then
      melde "Ergebnis danach: $(cut -f8- <<<"$zeile" | cut -c1-160)"
      grep -q "Keine Lasten vorhanden" <<<"$zeile" && falsch "mit gewähltem Lastkollektiv hat der Punkt noch keine Lasten"
      grep -q "Ved" <<<"$zeile" || falsch "mit gewähltem Lastkollektiv wurde der Punkt nicht nachgewiesen"
    else
      falsch "das Ergebnis des Punktes 7 kam nicht"
    fi
    bild 04-durchstanz-mit-last
  else
    falsch "die Liste der Lastkollektive zeigt \"Lastkollektiv Extremum\" nicht"
  fi
  exit $fehler
fi

# The pixels of the plan of the drawing's red, counted on a grab of the screen.
rote_pixel() {
  local g
  g=$(grafik | awk -F'\t' '{ printf "%dx%d+%d+%d", $6, $7, $4, $5 }')
  import -window root "$ordner/rot.png" 2>/dev/null
  convert "$ordner/rot.png" -crop "$g" +repage -fuzz 20% -fill white +opaque "#FF0000" -fill black -opaque "#FF0000" \
    -format "%[fx:round((1-mean)*w*h)]" info:
}

if [[ $teil == dxf ]]; then
  braucht import imagemagick
  braucht convert imagemagick
  position="$ordner/dxf.qxx"
  cp "$quelle" "$position"
  # A drawing beside the position, in mm: the walls a closed outline of 7000 × 5000 mm around the slab and
  # an inner wall at x = 3000 mm on "WAENDE", a table on "Moebel" and a chair on "MOEBEL".
  printf '0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n8\nWaende\n62\n1\n90\n4\n70\n1\n10\n-500\n20\n-500\n10\n6500\n20\n-500\n10\n6500\n20\n4500\n10\n-500\n20\n4500\n0\nLINE\n8\nWAENDE\n62\n1\n10\n3000\n20\n-500\n11\n3000\n21\n4500\n0\nLINE\n8\nMoebel\n62\n3\n10\n1000\n20\n1000\n11\n2000\n21\n1500\n0\nLINE\n8\nMOEBEL\n62\n3\n10\n1000\n20\n2000\n11\n1500\n21\n2500\n0\nENDSEC\n0\nEOF\n' >"$ordner/grundriss.dxf"
  starte "$position"
  reiter "$haupt" System
  quittiere_meldungen 2
  rot_vorher=$(rote_pixel)
  knopf_text "$haupt" "DWG/DFX Import"
  warte "^fenster	Öffnen	" 5 >/dev/null || { falsch "der Dateidialog kam nicht"; exit 1; }
  # The dialog opens in the position's folder: the drawing is listed there and chosen by a double click.
  # The dialog opens in the position's folder: the drawing's name alone chooses it.
  tippe "Öffnen" fileNameEdit "grundriss.dxf"
  bild 01-dxf-dialog
  xdotool key Return
  # The import dialog: the layers with their counts, all ticked, and the unit it assumed.
  warte "^fenster	DXF-Import	" 10 >/dev/null || { falsch "der Dialog DXF-Import kam nicht"; bild 02-dxf-kein-dialog; exit 1; }
  sleep 0.5
  grep -q -E "^text	DXF-Import	[^	]*(	[^	]*){4}	Die Zeichnung gibt keine Einheit an; angenommen: m\.$" "$karte" ||
    falsch "der Dialog sagt nicht, welche Einheit er annimmt"
  zeile=$(warte "^eintrag	DXF-Import	[^	]*(	[^	]*){4}	Moebel  \(2 Objekte\)$" 3) ||
    { falsch "der Dialog listet die Ebene Moebel nicht einmal mit den Objekten beider Schreibweisen"
      grep "^eintrag	DXF-Import" "$karte" | cut -f8 | while read -r e; do melde "  Eintrag: $e"; done
      bild 02-dxf-ebenen-falsch; exit 1; }
  warte "^eintrag	DXF-Import	[^	]*(	[^	]*){4}	Waende  \(2 Objekte\)$" 3 >/dev/null ||
    falsch "der Dialog listet die Ebene Waende nicht einmal mit den Objekten beider Schreibweisen"
  eintraege=$(grep -c "^eintrag	DXF-Import	" "$karte" || true)
  [[ $eintraege == 2 ]] || falsch "der Dialog listet $eintraege Ebenen statt 2"
  # The furniture's box lies at the left end of its entry.
  klicke $(awk -F'\t' '{ printf "%d %d\n", $4 + 10, $5 + $7 / 2 }' <<<"$zeile")
  knopf_text "DXF-Import" "mm"
  sleep 0.3
  lage=$(warte "^text	DXF-Import	[^	]*(	[^	]*){4}	Die angekreuzten Ebenen" 3 | cut -f8-)
  melde "Lage: $lage"
  [[ $lage == *"x = -0.50 bis 6.50 m, y = -0.50 bis 4.50 m."* ]] ||
    falsch "der Dialog zeigt die Lage der Wände in m nicht"
  bild 02-dxf-ebenen
  knopf_text "DXF-Import" OK
  zeile=$(meldung "Objekte übernommen" 5) && meldung_ok "$zeile" || falsch "der Import meldete nichts"
  sleep 0.5
  bild 02-dxf-plan
  # Shown in the plan, in the drawing's red (colour index 1).
  rot=$(rote_pixel)
  melde "rote Pixel im Plan: $rot_vorher vor, $rot nach dem Import"
  [[ -n $rot && $rot -gt $((rot_vorher + 200)) ]] || falsch "der Plan zeigt den Hintergrund nicht in seiner Farbe"
  beende_mit_ok
  linien=$(grep -c '<DXFLinie ' "$position" || true)
  [[ $linien == 5 ]] || falsch "die Position hält $linien statt 5 Hintergrundlinien (die Möbel abgewählt)"
  # The walls' corners in m: -500 mm = -0.5 m, 6500 mm = 6.5 m, 4500 mm = 4.5 m; the inner wall at 3 m.
  punkte=$(grep -o '<DXFPunkt [^>]*' "$position" | sed -E 's/.*XKoord="([^"]*)".*YKoord="([^"]*)".*/\1 \2/' | tr '\n' ';')
  melde "Hintergrundpunkte: $punkte"
  [[ $punkte == "-0.5 -0.5;6.5 -0.5;6.5 4.5;-0.5 4.5;3 -0.5;3 4.5;" ]] ||
    falsch "die Hintergrundpunkte sind nicht die Wände beider Schreibweisen in m"
  # Removed: the button asks what to do with the background there, "Nein" removes it.
  starte "$position"
  reiter "$haupt" System
  quittiere_meldungen 2
  knopf_text "$haupt" "DWG/DFX Import"
  if zeile=$(meldung "Hintergrund entfernen" 5); then
    bild 03-dxf-frage
    knopf_text "$(cut -f2 <<<"$zeile")" "&?Nein"
  else
    falsch "der Import fragt nicht nach dem vorhandenen Hintergrund"
  fi
  sleep 0.5
  bild 04-dxf-entfernt
  beende_mit_ok
  linien=$(grep -c '<DXFLinie ' "$position" || true)
  [[ $linien == 0 ]] || falsch "der Hintergrund blieb ($linien Linien)"
  exit $fehler
fi

if [[ $teil == bettung ]]; then
  position="$ordner/bettung.qxx"
  cp "$quelle" "$position"
  "$kelf" combinations "$position" >"$ordner/vorbereitung.txt" 2>&1 || falsch "kelf combinations lief nicht"
  # Exit 3: the temperature case alone is invalid on tension-free bedding.
  "$kelf" calc "$position" >>"$ordner/vorbereitung.txt" 2>&1 && rc=0 || rc=$?
  [[ $rc == 3 ]] || falsch "kelf calc endete mit $rc"
  starte "$position"
  reiter "$haupt" Ergebnisse
  quittiere_meldungen 3
  # The soil pressure, then the extremum over the combinations (the folder opened by a double click).
  zeile=$(warte "^eintrag	$haupt	ctl14154(	[^	]*){4}	Bettung$" 3) && doppelklicke_zeile "$zeile"
  zeile=$(warte "^eintrag	$haupt	ctl14154(	[^	]*){4}	Bodenspannung" 3) && klicke_zeile "$zeile" ||
    falsch "kein Eintrag Bodenspannung"
  zeile=$(warte "^eintrag	$haupt	ctl14152(	[^	]*){4}	Lastkollektive *$" 3) && doppelklicke_zeile "$zeile"
  zeile=$(grep -E "^eintrag	$haupt	ctl14152	" "$karte" | awk -F'\t' '/Lastkollektive/ { f = 1; next } f && $8 ~ /Extremum/ { print; exit }')
  [[ -n $zeile ]] && klicke_zeile "$zeile" || falsch "kein Eintrag Extremum der Lastkollektive"
  sleep 1
  vorher=$(warte "^text	$haupt	[^	]*(	[^	]*){4}	Max=" 3 | cut -f8)
  melde "vorher (GZ 2): $vorher"
  bild 01-boden-gz2
  reiter "$haupt" Bettung
  knopf_text "$haupt" "STR/GEO 1"
  reiter "$haupt" Ergebnisse
  quittiere_meldungen 5
  sleep 1
  nachher=$(warte "^text	$haupt	[^	]*(	[^	]*){4}	Max=" 3 | cut -f8)
  melde "nachher (STR/GEO 1): $nachher"
  bild 02-boden-str
  # The design combinations carry the partial factors (1.35 G + 1.5 Q and kin) the characteristic ones
  # of the serviceability check do not: the largest pressure grows.
  awk -v a="${vorher#Max= }" -v b="${nachher#Max= }" 'BEGIN { exit !(b + 0 > 1.2 * a) }' ||
    falsch "die Bodenspannung folgt der Regel STR/GEO 1 nicht ($vorher -> $nachher)"
  beende_mit_ok
  exit $fehler
fi

falsch "unbekannter Teil $teil"
exit $fehler
