#!/usr/bin/env bash
# The preview's 3D page worked with the X server's own mouse (xdotool on Xvfb, 1280 × 800) on the
# calculated two-field example: the 3D view only turns and zooms. The mouse resting over it reads out no
# value (the plan's value at that pixel belongs to another place of the slab than the 3D view shows
# there), and a double click on it opens nothing (the plan's selected plate kept its parameters shut).
# The plan beside it still reads out its values under the resting mouse, and nothing where the mouse rests
# off the slab: beside the plate within the plan's margin, and in a hole (one drawn into the second field
# first), right after it read a value on the slab.
#
#   bildschirm_3d.sh KELF FOLDER POSITION
set -euo pipefail
kelf=$1
ordner=$2
vorlage=$3
source "$(dirname "$0")/maus_werkzeug.sh" "$@"
cp "$vorlage" "$ordner/position.qxx"
# The hole: 7 to 8 m by 2 to 3 m, drawn by the plan's tool.
printf '%s\n' "tab 2" "preview command 44010" "preview click 7 2" "preview click 8 2" "preview click 8 3" \
  "preview click 7 3" "preview click 7 2" ok >"$ordner/loch.txt"
"$kelf" input "$ordner/position.qxx" --script "$ordner/loch.txt" >"$ordner/loch-aus.txt" 2>&1 ||
  { cat "$ordner/loch-aus.txt"; falsch "das Loch lässt sich nicht zeichnen"; exit 1; }
grep -q 'LochinRegion="[1-9]' "$ordner/position.qxx" || { falsch "die Position hat kein Loch"; exit 1; }

# The tool tip the resting mouse shows at each of nine points over the preview's graph (x y w h), one a
# line, empty where it shows none.
tipps() {
  local fx fy
  for fy in 0.35 0.5 0.65; do
    for fx in 0.3 0.5 0.7; do
      xdotool mousemove "$(awk -v x="$1" -v w="$3" -v f="$fx" 'BEGIN { printf "%d", x + f * w }')" \
        "$(awk -v y="$2" -v h="$4" -v f="$fy" 'BEGIN { printf "%d", y + f * h }')"
      sleep 0.2
      xdotool mousemove_relative 2 2
      sleep 1.3
      grep -m1 -P "^tipp\t" "$karte" | cut -f2 || echo
    done
  done
}

starte "$ordner/position.qxx"

# A plate selected on the plan (off its middle, where its load's arrow is picked), then a double click on
# the 3D view.
reiter "$haupt" System
read -r gx gy gw gh < <(grafik | awk -F'\t' '{ print $4, $5, $6, $7 }')
klicke_bild 1.2 3.8
sleep 0.5
reiter "$haupt" "3D - Ansicht"
xdotool mousemove $((gx + gw / 2)) $((gy + gh / 2))
sleep 0.2
xdotool click --repeat 2 --delay 80 1
if warte "^fenster	Plattenparameter[^	]*	" 3 >/dev/null; then
  bild doppelklick-3d
  falsch "ein Doppelklick auf die 3D-Ansicht öffnete die Plattenparameter der im Plan gewählten Platte"
  knopf "Plattenparameter[^	]*" ctl2
fi
# On the plan the same double click opens them.
reiter "$haupt" "2D - Ansicht"
xdotool mousemove $(pixel 1.2 3.8)
sleep 0.2
xdotool click --repeat 2 --delay 80 1
if warte "^fenster	Plattenparameter[^	]*	" 5 >/dev/null; then
  knopf "Plattenparameter[^	]*" ctl2
  sleep 0.5
else
  falsch "ein Doppelklick auf die Platte im Plan öffnete ihre Parameter nicht"
fi

# The results: the deflection of load case 1 in plan and in 3D.
reiter "$haupt" Ergebnisse
quittiere_meldungen 2
warte "^text	$haupt	ctl0	([^	]*	){4}Max= " 90 >/dev/null || falsch "die Ergebnisse zeigen keine Extremwerte"
reiter "$haupt" "3D - Ansicht"
sleep 0.5
bild ergebnis-3d
werte=$(tipps "$gx" "$gy" "$gw" "$gh" | grep -v '^$' || true)
[[ -z $werte ]] || falsch "die Maus über der 3D-Ansicht zeigt Werte des Plans: $(tr '\n' ' ' <<<"$werte")"
reiter "$haupt" "2D - Ansicht"
sleep 0.5
werte=$(tipps "$gx" "$gy" "$gw" "$gh" | grep -c '^v=' || true)
melde "Werte im Plan unter der Maus: $werte von 9"
((werte > 0)) || falsch "der Plan zeigt unter der ruhenden Maus keinen Wert"
bild ergebnis-2d

# The tool tip after the mouse came to rest at (x, y) m of the plan; empty where it shows none.
tipp_bei() {
  xdotool mousemove $(pixel "$1" "$2")
  sleep 0.2
  xdotool mousemove_relative 1 1
  sleep 1.3
  grep -m1 -P "^tipp\t" "$karte" | cut -f2 || true
}
for daneben in "-0.5 2.5 neben der Platte" "7.5 2.5 im Loch"; do
  read -r x y wo <<<"$daneben"
  auf=$(tipp_bei 2.5 2.5)
  [[ $auf == v=* ]] || falsch "auf der Platte bei (2.5, 2.5) zeigt die ruhende Maus keinen Wert: \"$auf\""
  ab=$(tipp_bei "$x" "$y")
  melde "Maus bei ($x, $y) $wo: \"$ab\""
  if [[ -n $ab ]]; then
    bild "tipp-${wo// /-}"
    falsch "die ruhende Maus $wo bei ($x, $y) zeigt \"$ab\", einen Wert, der dort nicht ist"
  fi
done
knopf_text "$haupt" Abbrechen
quittiere_meldungen 2
exit $fehler
