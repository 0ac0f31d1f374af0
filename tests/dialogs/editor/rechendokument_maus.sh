#!/usr/bin/env bash
# The calculation-document editor of `kelf edit` worked from outside with the X server's own mouse and
# keyboard (xdotool on Xvfb, 1280 × 800), as an engineer works it; the saved document shows what it did.
#
#   rechendokument_maus.sh KELF FOLDER PART POSITION
#
# PART "suchen": three formula lines with "a"; "Suchen" finds the first, F3 right after the dialog
# the second and third and then says "Suchtext nicht gefunden!" keeping the third selected (a letter
# typed replaces it); the dialog opened again shows the last text, "Gesamter Text" greys the direction
# and a click on it frees it; "Ersetzen" with "Alle ersetzen" replaces every "a" without a message.
# PART "neurechnen": F5 writes a result longer than the one typed; what is typed next follows the result
# instead of landing inside it.
# PART "formeln": the formula overview marks "a" for export (a click into the cell beside its box) with its
# description and unit; the saved
# value is the variable's own (2.5), not its result rounded as the line prints it ("= 2").
# PART "eingabewerte": q marked as input value in the formula overview, its line "q = 18 = 0.00"; Shift+F5
# with 20 in "Eingabeparameter", then F5: the line shows 20, M = q*l^2/8 = 90.00 (not 81.00).
# PART "sonderzeichen": the toolbar button Ω opens "  Sonderzeichen einfügen"; its alpha lands in the text.
# PART "sonderzeichen_escape": Escape closes "  Sonderzeichen einfügen" right after Ω opened it, and again after a
# click into the dialog beside its characters: the window is gone from the X server, and what is typed next
# lands in the text, with nothing put in by the dialog; then alpha clicked and the position saved with OK.
# PART "tabelle": "Neue Tabelle einfügen" with OK; what is typed next stands in the table's first cell.
# PART "datenbank": Alt+M inside a formula line: concrete C25/30 of EC2, the value columns seen without
# scrolling sideways, fck and Ecm ticked by a click into their cells, epsilon_c2 by Space, OK: the table
# starts on a line of its own (the formula line keeps its result), and a formula over fck calculates; then
# profile HEA 100 with h (a value in mm, one decimal). On screen the long name of epsilon_c2 breaks within
# its column, the row's cells stand in the columns of the others, and what is typed after a click in a
# column lands in that cell.
set -euo pipefail
kelf=$1
ordner=$2
teil=$3
vorlage=$4
source "$(dirname "$0")/../../platform/ui_qt/maus_werkzeug.sh" "$@"
# The saved document's text is read with perl's IO::Compress (the whole perl, not perl-base).
perl -MIO::Uncompress::Inflate -e 1 2>/dev/null ||
  { echo "FEHLER: perl ohne IO::Uncompress::Inflate: das Debian-Paket perl bringt es (scripts/setup installiert es)" >&2; exit 1; }
position="$ordner/rechnung.qxx"
cp "$vorlage" "$position"

# `kelf edit` with the calculation document in place of the variable table, on its editor page.
KELF_SCREEN_MAP="$karte" KELF_OPEN_PROGRAM=true "$kelf" edit "$position" --rechendokument an \
  2>"$ordner/stderr.txt" &
pid=$!
trap beende EXIT
warte "^knopf	$haupt	werkzeug44009	" 30 >/dev/null || { falsch "das Fenster kam nicht"; exit 1; }
sleep 1
reiter "$haupt" "Wemo Vortext"
# The empty text window shows in the map only once it holds text: a click below the lower tool row lands in it.
werkzeug=$(warte "^knopf	$haupt	werkzeug11529	" 5) || { falsch "keine Werkzeugleiste des Rechendokuments"; exit 1; }
text_punkt=$(awk -F'\t' '{ printf "%d %d\n", $4 + 200, $5 + $7 + 150 }' <<<"$werkzeug")
# A message box of the editor shown within $1 seconds.
editor_meldung() { warte "^text	QX-Wemo	qt_msgbox_label	" "$1"; }

# Lines typed as formula text (F9) into the empty document, each ended by Enter unless told.
tippe_formeln() {
  klicke $text_punkt
  xdotool key F9
  local zeile
  for zeile in "$@"; do
    xdotool type --delay 30 "$zeile"
    xdotool key Return
  done
  sleep 0.3
}
# The saved calculation document as RTF (its stored block: 8 bytes of header, then zlib).
dokument() {
  perl -MMIME::Base64 -MIO::Uncompress::Inflate=inflate -e '
    local $/; my $s = <STDIN>;
    $s =~ /<Wemo [^>]*rtfData="([^"]*)"/ or exit 1;
    my $b = substr(decode_base64($1), 8); my $t;
    inflate(\$b => \$t) or exit 1; print $t;' <"$position"
}
# The paragraphs of the saved document as plain text, one a line (control words and groups dropped).
absaetze() {
  dokument | perl -0777 -ne '
    s/\{\\(?:fonttbl|colortbl|\*)[^{}]*(?:\{[^{}]*\}[^{}]*)*\}//g;
    s/\\(?:par|row)\b ?/\n/g; s/\\cell\b ?/|/g; s/\\\x27([0-9a-f]{2})/chr(hex($1))/ge;
    s/\\[a-z]+-?\d* ?//g; s/[{}]//g; s/\r//g; print' | iconv -f CP1252 -t UTF-8
}

if [[ $teil == suchen ]]; then
  tippe_formeln "a = 2.5 [m] = 0.00" "b = a*2 [m] = 0.00" "a*3 = 0.00"
  xdotool key F5
  sleep 1
  knopf "$haupt" werkzeug11539
  warte "^fenster	Suchen	" 5 >/dev/null || { falsch "der Suchen-Dialog kam nicht"; exit 1; }
  tippe Suchen ctl11557 a
  knopf Suchen ctl1
  sleep 0.5
  bild 01-gefunden
  # The first "a" is selected; F3 straight after the dialog goes on to the second and the third.
  for n in 2 3; do
    xdotool key F3
    sleep 0.5
    if editor_meldung 1 >/dev/null; then falsch "F3 fand das ${n}. \"a\" nicht"; fi
  done
  xdotool key F3
  if zeile=$(editor_meldung 3) && [[ $(cut -f8 <<<"$zeile") == "Suchtext nicht gefunden!" ]]; then
    bild 02-nicht-gefunden
    meldung_ok "$zeile"
    sleep 0.5
    # The selection stays on the third "a": a letter typed replaces it.
    xdotool type Z
  else
    falsch "F3 nach dem letzten Treffer meldet \"Suchtext nicht gefunden!\" nicht (F3 kam nicht an)"
  fi
  sleep 0.3
  knopf "$haupt" werkzeug11539
  feld=$(warte "^feld	Suchen	ctl11557	" 5) || { falsch "der Suchen-Dialog kam nicht wieder"; exit 1; }
  [[ $(cut -f8 <<<"$feld") == a ]] || falsch "der Suchen-Dialog zeigt den letzten Suchtext nicht: $feld"
  richtung() { warte "^knopf	Suchen	ctl11560	" 2 | cut -f8; }
  [[ $(richtung) == 0 ]] || falsch "\"Gesamter Text\" graut die Richtung nicht aus"
  haken Suchen ctl11562
  sleep 0.3
  [[ $(richtung) == 1 ]] || falsch "ohne \"Gesamter Text\" ist die Richtung nicht wählbar"
  bild 03-richtung
  knopf Suchen ctl2
  knopf "$haupt" werkzeug11540
  warte "^fenster	Ersetzen	" 5 >/dev/null || { falsch "der Ersetzen-Dialog kam nicht"; exit 1; }
  tippe Ersetzen ctl11563 L
  haken Ersetzen ctl11565
  knopf Ersetzen ctl1
  if editor_meldung 2 >/dev/null; then falsch "\"Alle ersetzen\" zeigt eine Meldung"; fi
  bild 04-ersetzt
  beende_mit_ok
  text=$(absaetze)
  melde "gespeichert:"$'\n'"$text"
  grep -q "^L = 2.5 \[m\] = 2.50" <<<"$text" && grep -q "^b = L\*2 \[m\] = 5.00" <<<"$text" &&
    grep -q "^Z\*3 = 7.50" <<<"$text" ||
    falsch "das Dokument zeigt nicht \"L = 2.5\", \"b = L*2\" und \"Z*3\" (F3, Auswahl, Alle ersetzen)"
  exit $fehler
fi

if [[ $teil == neurechnen ]]; then
  klicke $text_punkt
  xdotool key F9
  xdotool type --delay 30 "a = 12.5 [m] = 0"
  xdotool key F5
  sleep 1
  xdotool type --delay 30 " XY"
  sleep 0.3
  bild 01-nach-f5-getippt
  beende_mit_ok
  text=$(absaetze)
  melde "gespeichert:"$'\n'"$text"
  grep -q "^a = 12.5 \[m\] = 12 XY" <<<"$text" ||
    falsch "nach F5 Getipptes steht nicht hinter dem Ergebnis 12"
  exit $fehler
fi

# A cell of the formula overview or the database import by its row and column.
zelle() { warte "^zelle	$1	[^	]*(	[^	]*){4}	$2	" 3; }
# A click into a check-box cell beside its box (drawn at the cell's left): the whole cell is the target.
haken_zelle() { klicke $(awk -F'\t' '{ printf "%d %d\n", $4 + $6 - 6, $5 + $7 / 2 }' <<<"$(zelle "$1" "$2")"); }

if [[ $teil == formeln ]]; then
  tippe_formeln "a = 2.5 [m] = 0" "b = a*2 [m] = 0"
  xdotool key F5
  sleep 1
  knopf "$haupt" werkzeug11545
  warte "^fenster	Übersicht Formeln	" 5 >/dev/null || { falsch "die Formelübersicht kam nicht"; exit 1; }
  bild 01-uebersicht
  z=$(zelle "Übersicht Formeln" "1,1") && [[ $(cut -f9 <<<"$z") == a ]] || falsch "Zeile 1 zeigt die Variable a nicht"
  haken_zelle "Übersicht Formeln" "1,5"
  doppelklicke_zeile "$(zelle "Übersicht Formeln" "1,0")"
  xdotool type --delay 30 Spannweite
  xdotool key Return
  doppelklicke_zeile "$(zelle "Übersicht Formeln" "1,4")"
  xdotool type --delay 30 m
  xdotool key Return
  sleep 0.3
  bild 02-export
  knopf_text "Übersicht Formeln" OK
  beende_mit_ok
  wert=$(grep -o '<exportValue [^>]*' "$position" || true)
  melde "gespeichert: ${wert:-kein exportValue}"
  grep -q 'varName="a"' <<<"$wert" && grep -q 'desc="Spannweite"' <<<"$wert" && grep -q 'unit="m"' <<<"$wert" ||
    falsch "a steht nicht mit Bezeichnung und Einheit unter den Exportwerten"
  grep -q 'val="2.5"' <<<"$wert" || falsch "der Exportwert von a ist nicht 2.5 (die Zeile zeigt ihn gerundet)"
  exit $fehler
fi

if [[ $teil == eingabewerte ]]; then
  # q takes its value from the expression left of the number the line shows; the input value 20 must
  # replace that expression, or every F5 calculates with 18 again (M = 18·6²/8 = 81 instead of 90).
  tippe_formeln "q = 18 = 0.00 [kN/m]" "l = 6.00 [m]" "M = q*l^2/8 = 0.00 [kNm]"
  xdotool key F5
  sleep 1
  knopf "$haupt" werkzeug11545
  warte "^fenster	Übersicht Formeln	" 5 >/dev/null || { falsch "die Formelübersicht kam nicht"; exit 1; }
  haken_zelle "Übersicht Formeln" "1,6"
  doppelklicke_zeile "$(zelle "Übersicht Formeln" "1,0")"
  xdotool type --delay 30 Streckenlast
  xdotool key Return
  sleep 0.3
  knopf_text "Übersicht Formeln" OK
  sleep 0.5
  klicke $text_punkt
  xdotool key shift+F5
  warte "^fenster	Eingabeparameter	" 5 >/dev/null || { falsch "Shift+F5 zeigt die Eingabeparameter nicht"; exit 1; }
  doppelklicke_zeile "$(zelle "Eingabeparameter" "1,1")"
  xdotool key ctrl+a
  xdotool type --delay 30 20
  xdotool key Return
  sleep 0.3
  bild 01-eingabeparameter
  knopf_text "Eingabeparameter" OK
  sleep 1
  xdotool key F5
  sleep 1
  bild 02-nach-f5
  beende_mit_ok
  text=$(absaetze)
  melde "gespeichert:"$'\n'"$text"
  grep -q "^q = 20 = 20.00 \[kN/m\]" <<<"$text" || falsch "die Zeile von q zeigt den Eingabewert 20 nicht"
  grep -q "^M = q\*l^2/8 = 90.00 \[kNm\]" <<<"$text" || falsch "M rechnet nicht mit q = 20 (20·6²/8 = 90)"
  grep -q 'inputValue [^>]*varName="q" val="20"' "$position" || falsch "der Eingabewert 20 ist nicht gespeichert"
  exit $fehler
fi

if [[ $teil == sonderzeichen ]]; then
  # The toolbar button Ω opens the special characters (as Alt+S does); a click on alpha puts it in.
  klicke $text_punkt
  xdotool type --delay 30 "Winkel "
  knopf "$haupt" werkzeug40049
  if ! fenster=$(warte "^fenster	  Sonderzeichen einfügen	" 5); then
    falsch "der Knopf Ω öffnet die Sonderzeichen nicht"
    bild 01-kein-dialog
    exit 1
  fi
  bild 01-sonderzeichen
  knopf "  Sonderzeichen einfügen" ctl11570
  sleep 0.3
  bild 02-alpha
  beende_mit_ok
  symbol=$(dokument | grep -aoP '\{\\f\K[0-9]+(?=[^{}]*Symbol;)' | head -1 || true)
  melde "Symbol-Schrift: f${symbol:-keine}"
  [[ -n $symbol ]] && dokument | grep -aqP "\\\\f${symbol}(\\\\fs[0-9]+)? ?a" ||
    falsch "kein alpha (a in der Schrift Symbol) im gespeicherten Dokument"
  grep -q "^Winkel a" <<<"$(absaetze)" || falsch "der Absatz \"Winkel α\" fehlt: $(absaetze)"
  exit $fehler
fi

if [[ $teil == sonderzeichen_escape ]]; then
  titel="  Sonderzeichen einfügen"
  # The dialog's window as the X server has it: shown (viewable) or not.
  gezeigt() {
    local id
    for id in $(xdotool search --name "^${titel}\$" 2>/dev/null || true); do
      xwininfo -id "$id" 2>/dev/null | grep -q "Map State: IsViewable" && return 0
    done
    return 1
  }
  # Ω opens the dialog; Escape ($1: "sofort", or after a "klick" into the dialog) must close it and give
  # the keys back to the text, where the letter $3 is typed next; Ω again switches its font off.
  oeffne_und_escape() {
    knopf "$haupt" werkzeug40049
    local fenster fokus
    fenster=$(warte "^fenster	${titel}	" 5) || { falsch "der Knopf Ω öffnet die Sonderzeichen nicht ($1)"; return 1; }
    gezeigt || falsch "das X-Fenster der Sonderzeichen ist nicht zu sehen ($1)"
    if [[ $1 == klick ]]; then
      # Onto the size field's label at the dialog's lower left, away from every character.
      klicke $(awk -F'\t' '{ printf "%d %d\n", $3 + 20, $4 + $6 - 15 }' <<<"$fenster")
    fi
    bild "0$2-offen-$1"
    xdotool key Escape
    sleep 0.8
    if gezeigt; then
      falsch "Escape schließt die Sonderzeichen nicht ($1)"
      bild "0$2-nach-escape-$1"
      # Closed by its close box, so that the walk goes on.
      xdotool windowclose "$(xdotool search --name "^${titel}\$" | head -1)" 2>/dev/null || true
      sleep 0.5
    fi
    fokus=$(xdotool getwindowfocus getwindowname 2>/dev/null || true)
    [[ $fokus == "kelf – "* ]] || falsch "nach Escape hat das Hauptfenster die Tasten nicht, sondern \"$fokus\" ($1)"
    xdotool type --delay 30 "$3"
    sleep 0.3
    knopf "$haupt" werkzeug40049
    sleep 0.3
    if gezeigt; then
      xdotool key Escape
      sleep 0.5
    fi
  }
  klicke $text_punkt
  xdotool type --delay 30 "Winkel "
  oeffne_und_escape sofort 1 b
  oeffne_und_escape klick 2 c
  xdotool type --delay 30 " "
  sleep 0.3
  bild 03-getippt
  knopf "$haupt" werkzeug40049
  warte "^fenster	${titel}	" 5 >/dev/null || { falsch "der Knopf Ω öffnet die Sonderzeichen zum dritten Mal nicht"; exit 1; }
  knopf "$titel" ctl11570
  sleep 0.3
  bild 04-alpha
  beende_mit_ok
  text=$(absaetze)
  melde "gespeichert:"$'\n'"$text"
  grep -qx "Winkel bc a" <<<"$text" ||
    falsch "der Absatz ist nicht \"Winkel bc α\" (nach Escape Getipptes, nichts vom Dialog, dann alpha): $text"
  symbol=$(dokument | grep -aoP '\{\\f\K[0-9]+(?=[^{}]*Symbol;)' | head -1 || true)
  [[ -n $symbol ]] && dokument | grep -aqP "\\\\f${symbol}(\\\\fs[0-9]+)? ?a" ||
    falsch "kein alpha (a in der Schrift Symbol) im gespeicherten Dokument"
  exit $fehler
fi

if [[ $teil == tabelle ]]; then
  # After "Neue Tabelle einfügen" what is typed goes into the new table's first cell.
  klicke $text_punkt
  xdotool type --delay 30 "Vorher"
  xdotool key Return
  knopf "$haupt" werkzeug11541
  warte "^fenster	Tabelle	" 5 >/dev/null || { falsch "der Tabellendialog kam nicht"; exit 1; }
  knopf Tabelle ctl1
  sleep 0.5
  xdotool type --delay 30 "x1"
  sleep 0.3
  bild 01-tabelle
  beende_mit_ok
  text=$(absaetze)
  melde "gespeichert:"$'\n'"$text"
  grep -q "^x1|" <<<"$text" || falsch "das Getippte steht nicht in der ersten Zelle der neuen Tabelle"
  exit $fehler
fi

if [[ $teil == datenbank ]]; then
  tippe_formeln "x = 1 [-] = 0.00" "y = fck*2 [N/mm2] = 0.00"
  # The caret back into the first formula line, after its last character.
  xdotool key Up Up End
  xdotool key alt+m
  warte "^fenster	Datenbank Import	" 5 >/dev/null || { falsch "der Datenbank-Import kam nicht"; exit 1; }
  # A tree entry opened by a click on its arrow, left of its text; a leaf chosen by a click on its text.
  eintrag() { warte "^eintrag	Datenbank Import	ctl11561	[^	]*	[^	]*	[^	]*	[^	]*	$1$" 3; }
  oeffne() { klicke $(awk -F'\t' '{ printf "%d %d\n", $4 - 10, $5 + $7 / 2 }' <<<"$(eintrag "$1")"); }
  oeffne Beton
  oeffne Normalbeton
  oeffne EC2
  klicke_zeile "$(eintrag "C25/30")"
  sleep 0.5
  bild 01-c25
  # Every column of the values in sight without scrolling sideways.
  for spalte in 2 3 4; do
    z=$(zelle "Datenbank Import" "1,$spalte") || { falsch "Spalte $spalte der Werte ist nicht zu sehen"; continue; }
    [[ $(cut -f6 <<<"$z") -gt 20 ]] || falsch "Spalte $spalte der Werte ist nur angeschnitten zu sehen: $z"
  done
  z=$(zelle "Datenbank Import" "1,2") && [[ $(cut -f9 <<<"$z") == fck ]] || falsch "Zeile 1 ist nicht fck: $z"
  z=$(zelle "Datenbank Import" "7,2") && [[ $(cut -f9 <<<"$z") == Ecm ]] || falsch "Zeile 7 ist nicht Ecm: $z"
  haken_zelle "Datenbank Import" "1,0"
  haken_zelle "Datenbank Import" "7,0"
  # Space on the focused cell ticks too: four rows down, epsilon_c2 of the longest name.
  xdotool key Down Down Down Down space
  sleep 0.3
  bild 02-angehakt
  knopf_text "Datenbank Import" OK
  sleep 0.5
  # The profile at the end of the text: one value in mm.
  xdotool key ctrl+End
  xdotool key alt+m
  warte "^fenster	Datenbank Import	" 5 >/dev/null || { falsch "der Datenbank-Import kam nicht wieder"; exit 1; }
  oeffne Profile
  oeffne HEA
  klicke_zeile "$(eintrag "HEA 100")"
  sleep 0.5
  z=$(zelle "Datenbank Import" "8,2") && [[ $(cut -f9 <<<"$z") == h ]] || falsch "Zeile 8 ist nicht h: $z"
  haken_zelle "Datenbank Import" "8,0"
  bild 03-profil
  knopf_text "Datenbank Import" OK
  sleep 0.5
  xdotool key F5
  sleep 1
  bild 04-eingefuegt
  # The table on screen: a name longer than its 8 cm column (4535 twips) breaks onto a further line in it,
  # and the row's other cells stay in their columns, those of the short name's row.
  zellen=$(grep -E "^textzelle	$haupt	" "$karte" || true)
  zeile_mit() { awk -F'\t' -v v="$1" '{ split($8, rc, ","); if (rc[2] == 1 && $9 == v) { print rc[1]; exit } }' <<<"$zellen"; }
  feld() { awk -F'\t' -v rc="$1,$2" '$8 == rc { print $4, $5, $6, $7; exit }' <<<"$zellen"; }
  lang=$(zeile_mit epsilon_c2)
  kurz=$(zeile_mit fck)
  if [[ -z $lang || -z $kurz ]]; then
    falsch "die eingefügte Tabelle zeigt ihre Zellen nicht in Spalten (keine Zeilen epsilon_c2 und fck): $zellen"
  else
    for spalte in 0 1 2 3 4; do
      read -r xl _ wl _ <<<"$(feld "$lang" $spalte)"
      read -r xk _ wk _ <<<"$(feld "$kurz" $spalte)"
      [[ -n $xl && $xl == "$xk" && $wl == "$wk" ]] ||
        falsch "Spalte $spalte steht in der Zeile von epsilon_c2 nicht wie in der von fck: x $xl/$xk, Breite $wl/$wk"
    done
    read -r x0 y0 w0 h0 <<<"$(feld "$lang" 0)"
    read -r _ _ w1 _ <<<"$(feld "$lang" 1)"
    read -r _ _ _ hk <<<"$(feld "$kurz" 0)"
    # 4535 : 1701 twips = 2.67, the cells' inner margins aside.
    awk -v a="$w0" -v b="$w1" 'BEGIN { exit !(b > 0 && a / b > 2.4 && a / b < 3.0) }' ||
      falsch "die Spalten des Namens und der Variablen stehen nicht 4535 : 1701 (Breiten $w0 und $w1)"
    ((h0 >= 2 * hk - 4)) || falsch "der lange Name steht nicht auf zwei Zeilen in seiner Spalte (Höhe $h0, eine Zeile $hk)"
    # A click in the variable's column right of its text lands behind the variable; one right of the unit
    # behind the unit.
    read -r x1 y1 w1 h1 <<<"$(feld "$lang" 1)"
    klicke $((x1 + w1 - 4)) $((y1 + h1 / 2))
    xdotool type Q
    read -r x4 y4 w4 h4 <<<"$(feld "$lang" 4)"
    klicke $((x4 + w4 - 2)) $((y4 + h4 / 2))
    xdotool type W
    sleep 0.3
    bild 05-getippt
  fi
  beende_mit_ok
  text=$(absaetze)
  melde "gespeichert:"$'\n'"$text"
  grep -q "^x = 1 \[-\] = 1.00$" <<<"$text" || falsch "die Formelzeile vor der Tabelle ist nicht mehr \"x = 1 [-] = 1.00\""
  grep -q "^Beton - Normalbeton - EC2|" <<<"$text" || falsch "die Tabelle beginnt nicht auf einer eigenen Zeile"
  grep -q "^charakteristische Zylinderdruckfestigkeit|fck|=|25|\[N/mm²\]|" <<<"$text" ||
    falsch "die Zeile fck = 25 [N/mm²] fehlt"
  grep -q "^Dehnung bei Erreichen der Festigkeit (Parabel-Rechteck)|epsilon_c2Q|=|-2|\[‰\]W|" <<<"$text" ||
    falsch "die Zeile epsilon_c2 (mit der Leertaste angehakt) fehlt, oder Q und W stehen nicht hinter Variable und Einheit"
  grep -q "^Elastizitätsmodul (Sekantenmodul)|Ecm|=|31000|\[N/mm²\]|" <<<"$text" ||
    falsch "die Zeile Ecm = 31000 [N/mm²] fehlt"
  # EC2 C25/30: fck = 25 N/mm² (EN 1992-1-1, Table 3.1), so 2 fck = 50.
  grep -q "^y = fck\*2 \[N/mm2\] = 50.00$" <<<"$text" || falsch "die Formel über fck rechnet nicht 2 · 25 = 50.00"
  # HEA 100: h = 96 mm (profile table), shown and inserted with one decimal.
  grep -q "^Querschnittswerte für HEA - HEA 100 - Höhe|h|=|96.0|\[mm\]|" <<<"$text" ||
    falsch "die Zeile h = 96.0 [mm] von HEA 100 fehlt"
  exit $fehler
fi

falsch "unbekannter Teil $teil"
exit 1
