#!/usr/bin/env bash
# What the screen tells where a request cannot be done as asked, and the pictures that follow the input,
# worked on `kelf edit` from outside with the X server's own mouse and keyboard (xdotool on Xvfb,
# 1280 × 800), as a person works it.
#
#   bildschirm_meldungen.sh KELF FOLDER PART [POSITION]
#
# PART "ausgabe_neu": a new position, not saved yet, with a plate drawn: "Ausgabedokument erstellen"
# and the preview's "Neu berechnen" say that the position is saved first and how; OK then saves the
# plate.
set -euo pipefail
kelf=$1
ordner=$2
teil=$3
quelle=${4:-}
if [[ -z ${KELF_MAUS_INNEN:-} ]]; then
  rm -rf "$ordner"
  mkdir -p "$ordner"
  KELF_MAUS_INNEN=1 exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi
export KELF_CONFIG_HOME="$ordner/konfig"
source "$(dirname "$0")/maus_werkzeug.sh"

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
  beende_mit_ok
  if [[ -s $position ]]; then
    grep -q '<Region [^>]*RegionsNummer="1"' "$position" || falsch "die gezeichnete Platte fehlt in $position"
  else
    falsch "OK hat $position nicht geschrieben"
  fi
  exit $fehler
fi

falsch "unbekannter Teil $teil"
exit $fehler
