#!/usr/bin/env bash
# `kelf edit` on a real X server (Xvfb) in its screen-probe mode, one window
# size a run on a screen of that size (or several, comma-separated): the parts
# of the probe (kapitel: every chapter and preview page; ausgabe: "Neu
# berechnen" and the report on the output page; dialoge: every modal dialog;
# hinweis: the message boxes of a walk; menues: the entries of the grids' menus, then the position is
# saved and its variables compared; fenster: the dialogs behind grid buttons, the beam design, the
# calculation document's table and the modeless coordinate and special-character windows, with the
# calculation document switched on in settings of the walk's own), grabbed as PNG into the build tree,
# judged from the widget tree. Fails on any finding (overlapping controls, cut texts, controls
# outside their window, a 3D page that shows no scene or does not turn under
# a mouse drag, a dialog that did not open), on a missing picture, or when the
# position changed. Modal windows that opened are listed in meldungen.txt.
#
#   bildschirm_xvfb.sh KELF POSITION.qxx FOLDER PARTS SIZE [HINTS]
#
# Findings listed in dialoge_bekannt.txt beside this script (without the size
# prefix) are known and still open: they are shown, but do not fail the run. A
# line that begins with "11pt:" is known only in that font (KELF_SCREEN_FONT=11).
#
# With HINTS (part "hinweis"): no message box may open on a change of chapter,
# and "Neu berechnen" twice must show the load-transfer hint exactly HINTS times.
set -euo pipefail
kelf=$1
position=$2
ordner=$3
teile=$4
groesse=$5
hinweise=${6:-}
rm -rf "$ordner"
mkdir -p "$ordner/bilder"
cp "$position" "$ordner/position.qxx"
cp "$position" "$ordner/vorher.qxx"
# Part "import": the log KELF_SCREEN_LOG lies beside the position, where the walk chooses it; the
# geometry it must give is LOG without ".ld" + "_import.txt".
[[ -n ${KELF_SCREEN_LOG:-} ]] && cp "$KELF_SCREEN_LOG" "$ordner/position.ld"
# Part "dialoge": a position that exports values lies beside the walked one, for the value take-over.
[[ ,$teile, == *,dialoge,* ]] && cp "$(dirname "$0")/data/quelle.qxx" "$ordner/quelle.qxx"
# The real X platform, not Qt's off-screen one. One size is a screen of that size, which the window must
# fill as it opens; several sizes are windows of each size on a full-HD screen.
schirm=1920x1080
[[ $groesse != *,* ]] && schirm=$groesse
# Settings of the walk's own, as every test has them: what the user or another run set (the calculation
# document switched on) does not change the walk. Part "fenster" works the calculation document.
export KELF_CONFIG_HOME="$ordner/konfig"
# KELF_SCREEN_SCRIPT: a script of `kelf input` that prepares the walked copy first (a design code the
# position does not have); the walk must leave the prepared copy as it is.
if [[ -n ${KELF_SCREEN_SCRIPT:-} ]]; then
  "$kelf" input "$ordner/position.qxx" --script "$KELF_SCREEN_SCRIPT" >"$ordner/vorbereitung.txt" 2>&1 || {
    echo "das Skript $KELF_SCREEN_SCRIPT lief nicht:"; cat "$ordner/vorbereitung.txt"; exit 1; }
  cp "$ordner/position.qxx" "$ordner/vorher.qxx"
fi
argumente=()
[[ ,$teile, == *,fenster,* ]] && argumente+=(--rechendokument an)
# What the program hands the desktop to open (help pages, documents) is listed, not opened.
oeffne="$ordner/oeffne.sh"
printf '#!/bin/sh\nprintf "%%s\\n" "$1" >>"%s"\n' "$ordner/geoeffnet.txt" >"$oeffne"
chmod +x "$oeffne"
env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY KELF_SCREEN_TEST="$ordner/bilder" KELF_SCREEN_PARTS="$teile" \
  KELF_SCREEN_SIZES="$groesse" KELF_OPEN_PROGRAM="$oeffne" \
  xvfb-run -a -s "-screen 0 ${schirm}x24" "$kelf" edit "$ordner/position.qxx" "${argumente[@]}" \
  2>"$ordner/stderr.txt" || {
  echo "kelf edit endete mit Fehler:"; cat "$ordner/stderr.txt"; exit 1; }
sleep 0.3
fehler=0
if [[ ! -f "$ordner/bilder/befunde.txt" ]]; then
  echo "kein Befund geschrieben"; cat "$ordner/stderr.txt"; exit 1
fi
bekannt="$ordner/bekannt.txt"
{ grep -v -E "^[0-9]+pt:" "$(dirname "$0")/dialoge_bekannt.txt" || true
  [[ -n ${KELF_SCREEN_FONT:-} ]] && grep -E "^${KELF_SCREEN_FONT}pt:" "$(dirname "$0")/dialoge_bekannt.txt" |
    sed -E "s/^[0-9]+pt://" || true; } >"$bekannt"
sed -E "s/^[0-9]+x[0-9]+-//" "$ordner/bilder/befunde.txt" | grep -vxF -f "$bekannt" >"$ordner/neue_befunde.txt" || true
if [[ -s "$ordner/neue_befunde.txt" ]]; then
  echo "Befunde ($(wc -l <"$ordner/neue_befunde.txt")):"
  cat "$ordner/neue_befunde.txt"
  fehler=1
fi
if [[ -s "$ordner/bilder/befunde.txt" ]]; then
  echo "Bekannte, noch offene Befunde:"; grep -xF -f <(sed "s/^/$groesse-/" "$bekannt") "$ordner/bilder/befunde.txt" || true
fi
bilder=()
[[ ,$teile, == *,kapitel,* ]] && bilder+=(kapitel-01 kapitel-10 kapitel-10-offen vorschau-2 vorschau-2-gedreht vorschau-3)
# The results chapter's read-out and section diagram, on a position with results.
[[ ,$teile, == *,kapitel,* ]] && grep -q "Ergebnisdaten" "$position" && bilder+=(kapitel-07-ablesung kapitel-07-schnitt)
[[ ,$teile, == *,ausgabe,* ]] && bilder+=(neu-berechnet)
[[ ,$teile, == *,import,* ]] && bilder+=(dialog-log-import-1-CFileDialog import-kapitel)
[[ ,$teile, == *,menues,* ]] && bilder+=(menue-09 menue-11-DlgSimpleImportVal)
[[ ,$teile, == *,dialoge,* ]] && bilder+=(dialog-plattenparameter-1-CPlattenParameter
  dialog-darstellung-1-CKelfEinstellungen-seite-3 dialog-einwirkungskombinationen-3-LKKollektivDlg)
[[ ,$teile, == *,fenster,* ]] && bilder+=(dialog-balken-definieren-1-CBalkenQuerdef
  dialog-durchstanz-anzeigen-1-CKelfPurnErgText dialog-balkenbemessung-1-CKelfBalkenAuswahl
  dialog-balkenbemessung-2-CKelfDlgBalkenBemessung dialog-tabelle-1-GridDlg dialog-dokument-einfuegen-1-CWemoDlgImportDoc
  dialog-skript-1-DlgVBS
  fenster-koordinaten-CKelfDlgCoord
  fenster-sonderzeichen-DlgSymbol)
for g in ${groesse//,/ }; do
  for name in "${bilder[@]}"; do
    [[ -s "$ordner/bilder/$g-$name.png" ]] || { echo "Bild $g-$name.png fehlt"; fehler=1; }
  done
  if [[ ,$teile, == *,import,* ]]; then
    diff -u "${KELF_SCREEN_LOG%.ld}_import.txt" "$ordner/bilder/$g-import.txt" ||
      { echo "der Import der Logdatei ($g) gab eine andere Geometrie"; fehler=1; }
  fi
  if [[ ,$teile, == *,ausgabe,* ]]; then
    # The output page showed the report itself: the points the walk ticked, with their table.
    text="$ordner/bilder/$g-vorschau-ausgabe.txt"
    for teil in Punkte X-Koordinate; do
      grep -q -- "$teil" "$text" 2>/dev/null || { echo "die Vorschau Ausgabe ($g) zeigt kein \"$teil\""; fehler=1; }
    done
  fi
done
# F1 opened the help pages the build put beside the program, in the walk's order at each size: in every
# chapter that chapter's page; in every window of part "fenster" the page of the chapter it was opened from.
themen=()
for g in ${groesse//,/ }; do
  [[ ,$teile, == *,kapitel,* ]] && themen+=(Vortexttabellen Steuerwerte System_und_Querschnitt Auflager Bettung
    Belastung Ergebnisse Nachweise Durchstanznachweis Ausgabe)
  [[ ,$teile, == *,fenster,* ]] && themen+=(Auflager Durchstanznachweis Ergebnisse Ergebnisse Vortexttabellen
    Vortexttabellen Vortexttabellen System_und_Querschnitt Vortexttabellen)
done
if (( ${#themen[@]} > 0 )); then
  hilfeordner="$(cd "$(dirname "$kelf")" && pwd -P)/hilfe/kelf"
  erwartet=$(printf "$hilfeordner/%s.htm\n" "${themen[@]}")
  if [[ ! -s "$ordner/geoeffnet.txt" ]]; then
    echo "F1 öffnete keine Hilfeseite"; fehler=1
  elif ! hilfe=$(grep -F "/hilfe/" "$ordner/geoeffnet.txt") || [[ $hilfe != "$erwartet" ]]; then
    echo "F1 öffnete:"; grep -F "/hilfe/" "$ordner/geoeffnet.txt"; echo "erwartet:"; echo "$erwartet"; fehler=1
  fi
  for t in "${themen[@]}"; do
    [[ -s $hilfeordner/$t.htm ]] || { echo "Hilfeseite $hilfeordner/$t.htm fehlt"; fehler=1; }
  done
fi
if [[ ,$teile, == *,ausgabe,* || -n $hinweise ]]; then
  # "Neu berechnen" wrote the report where the position lives (and so did run: a hint count of 0
  # must not pass on a walk that never calculated).
  [[ -s "$ordner/position.rtf" ]] || { echo "keine Ausgabe position.rtf neben der Position"; fehler=1; }
fi
if [[ -n $hinweise ]]; then
  meldungen="$ordner/bilder/meldungen.txt"
  [[ -f $meldungen ]] || { echo "keine Liste der Meldungen geschrieben"; exit 1; }
  if grep -q -- "-runde-" "$meldungen"; then
    echo "Meldungen beim Wechsel des Kapitels:"; grep -- "-runde-" "$meldungen"; fehler=1
  fi
  gezaehlt=$(grep -c -- "-neu-berechnet-.*Lastweiterleitung" "$meldungen") || true
  if [[ $gezaehlt != "$hinweise" ]]; then
    echo "Hinweis zur Lastweiterleitung bei \"Neu berechnen\" ${gezaehlt}-mal gezeigt, erwartet ${hinweise}-mal:"
    cat "$meldungen"; fehler=1
  fi
fi
if [[ ,$teile, == *,menues,* ]]; then
  # The grids' menus were worked and the position saved: its variable definitions in their order, each
  # with its kind, text and format, are POSITION without ".qxx" + "_menues.txt".
  grep -o '<entry [^>]*>' "$ordner/position.qxx" |
    sed -E 's/.*(type="[^"]*").*(format="[^"]*" textHeight="[^"]*" digits="[^"]*").*(desc|title)(="[^"]*").*/\1 desc\4 \2/' \
    >"$ordner/variablen.txt"
  diff -u "${position%.qxx}_menues.txt" "$ordner/variablen.txt" ||
    { echo "die gespeicherten Variablen sind andere als erwartet"; fehler=1; }
else
  cmp -s "$ordner/position.qxx" "$ordner/vorher.qxx" || { echo "die Position wurde verändert"; fehler=1; }
fi
exit $fehler
