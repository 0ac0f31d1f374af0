#!/usr/bin/env bash
# What `kelf edit` says in words on the bundled example, calculated anew, worked with the X server's own
# mouse (xdotool on Xvfb, 1280 × 800; with KELF_SCREEN_FONT=11 in a desktop's 11 pt): the plan opens with
# its note on the unnamed support bands alone in its status line; the plate-parameter tool's hint then
# stands alone there, on lines enough for all of it; the 3D page carries no note of the plan among its
# titles; "Alle Nachweise neu führen" writes its verdict first into the field beside it, and the rows of
# chapter tabs keep their places.
#
#   bildschirm_statuszeile.sh KELF POSITION FOLDER
set -euo pipefail
kelf=$1
quelle=$2
ordner=$3
source "$(dirname "$0")/maus_werkzeug.sh" "$@"
position="$ordner/statuszeile.qxx"
cp "$quelle" "$position"
"$kelf" calc "$position" >"$ordner/calc.txt" 2>&1 || { cat "$ordner/calc.txt"; falsch "kelf calc"; exit 1; }

notiz="Lagerband ohne Namen: Lager des anschließenden Bandes"
hinweis="Auswahl durch Mausklick auf Bereich. Ändern der Parameter durch erneuten Mausklick auf gewählten Bereich"
# The status line's message now, waited for up to $2 seconds to read $1 (a regular expression).
status_ist() { warte "^status	$haupt	[^	]*(	[^	]*){4}	$1$" "${2:-5}" >/dev/null; }
status_jetzt() { grep -m1 -P "^status\t" "$karte" | cut -f8 || true; }
# The rows of chapter tabs: every tab's place and size.
reiterzeilen() { grep -P "^reiter\t$haupt\t" "$karte" | grep -v -P "\t(2D|3D) - Ansicht$|\tVorschau Ausgabe$" | cut -f3-7; }

starte "$position"
bild 01-geoeffnet
status_ist "$notiz" || falsch "die Statuszeile zeigt nach dem Öffnen \"$(status_jetzt)\", nicht die Notiz allein"

# The plate-parameter tool: its hint alone, as many lines high as it needs (at least two at this width).
knopf "$haupt" werkzeug44021
xdotool mousemove 640 400
if status_ist "$hinweis"; then
  hoehe=$(grep -m1 -P "^status\t" "$karte" | cut -f7)
  ((hoehe >= 30)) || falsch "die Statuszeile ist $hoehe Pixel hoch: der Hinweis braucht zwei Zeilen"
else
  falsch "die Statuszeile zeigt \"$(status_jetzt)\", nicht den Hinweis des Werkzeugs allein"
fi
bild 02-plattenparameter
knopf "$haupt" werkzeug44031
sleep 0.5
[[ $(status_jetzt) != *Lagerband* ]] || falsch "die Notiz steht nach dem Werkzeug wieder da: \"$(status_jetzt)\""

# The 3D page: no note of the plan among its titles.
reiter "$haupt" "3D - Ansicht"
sleep 1
bild 03-dreid
if grep -q -P "^titel3d\t.*\tLagerband ohne Namen" "$karte"; then
  falsch "die 3D-Ansicht trägt die Notiz des Plans als Titel"
fi
reiter "$haupt" "2D - Ansicht"

# The checks chapter: the verdict first in its field, the tab rows where they were.
reiter "$haupt" Nachweise
quittiere_meldungen 2
vorher=$(reiterzeilen)
knopf "$haupt" ctl14217
quittiere_meldungen 5
if zeile=$(warte "^text	$haupt	ctl14218	" 10); then
  text=$(cut -f8 <<<"$zeile")
  [[ $text == "Alle Nachweise erfüllt. Neu geführt: "* ]] ||
    falsch "das Feld neben \"Alle Nachweise neu führen\" beginnt nicht mit dem Urteil: \"$text\""
  read -r fx fw < <(awk -F'\t' '{ print $4, $6 }' <<<"$zeile")
  knopfzeile=$(warte "^knopf	$haupt	ctl14217	")
  read -r kx kw < <(awk -F'\t' '{ print $4, $6 }' <<<"$knopfzeile")
  ((fx >= kx + kw)) || falsch "das Feld steht über dem Knopf"
else
  falsch "kein Text neben \"Alle Nachweise neu führen\""
fi
sleep 0.5
bild 04-nachweise
[[ $(reiterzeilen) == "$vorher" ]] || falsch "die Reiter der Kapitel verschoben sich: $(diff <(echo "$vorher") <(reiterzeilen) | tr '\n' ' ')"
knopf_text "$haupt" Abbrechen
quittiere_meldungen 2
exit $fehler
