#!/usr/bin/env bash
# Values typed into the grids of the loads, supports and bedding chapters of `kelf edit`, worked with
# the X server's own mouse and keyboard (xdotool on Xvfb, 1280 × 800), on the two-field slab whose load
# 2 is 5 kN/m² in load case 2, given a wall on springs of 2500 kN/m/m (support 2) and a bedding of
# 20000 kN/m³. Per cell: what is typed and whether it is taken. A value emptied (its text deleted,
# Enter) is refused with the record and the column named and the cell keeps its value: a load read as
# 0 nobody typed, or a spring and a ks the grid shows empty while the position keeps the old one. So is
# a formula naming no variable. A decimal comma and a variable of the preamble are taken. Then the plate
# parameters, opened by "ändern": a cover, Poisson's ratio or an angle outside what the position holds
# (or no number) is refused by the dialog's OK with the field named by its label, while the dialog is
# still shown and keeps the typed text; mended, OK closes it. OK saves what the grids and fields show.
#
#   bildschirm_leere_werte.sh KELF POSITION FOLDER
set -euo pipefail
kelf=$1
quelle=$2
ordner=$3
if [[ -z ${KELF_MAUS_INNEN:-} ]]; then
  rm -rf "$ordner"
  mkdir -p "$ordner"
  KELF_MAUS_INNEN=1 exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi
export KELF_CONFIG_HOME="$ordner/konfig"
source "$(dirname "$0")/maus_werkzeug.sh"
position="$ordner/lasten.qxx"
platte="Plattenparameter[^	]*"
cp "$quelle" "$position"
printf '%s\n' "tab 0" "cell 11050 1 0 Variable" "cell 11050 1 1 Nutzlast" "cell 11050 1 2 q" "cell 11050 1 3 3" \
  "tab 4" "cell 14296 1 1 Boden" "cell 14296 1 4 20000" "cell 14296 1 5 1" \
  "tab 3" "dialog CKelfLinienFeder" ok end "cell 14057 2 2 [Feder]" "cell 14057 2 3 2500" ok >"$ordner/vorbereitung.txt"
"$kelf" input "$position" --script "$ordner/vorbereitung.txt" >"$ordner/vorbereitung-aus.txt" 2>&1 ||
  { cat "$ordner/vorbereitung-aus.txt"; falsch "die Position lässt sich nicht vorbereiten"; exit 1; }
# The bedding brings its own combinations: formed now, so that no hint waits when the window opens.
"$kelf" combinations "$position" >>"$ordner/vorbereitung-aus.txt" 2>&1 || { falsch "kelf combinations scheitert"; exit 1; }

# Clicks on the cell and types over it, as the grid starts an edit with the first key; nothing typed:
# a key and BackSpace, the cell's text deleted. Enter ends the edit.
tippe_in() {
  local zeile
  zeile=$(zelle "$haupt" "ctl$1" "$2") || { falsch "keine Zelle $2 in der Tabelle $1"; return 1; }
  klicke_zeile "$zeile"
  if [[ -n $3 ]]; then
    xdotool type --delay 30 "$3"
  else
    xdotool type x
    xdotool key BackSpace
  fi
  xdotool key Return
  sleep 0.8
}

# A field of the plate parameters: clicked, its text selected and typed over (nothing: deleted); a
# text starting with a minus is typed as text, not read as an option of xdotool.
tippe_feld() {
  local zeile
  zeile=$(warte "^feld	$platte	$1	") || { falsch "kein Feld $1 in den Plattenparametern"; return 1; }
  klicke_zeile "$zeile"
  xdotool key ctrl+a BackSpace
  [[ -z $2 ]] || xdotool type --delay 30 -- "$2"
  sleep 0.2
}

starte "$position"

# chapter | grid | cell | typed | refusal (pattern of its box; empty: taken) | the cell afterwards
faelle=(
  "Belastung|14070|2,4||Last 2, Pz \(a\): ein leerer Lastwert wird nicht übernommen|5.00 [kN/m²]"
  "Belastung|14070|2,1||Last 2, LF: ein leerer Lastfall wird nicht übernommen|2"
  "Belastung|14070|2,4|zz*2|zz\*2 lässt sich nicht auswerten|5.00 [kN/m²]"
  "Belastung|14070|2,4|2,5||2.50 [kN/m²]"
  "Belastung|14070|2,4|q*2||6.00 [kN/m²]"
  "Auflager/Balken|14057|2,3||Auflager 2, Wegfeder-Z: eine leere Federsteifigkeit wird nicht übernommen|2.5E+03 kN/m/m"
  "Bettung|14296|1,4||Bettung 1, Bettungsziffer ks: ein leerer Wert wird nicht übernommen|20000.00 [kN/m³]"
  "Bettung|14296|1,4|2,5e4||25000.00 [kN/m³]"
)
kapitel=
for fall in "${faelle[@]}"; do
  IFS='|' read -r k tabelle z getippt abgelehnt danach <<<"$fall"
  [[ $k == "$kapitel" ]] || { reiter "$haupt" "$k"; kapitel=$k; }
  tippe_in "$tabelle" "$z" "$getippt"
  if [[ -n $abgelehnt ]]; then
    if zeile=$(meldung "$abgelehnt" 5); then
      melde "\"$getippt\" in $tabelle $z: $(cut -f8 <<<"$zeile")"
      meldung_ok "$zeile"
      sleep 0.5
    else
      falsch "\"$getippt\" in Zelle $z der Tabelle $tabelle wird ohne Meldung übernommen"
      bild "ohne-meldung-$tabelle-${z/,/-}"
      quittiere_meldungen 1
    fi
  elif zeile=$(warte "^text	kelf	qt_msgbox_label	" 1); then
    falsch "\"$getippt\" in Zelle $z der Tabelle $tabelle abgelehnt: $(cut -f8 <<<"$zeile")"
    quittiere_meldungen 1
  fi
  [[ $(zelltext "$haupt" "ctl$tabelle" "$z") == "$danach" ]] ||
    falsch "Zelle $z der Tabelle $tabelle zeigt nach \"$getippt\" \"$(zelltext "$haupt" "ctl$tabelle" "$z")\" statt \"$danach\""
done
bild 01-bettung

# field | typed | refusal | the value typed after it
reiter "$haupt" System
knopf "$haupt" ctl14156
warte "^fenster	$platte	" 5 >/dev/null || { falsch "\"ändern\" öffnet die Plattenparameter nicht"; exit 1; }
dialogfaelle=(
  "ctl14017|0,6|Querdehnzahl: 0.6 liegt nicht zwischen 0 und 0.5|0,25"
  "ctl14015|-1|Schwerachsabst. oben X d2x: -1 cm liegt nicht zwischen 0 und 100 cm|3"
  "ctl14022|400|Winkel XU: 400 ° liegt nicht zwischen -360 und 360 °|0"
  "ctl14015||Schwerachsabst. oben X d2x: +ist keine Zahl|3,25"
)
for fall in "${dialogfaelle[@]}"; do
  IFS='|' read -r feld getippt abgelehnt richtig <<<"$fall"
  tippe_feld "$feld" "$getippt"
  knopf_text "$platte" OK
  if zeile=$(meldung "$abgelehnt" 5); then
    melde "\"$getippt\" in $feld: $(cut -f8 <<<"$zeile")"
    [[ $feld == ctl14017 ]] && bild 02-querdehnzahl
    meldung_ok "$zeile"
    sleep 0.5
    warte "^feld	$platte	$feld	([^	]*	){4}$getippt$" 3 >/dev/null ||
      falsch "nach der Meldung zu \"$getippt\" ist die Plattenparameter-Eingabe geschlossen oder der Text verloren"
  else
    falsch "\"$getippt\" in $feld: keine Meldung im Dialog Plattenparameter"
    bild "ohne-meldung-$feld"
    quittiere_meldungen 1
    warte "^fenster	$platte	" 1 >/dev/null || { falsch "der Dialog schloss mit \"$getippt\""; break; }
  fi
  tippe_feld "$feld" "$richtig"
done
if warte "^fenster	$platte	" 1 >/dev/null; then
  knopf_text "$platte" OK
  sleep 1
  warte "^fenster	$platte	" 1 >/dev/null && { falsch "die berichtigten Plattenparameter schließen nicht"; bild 03-offen; }
fi

beende_mit_ok
last=$(grep -o '<LastDaten [^>]*LastNummer="2"[^>]*' "$position" || true)
[[ $last == *'LastFallnummer="2"'* ]] || falsch "gespeichert: Lastfall von Last 2 nicht 2 ($last)"
[[ $last == *'Pza="6"'* ]] || falsch "gespeichert: Last 2 nicht 6 kN/m² aus q*2 ($last)"
grep -q 'exp="q\*2"' "$position" || falsch "die Formel q*2 ist nicht gespeichert"
grep -q 'Bettungsziffer="25000"' "$position" || falsch "gespeichert: ks nicht 25000 kN/m³"
grep -qE '<AuflagerDaten AuflagerNummer="2"[^>]* vz="2500"' "$position" || falsch "gespeichert: die Feder von Auflager 2 nicht 2500 kN/m/m"
grep -qE '<Material[^>]* nue="0.25"' "$position" || falsch "gespeichert: die Querdehnzahl nicht 0.25"
grep -qE 'RegionC[ou]x="3.25"' "$position" || falsch "gespeichert: der Achsabstand d2x nicht 3.25 cm"
exit $fehler
