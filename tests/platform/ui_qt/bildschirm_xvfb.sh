#!/usr/bin/env bash
# `kelf edit` on a real X server (Xvfb) in its screen-probe mode: every chapter
# and every preview page at each window size, grabbed as PNG into the build
# tree, judged from the widget tree. Fails on any finding (overlapping
# controls, cut texts, controls outside their window, a 3D page that shows no
# scene or does not turn under a mouse drag), on a missing picture, or when the
# position changed. Modal windows that opened are listed in meldungen.txt.
#
#   bildschirm_xvfb.sh KELF POSITION.qxx FOLDER
set -euo pipefail
kelf=$1
position=$2
ordner=$3
rm -rf "$ordner"
mkdir -p "$ordner/bilder"
cp "$position" "$ordner/position.qxx"
cp "$position" "$ordner/vorher.qxx"
# The real X platform, not Qt's off-screen one.
env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY KELF_SCREEN_TEST="$ordner/bilder" \
  xvfb-run -a -s "-screen 0 1920x1080x24" "$kelf" edit "$ordner/position.qxx" 2>"$ordner/stderr.txt" || {
  echo "kelf edit endete mit Fehler:"; cat "$ordner/stderr.txt"; exit 1; }
fehler=0
if [[ ! -f "$ordner/bilder/befunde.txt" ]]; then
  echo "kein Befund geschrieben"; cat "$ordner/stderr.txt"; exit 1
fi
if [[ -s "$ordner/bilder/befunde.txt" ]]; then
  echo "Befunde ($(wc -l <"$ordner/bilder/befunde.txt")):"
  cat "$ordner/bilder/befunde.txt"
  fehler=1
fi
for groesse in 1280x800 1920x1080; do
  for name in kapitel-01 kapitel-10 vorschau-2 vorschau-2-gedreht vorschau-3; do
    [[ -s "$ordner/bilder/$groesse-$name.png" ]] || { echo "Bild $groesse-$name.png fehlt"; fehler=1; }
  done
done
# "Neu berechnen" wrote the report where the position lives.
[[ -s "$ordner/position.rtf" ]] || { echo "keine Ausgabe position.rtf neben der Position"; fehler=1; }
cmp -s "$ordner/position.qxx" "$ordner/vorher.qxx" || { echo "die Position wurde verändert"; fehler=1; }
exit $fehler
