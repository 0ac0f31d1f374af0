#!/usr/bin/env bash
# `kelf edit` started a second time on a position that is open: on an X server of its own (Xvfb,
# 1280 × 800) the second call shows a box saying that the position is open elsewhere and naming the first
# call's process, says the same on standard error, ends with 1 once the box is closed by a click on its
# OK, and leaves the position and the first window as they were.
#
#   bildschirm_belegt.sh KELF POSITION FOLDER
set -euo pipefail
kelf=$1
vorlage=$2
ordner=$3
if [[ -z ${KELF_BELEGT_INNEN:-} ]]; then
  rm -rf "$ordner"
  mkdir -p "$ordner"
  KELF_BELEGT_INNEN=1 exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi
export KELF_CONFIG_HOME="$ordner/konfig"
position="$ordner/position.qxx"
cp "$vorlage" "$position"
vorher=$(md5sum <"$position")
fehler=0
falsch() { echo "FEHLER: $*"; fehler=1; }
bild() { if command -v import >/dev/null; then import -window root "$ordner/$1.png" 2>/dev/null || true; fi; }

KELF_SCREEN_MAP="$ordner/karte1.txt" "$kelf" edit "$position" 2>"$ordner/stderr1.txt" &
erster=$!
zweiter=
beende() {
  for p in $zweiter $erster; do
    if kill -0 "$p" 2>/dev/null; then kill "$p"; wait "$p" 2>/dev/null || true; fi
  done
}
trap beende EXIT
# The first line of the map that matches, waited for up to $3 seconds while the process $2 runs.
warte() {
  local karte=$1 muster=$2 prozess=$3 sekunden=${4:-20} i
  for ((i = 0; i < sekunden * 10; ++i)); do
    if [[ -f $karte ]] && grep -m1 -E -- "$muster" "$karte"; then return 0; fi
    kill -0 "$prozess" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
warte "$ordner/karte1.txt" "^fenster	kelf – " "$erster" 30 >/dev/null || { falsch "das erste Fenster kam nicht"; exit 1; }

KELF_SCREEN_MAP="$ordner/karte2.txt" "$kelf" edit "$position" 2>"$ordner/stderr2.txt" &
zweiter=$!
box="kelf – Position bereits geöffnet"
zeile=$(warte "$ordner/karte2.txt" "^knopf	$box	" "$zweiter") || {
  falsch "der zweite Aufruf zeigt keine Meldung auf dem Bildschirm"
  cat "$ordner/stderr2.txt"
  exit 1
}
bild belegt
read -r x y < <(awk -F'\t' '{ printf "%d %d\n", $4 + $6 / 2, $5 + $7 / 2 }' <<<"$zeile")
xdotool mousemove "$x" "$y"
sleep 0.2
xdotool click 1
for ((i = 0; i < 100; ++i)); do kill -0 "$zweiter" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$zweiter" 2>/dev/null; then falsch "der zweite Aufruf endet nach OK nicht"; fi
wait "$zweiter" && rc=0 || rc=$?
[[ $rc == 1 ]] || falsch "der zweite Aufruf endete mit $rc statt 1"
grep -q "ist bereits zum Bearbeiten geöffnet (von Prozess $erster " "$ordner/stderr2.txt" ||
  falsch "die Fehlerausgabe nennt den ersten Aufruf nicht: $(cat "$ordner/stderr2.txt")"
kill -0 "$erster" 2>/dev/null || falsch "das erste Fenster ist zu"
grep -q -E "^fenster	kelf – " "$ordner/karte1.txt" || falsch "das erste Fenster ist nicht mehr zu sehen"
[[ $(md5sum <"$position") == "$vorher" ]] || falsch "die Position wurde verändert"
exit $fehler
