#!/usr/bin/env bash
# A new variable of the preamble whose formula does not evaluate, in `kelf edit` worked with the X server's
# own mouse and keyboard (xdotool on Xvfb, 1280 × 800). "Variable" chosen in the kind list of the new-row
# line, the name b typed, then the formula zz*2: the warning names the formula and the missing name; after
# its OK the cell still shows zz*2 (never the 0 of a new row). OK of the window: the box that refuses the
# input names the variable while the window is still shown, the position stays as it was, and the window
# stays open with the formula as typed. Mended to 3*2, and the name c typed into the new-row line before
# a kind is chosen (it becomes a variable), OK saves b with that formula and c; `kelf calc` calculates.
# The same position with the formula stored as zz*2 is refused by `kelf calc`, naming b.
#
#   bildschirm_variable.sh KELF POSITION FOLDER
set -euo pipefail
kelf=$1
quelle=$2
ordner=$3
source "$(dirname "$0")/maus_werkzeug.sh" "$@"
position="$ordner/variable.qxx"
cp "$quelle" "$position"
vorher=$(md5sum <"$position")

# The map line of cell R,C of the variables' grid (its text in $3 when given).
zelle() { warte "^zelle	$haupt	ctl11050	([^	]*	){4}$1,$2	${3:-}" "${4:-3}"; }
# Clicks into cell R,C, types the text and ends it with Enter.
tippe_in() {
  local zeile
  zeile=$(zelle "$1" "$2") || { falsch "keine Zelle $1,$2 in der Vortexttabelle"; return 1; }
  klicke_zeile "$zeile"
  xdotool key ctrl+a
  xdotool type --delay 30 "$3"
  xdotool key Return
  sleep 0.8
}

starte "$position"
reiter "$haupt" Vortexttabelle
zeile=$(zelle 1 0) || { falsch "die Vortexttabelle hat keine Zeile 1"; exit 1; }
klicke_zeile "$zeile"
zeile=$(warte "^eintrag	[^	]*	[^	]*(	[^	]*){4}	Variable$" 3) || { falsch "die Liste der Arten geht nicht auf"; exit 1; }
klicke_zeile "$zeile"
zelle 1 0 Variable >/dev/null || falsch "die Zeile 1 ist keine Variable geworden"
tippe_in 1 2 b
zelle 1 2 b >/dev/null || falsch "der Name b wurde nicht übernommen"

tippe_in 1 3 'zz*2'
if zeile=$(meldung "lässt sich nicht auswerten" 5); then
  text=$(cut -f8 <<<"$zeile")
  melde "Warnung: $text"
  [[ $text == *'"zz*2"'* && $text == *"'zz' nicht definiert"* ]] || falsch "die Warnung nennt Formel und Namen nicht"
  bild 01-warnung
  meldung_ok "$zeile"
  sleep 0.8
else
  falsch "zz*2 gibt keine Warnung"
fi
bild 02-nach-warnung
zelle 1 3 'zz\*2$' >/dev/null ||
  falsch "nach der Warnung zeigt die Zelle nicht mehr zz*2, sondern \"$(zelle 1 3 | cut -f9)\""

knopf_text "$haupt" OK
if zeile=$(meldung "Die Eingaben werden nicht übernommen" 10); then
  text=$(cut -f8 <<<"$zeile")
  melde "Meldung: $text"
  [[ $text == *'Variable b: "zz*2"'* ]] || falsch "die Meldung nennt die Variable b nicht"
  hauptfenster=$(xdotool search --onlyvisible --name "^kelf – " 2>/dev/null | head -1 || true)
  [[ -n $hauptfenster ]] && xwininfo -id "$hauptfenster" | grep -q "Map State: IsViewable" ||
    falsch "die Meldung kommt, nachdem das Hauptfenster geschlossen ist"
  bild 03-ok-abgelehnt
  meldung_ok "$zeile"
  sleep 1
else
  falsch "OK nimmt die Variable b ohne auswertbare Formel an"
  bild 03-ok-angenommen
fi
if ! kill -0 "$pid" 2>/dev/null || ! warte "^fenster	kelf – " 3 >/dev/null; then
  falsch "nach OK ist das Fenster geschlossen"
  wait "$pid" && rc=0 || rc=$?
  trap - EXIT
  melde "kelf edit endete mit $rc"
  grep -o '<entry [^>]*varName="b"[^>]*>' "$position" | head -1 | tee -a "$protokoll" || true
  [[ $(md5sum <"$position") == "$vorher" ]] || falsch "die Position wurde mit der Variablen b gespeichert"
  "$kelf" calc "$position" >"$ordner/calc-b.txt" 2>&1 && falsch "kelf calc rechnet mit b (exit 0)"
  exit 1
fi
[[ $(md5sum <"$position") == "$vorher" ]] || falsch "die Position wurde verändert, obwohl OK abgelehnt wurde"
zelle 1 3 'zz\*2$' >/dev/null || falsch "nach der Ablehnung ist die getippte Formel zz*2 verloren"
bild 04-zurueck

# Mended: OK saves the formula typed now.
tippe_in 1 3 '3*2'
zelle 1 3 '6([.,]0+)?$' >/dev/null || falsch "3*2 zeigt nicht 6"
# Typed into the new-row line before a kind is chosen: the line, laid out as a variable, becomes one.
tippe_in 2 2 c
zelle 2 0 Variable >/dev/null || falsch "der in die neue Zeile getippte Name c macht sie nicht zur Variablen"
beende_mit_ok
grep -q 'varName="c"' "$position" || falsch "der in die neue Zeile getippte Name c ist verloren"
eintrag=$(grep -o '<entry [^>]*varName="b"[^>]*>' "$position" || true)
melde "gespeichert: $eintrag"
[[ $eintrag == *'val="6"'* ]] || falsch "die gespeicherte Variable b hat nicht den Wert 6"
grep -q 'exp="3\*2"' "$position" || falsch "die gespeicherte Variable b hat ihre Formel 3*2 nicht"
"$kelf" calc "$position" >"$ordner/calc.txt" 2>&1 || { falsch "kelf calc scheitert"; cat "$ordner/calc.txt"; }

# Stored with a formula that does not evaluate, the variable is refused by the calculation, by name.
sed 's/exp="3\*2"/exp="zz*2"/' "$position" >"$ordner/gespeichert_zz.qxx"
if "$kelf" calc "$ordner/gespeichert_zz.qxx" >"$ordner/calc-zz.txt" 2>&1; then
  falsch "kelf calc rechnet mit einer Variablen, deren Formel sich nicht auswerten lässt"
else
  grep -q 'Variable b: "zz\*2"' "$ordner/calc-zz.txt" || falsch "kelf calc nennt die Variable b nicht"
fi
exit $fehler
