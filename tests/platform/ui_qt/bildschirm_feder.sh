#!/usr/bin/env bash
# The line-spring calculator of the support grid and the 2D plan's CAD export, worked on `kelf edit` from
# outside with the X server's own mouse and keyboard (xdotool on Xvfb, 1280 × 800), as a person works them.
#
#   bildschirm_feder.sh KELF FOLDER PART POSITION
#
# PART "linienfeder" (POSITION: the two-field slab, EC2, one line support): "[Feder]" chosen for the
# support's vertical condition opens "Berechnung lokaler Linienlager"; the rotational spring ticked, the
# wall typed, the next grade chosen: the dialog shows the hand values; a thickness that is no number is
# refused on OK and the dialog stays; the grid takes both stiffnesses, OK saves them, `kelf calc` runs.
# PART "cad" (POSITION: the same slab): "Export nach QX-FOLB" from the plan's context menu without a CAD
# program, with one that is not there and with one that fails: each time a German message that names the
# folder of the files, and the program's name and what went wrong.
set -euo pipefail
kelf=$1
ordner=$2
teil=$3
quelle=$4
source "$(dirname "$0")/maus_werkzeug.sh" "$@"
mkdir -p "$KELF_CONFIG_HOME"
position="$ordner/position.qxx"
cp "$quelle" "$position"

# The text of the map line of a thing (its last field).
text_von() { warte "^(text|feld)	$1	$2	" "${3:-3}" | cut -f8; }
# Waits until the text of the thing matches the pattern; fails with what it shows.
erwarte_text() {  # TITLE NAME PATTERN WHAT
  local i t=""
  for ((i = 0; i < 30; ++i)); do
    t=$(text_von "$1" "$2" 1 || true)
    [[ $t =~ $3 ]] && return 0
    sleep 0.1
  done
  falsch "$4: \"$t\""
}
# A number of the saved position's first support (attribute $1), compared with $2 to a relative 1e-9.
pruefe_feder() {  # ATTRIBUTE EXPECTED WHAT
  local wert
  wert=$(grep -o "<AuflagerDaten [^>]*" "$position" | head -1 | grep -o " $1=\"[^\"]*\"" | cut -d'"' -f2)
  awk -v w="${wert:-nan}" -v s="$2" 'BEGIN { d = w - s; if (d < 0) d = -d; exit !(w != "nan" && d <= 1e-9 * s) }' ||
    falsch "$3: gespeichert $1=\"$wert\", von Hand $2"
  melde "$1 = $wert (von Hand $2)"
}

if [[ $teil == linienfeder ]]; then
  dialog="Berechnung lokaler Linienlager"
  starte "$position"
  reiter "$haupt" "Auflager/Balken"
  # "[Feder]" in the vertical condition of support 1 (a line support): a click opens the list, a click on
  # its third entry chooses it.
  zeile=$(warte "^zelle	$haupt	ctl14057(	[^	]*){4}	1,2	" 3) || { falsch "keine Zelle Wegfeder-Z"; exit 1; }
  klicke_zeile "$zeile"
  liste=$(warte "^fenster		" 3) || { falsch "die Liste der Bedingungen öffnet sich nicht"; exit 1; }
  klicke $(awk -F'\t' '{ printf "%d %d\n", $3 + $5 / 2, $4 + $6 * 5 / 6 }' <<<"$liste")
  warte "^fenster	$dialog	" 5 >/dev/null || { falsch "\"[Feder]\" öffnet den Dialog nicht"; bild 01-feder; exit 1; }
  sleep 0.5
  bild 01-dialog-wegfeder
  # EC2, the third grade of the list (C20/25, Ecm = 30 000 N/mm², E = 30 000 000 kN/m²), h 3.00 m, d 20 cm:
  # kv = E·d/h = 30 000 000 · 0.20 / 3.00 = 2 000 000 kN/m/m.
  erwarte_text "$dialog" ctl14091 "^Wegfeder-Z = 2E\+06 \[kN/m/m\]$" "Wegfeder-Z mit den Vorgaben"
  # Without the rotational spring the restraints do not count: neither field nor label shows.
  if grep -q -E "^(text|feld)	$dialog	[^	]*(	[^	]*){4}	Einspannung" "$karte" ||
    grep -q -E "^feld	$dialog	ctl1408[3-6]	" "$karte"; then
    falsch "ohne Drehfeder zeigt der Dialog eine Einspannung: $(grep -E "^(text|feld)	$dialog	" "$karte" | grep -E 'Einspannung|ctl1408[3-6]' | cut -f3,8 | tr '\n\t' '; ')"
  fi
  knopf "$dialog" ctl14077
  # Both walls h 3.00 m, d 20 cm, restraint 100 %:
  # kr = 2 · E·d³·(3 + 1)/(12·h) = 2 · 30 000 000 · 0.008 · 4 / 36 = 53 333 kNm/rad/m.
  erwarte_text "$dialog" ctl14092 "^Drehfeder-Z = 5\.3E\+04 \[kNm/rad/m\]$" "Drehfeder mit den Vorgaben"
  bild 02-dialog-drehfeder
  # The wall below: h 2,75 m (a German comma), d 24 cm, restraint 50 %; each field left by a click into the
  # next one.
  tippe "$dialog" ctl14081 "2,75"
  tippe "$dialog" ctl14082 "24"
  tippe "$dialog" ctl14083 "50"
  tippe "$dialog" ctl14081 "2,75"
  # kv = 30 000 000 · 0.24 / 2.75 = 2 618 182; kr = 30 000 000 · (0.24³ · 3.5 / (12 · 2.75) + 0.2³ · 4 / 36)
  #    = 30 000 000 · (0.0014662 + 0.00088889) = 70 653 kNm/rad/m.
  erwarte_text "$dialog" ctl14091 "^Wegfeder-Z = 2\.6E\+06 \[kN/m/m\]$" "Wegfeder-Z der Wand 2,75 m / 24 cm"
  erwarte_text "$dialog" ctl14092 "^Drehfeder-Z = 7\.1E\+04 \[kNm/rad/m\]$" "Drehfeder der Wand mit 50 %"
  # The next grade by the keyboard on the grade list (before h in the tab order): C25/30, Ecm = 31 000 N/mm².
  # kv = 31 000 000 · 0.24 / 2.75 = 2 705 455; kr = 70 653 · 31 / 30 = 73 007.
  xdotool key shift+Tab
  sleep 0.2
  xdotool key Down
  sleep 0.5
  erwarte_text "$dialog" ctl14091 "^Wegfeder-Z = 2\.7E\+06 \[kN/m/m\]$" "Wegfeder-Z mit C25/30"
  erwarte_text "$dialog" ctl14092 "^Drehfeder-Z = 7\.3E\+04 \[kNm/rad/m\]$" "Drehfeder mit C25/30"
  # A thickness above that is no number: OK refuses it with a message and the dialog stays.
  tippe "$dialog" ctl14085 "2O"
  knopf "$dialog" ctl1
  if zeile=$(meldung "keine Zahl" 3); then
    melde "Meldung: $(cut -f8 <<<"$zeile")"
    grep -q "d oben" <<<"$zeile" || falsch "die Meldung nennt das Feld nicht: $(cut -f8 <<<"$zeile")"
    bild 03-keine-zahl
    meldung_ok "$zeile"
    sleep 0.5
    warte "^fenster	$dialog	" 2 >/dev/null || falsch "der Dialog schloss sich nach der Meldung"
  else
    falsch "OK nimmt eine Dicke \"2O\", die keine Zahl ist, ohne Meldung"
    bild 03-keine-zahl
  fi
  if warte "^fenster	$dialog	" 1 >/dev/null; then
    tippe "$dialog" ctl14085 "20"
    knopf "$dialog" ctl1
  fi
  sleep 0.5
  warte "^fenster	$dialog	" 1 >/dev/null && falsch "OK schließt den Dialog nicht"
  bild 04-tabelle
  # The grid takes both springs.
  for erwartet in "1,2	\[Feder\]" "1,3	2\.7E\+06 kN/m/m" "1,4	\[Feder\]" "1,5	7\.3E\+04 kNm/rad/m"; do
    warte "^zelle	$haupt	ctl14057(	[^	]*){4}	$erwartet$" 3 >/dev/null ||
      falsch "die Tabelle zeigt nicht \"$erwartet\": $(grep -E "^zelle	$haupt	ctl14057(	[^	]*){4}	${erwartet%%	*}	" "$karte" | cut -f9)"
  done
  beende_mit_ok
  # Saved with their full values, as by hand (see above).
  pruefe_feder vz 2705454.5454545454 "Wegfeder"
  pruefe_feder rx 73007.191919191919 "Drehfeder"
  if ! "$kelf" calc "$position" >"$ordner/calc.txt" 2>&1; then
    falsch "kelf calc auf der gespeicherten Position: $(tail -3 "$ordner/calc.txt")"
  fi
  exit $fehler
fi

if [[ $teil == cad ]]; then
  # The CAD program as the engineer sets it: the user hive of the settings, read at every export.
  setze_programm() {
    cat >"$KELF_CONFIG_HOME/registry-user.xml" <<EOF
<?xml version="1.0"?>
<registry>
  <key name="software"><key name="Vomo"><key name="Morv2005"><key name="QX-KELF"><key name="Einstellungen">
    <text name="CADProgramm" value="$1" />
  </key></key></key></key></key>
</registry>
EOF
  }
  # The plan's context menu, right-clicked below the slab, and its first entry "Export nach QX-FOLB".
  exportiere() {
    local menue
    xdotool mousemove $(pixel 5 -1.5)
    sleep 0.2
    xdotool click 3
    menue=$(warte "^fenster		" 3) || { falsch "kein Kontextmenü"; return 1; }
    klicke $(awk -F'\t' '{ printf "%d %d\n", $3 + $5 / 3, $4 + 11 }' <<<"$menue")
  }
  # The message of an export, which must match each pattern; its box answered.
  pruefe_meldung() {  # WHAT PATTERN...
    local was=$1 zeile muster
    shift
    if ! zeile=$(meldung "CAD-Programm" 10); then
      falsch "$was: keine Meldung"
      bild "cad-$was"
      return 0
    fi
    letzte=$(cut -f8 <<<"$zeile")
    melde "$was: $letzte"
    for muster in "$@"; do grep -q -E -- "$muster" <<<"$zeile" || falsch "$was: die Meldung sagt nicht \"$muster\""; done
    bild "cad-$was"
    meldung_ok "$zeile"
    sleep 0.5
  }
  letzte=""
  setze_programm ""
  starte "$position"
  # No program set: the files stay, the message names their folder and where the program is set.
  exportiere
  pruefe_meldung ohne "Kein CAD-Programm eingestellt" "liegen im Ordner" "CADProgramm" "QX-KELF"
  cad_ordner=$(grep -o -E "/[^ ]*kelf-cad-[^ ]*" <<<"$letzte" | head -1 || true)
  [[ -n $cad_ordner && -s $cad_ordner/KelfExport.xml ]] ||
    falsch "ohne CAD-Programm liegt keine KelfExport.xml im genannten Ordner \"$cad_ordner\""
  # A program that is not there: said in German with its name.
  setze_programm "$ordner/fehlt/fenmo"
  exportiere
  pruefe_meldung fehlt "fehlt/fenmo" "nicht gefunden" "liegen im Ordner"
  # A program that takes the files and fails (exit code 1): said, not silence.
  cat >"$ordner/cad.sh" <<EOF
#!/bin/sh
printf '%s\n' "\$@" >"$ordner/argumente.txt"
cp "\$2" "$ordner/erhalten.xml"
exit 1
EOF
  chmod +x "$ordner/cad.sh"
  setze_programm "$ordner/cad.sh"
  exportiere
  pruefe_meldung scheitert "cad\.sh" "Fehlercode 1" "liegen im Ordner"
  [[ -s $ordner/erhalten.xml ]] && grep -q "<?xml" "$ordner/erhalten.xml" ||
    falsch "das CAD-Programm bekam keine Zeichnung"
  [[ $(sed -n 1p "$ordner/argumente.txt" 2>/dev/null) == kelf_export.lsp ]] ||
    falsch "das CAD-Programm bekam das Skript nicht als erstes Argument: $(tr '\n' ' ' <"$ordner/argumente.txt" 2>/dev/null)"
  setze_programm ""
  beende_mit_ok
  exit $fehler
fi

echo "unbekannter Teil $teil" >&2
exit 2
