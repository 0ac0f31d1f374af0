#!/usr/bin/env bash
# The coordinate input off the slab it is typed for: an ordinary slab of 8 × 6 m with dimension chains
# along its lower and its left edge (tests/graphics/data/acht_mal_sechs.qxx) opened in `kelf edit` with the
# X server's own mouse (xdotool on Xvfb, 1280 × 800; with KELF_SCREEN_FONT=11 in a desktop's 11 pt), the
# line tool and then the plate tool clicked, the window "Koordinateneingabe" looked for in the map each
# time. The plan keeps its scale, so the window stood in the drawing's lower left corner over the slab's
# lower edge and the dimension chain "8.00"; placed in the corner over the least of them it still covered
# 3,419 pixels of them (12,522 at 11 pt, where the window is wider than the drawing). Now, where no place
# beside the drawing is free, the window shows its compact form and covers nothing of the slab, its
# dimension chains and labels (computed here from the drawing's scale and the labels the map gives); it
# stays on the screen, over no control of the window and not over the plan's status line. A line is typed
# through it, its start by the keyboard, its end by the mouse; a corner typed that lies under the window
# moves the window off it.
#
#   bildschirm_koordinaten_abseits.sh KELF FOLDER POSITION
set -euo pipefail
kelf=$1
ordner=$2
position=$3
source "$(dirname "$0")/maus_werkzeug.sh" "$@"

# The pixels of the window "x1 y1 x2 y2" (inclusive ends) under the drawing: the union of the boxes, one
# "x1 y1 x2 y2" a line on stdin, counted row by row.
verdeckt() {
  awk -v f="$1" '{ n++; x1[n] = $1; y1[n] = $2; x2[n] = $3; y2[n] = $4 }
  END {
    split(f, w, " ")
    summe = 0
    for (y = w[2]; y <= w[4]; y++) {
      m = 0
      for (i = 1; i <= n; i++) {
        if (y < y1[i] || y > y2[i]) continue
        a = x1[i] > w[1] ? x1[i] : w[1]; b = x2[i] < w[3] ? x2[i] : w[3]
        if (a <= b) { m++; von[m] = a; bis[m] = b }
      }
      # Sorted by their start (few), then merged.
      for (i = 2; i <= m; i++)
        for (j = i; j > 1 && von[j] < von[j - 1]; j--) {
          t = von[j]; von[j] = von[j - 1]; von[j - 1] = t; t = bis[j]; bis[j] = bis[j - 1]; bis[j - 1] = t
        }
      ende = -1e9
      for (i = 1; i <= m; i++) {
        if (von[i] > ende) { summe += bis[i] - von[i] + 1; ende = bis[i] }
        else if (bis[i] > ende) { summe += bis[i] - ende; ende = bis[i] }
      }
    }
    print summe
  }'
}

# A number typed into a field, its sign as a key of its own (xdotool takes "-1" for an option).
zahl() {
  local zeile
  zeile=$(warte "^feld	$1	$2	") || { falsch "kein Feld $2 in \"$1\""; return 1; }
  klicke_zeile "$zeile"
  xdotool key ctrl+a
  [[ $3 == -* ]] && xdotool key minus
  xdotool type --delay 30 "${3#-}"
  sleep 0.2
}

# Checks the coordinate input opened by the tool button $1 (named $2 in the log).
pruefe() {
  local werkzeug=$1 name=$2 zeile fx fy fw fh g ox oy xx xy yx yy gx gy gw gh
  knopf "$haupt" "$werkzeug" || return 1
  zeile=$(warte "^fenster	Koordinateneingabe	" 5) || { falsch "$name: die Koordinateneingabe kam nicht"; return 1; }
  sleep 0.6
  bild "koordinaten-$name"
  cp "$karte" "$ordner/karte-$name.txt"
  zeile=$(grep -m1 "^fenster	Koordinateneingabe	" "$karte")
  read -r fx fy fw fh < <(cut -f3-6 <<<"$zeile" | tr '\t' ' ')
  melde "$name: Koordinateneingabe $fx $fy $fw $fh"
  ((fx >= 0 && fy >= 0 && fx + fw <= 1280 && fy + fh <= 800)) ||
    falsch "$name: die Koordinateneingabe ragt über den Bildschirm hinaus"
  local fenster="$fx $fy $((fx + fw - 1)) $((fy + fh - 1))"

  # The slab (0 to 8 m, 0 to 6 m) in screen pixels, with its dimension lines 1 m off its lower and its
  # left edge and their values beside them (20 pixels further out).
  g=$(grafik) && [[ -n $g ]] || { falsch "$name: keine Grafik in der Karte"; return 1; }
  read -r gx gy gw gh ox oy xx xy yx yy < <(cut -f4-13 <<<"$g" | tr '\t' ' ')
  local platte
  platte=$(awk -v ox="$ox" -v oy="$oy" -v xx="$xx" -v xy="$xy" -v yx="$yx" -v yy="$yy" 'BEGIN {
    n = split("-1 -1 8 -1 8 6 -1 6", p, " ")
    x1 = 1e9; y1 = 1e9; x2 = -1e9; y2 = -1e9
    for (i = 1; i < n; i += 2) {
      x = ox + p[i] * xx + p[i + 1] * yx; y = oy + p[i] * xy + p[i + 1] * yy
      if (x < x1) x1 = x; if (x > x2) x2 = x; if (y < y1) y1 = y; if (y > y2) y2 = y
    }
    printf "%d %d %d %d\n", x1 - 20, y1, x2, y2 + 20
  }')
  melde "$name: Platte mit Maßketten $platte, Grafik $gx $gy $gw $gh"
  # What is drawn: the slab with its dimension chains and every label as the map gives it.
  local gezeichnet="$ordner/gezeichnet-$name.txt"
  {
    echo "$platte"
    grep -E "^beschriftung	$haupt	" "$karte" | awk -F'\t' '{ print $4, $5, $4 + $6 - 1, $5 + $7 - 1 }'
  } >"$gezeichnet"
  ((${#platte} > 0 && $(wc -l <"$gezeichnet") > 3)) || falsch "$name: die Karte nennt keine Beschriftungen"
  local ueber
  ueber=$(verdeckt "$fenster" <"$gezeichnet")
  melde "$name: verdeckt $ueber Pixel der Zeichnung"
  # No place beside the drawing is free and every corner of the full window covers the slab, its chains or
  # a label (at best 3,419 and 6,908 pixels in Qt's font, 12,874 and 12,522 at 11 pt): the compact form
  # covers none of them.
  ((ueber == 0)) || falsch "$name: die Koordinateneingabe verdeckt $ueber Pixel der Zeichnung"
  # The window's controls (the chapter's lower row, OK and Cancel) and the drawing's status line stay free.
  local kx ky kw kh knopfname
  while IFS=$'\t' read -r _ _ knopfname kx ky kw kh _; do
    if ((kx < fx + fw && fx < kx + kw && ky < fy + fh && fy < ky + kh)); then
      falsch "$name: die Koordinateneingabe verdeckt den Knopf $knopfname"
    fi
  done < <(grep -E "^knopf	$haupt	" "$karte")
  if zeile=$(grep -m1 -E "^status	$haupt	" "$karte"); then
    read -r kx ky kw kh < <(cut -f4-7 <<<"$zeile" | tr '\t' ' ')
    ((kx < fx + fw && fx < kx + kw && ky < fy + fh && fy < ky + kh)) &&
      falsch "$name: die Koordinateneingabe verdeckt die Statuszeile"
  fi
  if [[ $name == linie ]]; then
    # The line's start typed from the keyboard: x, Tab, y, Enter (the field is clicked once to get the
    # keys); its end with the mouse, as a reference point and the distances from it: "Bezugspunkt" shows
    # the reference point's fields in the coordinates' place, "Setzen" takes it and turns to "Delta",
    # whose labels say that the fields hold distances. The line stands in the tables between the two
    # points typed.
    zeile=$(warte "^feld	Koordinateneingabe	ctl14183	") || { falsch "$name: kein Feld x"; return 1; }
    klicke_zeile "$zeile"
    xdotool key ctrl+a
    xdotool type --delay 30 1
    xdotool key Tab
    xdotool type --delay 30 2
    xdotool key Return
    sleep 0.8
    bild "koordinaten-$name-tastatur"
    haken Koordinateneingabe ctl14186
    local bx by
    bx=$(warte "^feld	Koordinateneingabe	ctl14187	" 3) || falsch "$name: \"Bezugspunkt\" zeigt kein Feld x"
    by=$(warte "^feld	Koordinateneingabe	ctl14188	" 3) || falsch "$name: \"Bezugspunkt\" zeigt kein Feld y"
    bild "koordinaten-$name-bezugspunkt"
    [[ $(cut -f4-7 <<<"$bx") == $(cut -f4-7 <<<"$zeile") ]] ||
      falsch "$name: das Feld x des Bezugspunkts steht nicht an der Stelle der Koordinate"
    grep -q "^feld	Koordinateneingabe	ctl14183	" "$karte" && falsch "$name: die Koordinate x bleibt neben dem Bezugspunkt"
    zahl Koordinateneingabe ctl14187 4
    zahl Koordinateneingabe ctl14188 1
    knopf Koordinateneingabe ctl14156
    sleep 0.5
    warte "^text	Koordinateneingabe	ctl14257	([^	]*	){4}dx\[m\] =$" 3 >/dev/null ||
      falsch "$name: nach dem Bezugspunkt steht kein \"dx[m] =\" vor dem Feld"
    zahl Koordinateneingabe ctl14183 1
    zahl Koordinateneingabe ctl14182 1
    bild "koordinaten-$name-delta"
    knopf Koordinateneingabe ctl14156
    sleep 0.8
    bild "koordinaten-$name-maus"
    local punkte="" stelle
    for stelle in 6,1 6,2 7,1 7,2; do punkte+="$(zelltext "$haupt" ctl14032 $stelle) "; done
    punkte+="/ $(zelltext "$haupt" ctl14033 5,1) $(zelltext "$haupt" ctl14033 5,2)"
    melde "$name: Punkte und Linie $punkte"
    [[ $punkte == "1.00 [m] 2.00 [m] 5.00 [m] 2.00 [m] / 6 7" ]] ||
      falsch "$name: die Linie von (1, 2) nach (5, 2) steht nicht in den Tabellen: $punkte"
    # Escape in the plan still ends the tool beside the compact window: a line started by a click (which
    # gives the plan the keys), then Escape; the window goes and no line is added.
    knopf "$haupt" "$werkzeug" || return 1
    warte "^fenster	Koordinateneingabe	" 5 >/dev/null || { falsch "$name: die Koordinateneingabe kam nicht wieder"; return 1; }
    sleep 0.6
    klicke_bild 1 4
    xdotool mousemove $(pixel 2 4.5)
    sleep 0.6
    [[ $(grafik | cut -f14) != - ]] || falsch "$name: der Klick begann keine Linie"
    xdotool key Escape
    local i
    for ((i = 0; i < 30; ++i)); do
      grep -q "^fenster	Koordinateneingabe	" "$karte" || break
      sleep 0.1
    done
    bild "koordinaten-$name-escape"
    grep -q "^fenster	Koordinateneingabe	" "$karte" && falsch "$name: Escape beendete das Werkzeug nicht"
    [[ $(zelltext "$haupt" ctl14033 6,1) == "" ]] || falsch "$name: nach Escape kam eine Linie dazu"
  fi
  if [[ $name == platte ]]; then
    # A corner typed that lies under the window: the window moves off it, where the corner set shows.
    local punkt px py
    punkt=$(awk -v x="$((fx + fw / 2))" -v y="$((fy + fh / 2))" -v ox="$ox" -v oy="$oy" -v xx="$xx" -v yy="$yy" \
      'BEGIN { printf "%.2f %.2f\n", (x - ox) / xx, (y - oy) / yy }')
    read -r px py <<<"$punkt"
    zahl Koordinateneingabe ctl14183 "$px"
    zahl Koordinateneingabe ctl14182 "$py"
    knopf Koordinateneingabe ctl14156
    # Back on the plan, the rubber line runs from the corner set to the cursor.
    xdotool mousemove $(pixel 4 3)
    sleep 0.2
    xdotool mousemove $(pixel 4.5 3)
    sleep 0.8
    bild "koordinaten-$name-gesetzt"
    read -r px py < <(pixel "$px" "$py")
    zeile=$(grep -m1 "^fenster	Koordinateneingabe	" "$karte") || { falsch "$name: die Koordinateneingabe ging"; return 1; }
    read -r fx fy fw fh < <(cut -f3-6 <<<"$zeile" | tr '\t' ' ')
    melde "$name: Ecke gesetzt bei $punkt ($px $py), Koordinateneingabe jetzt $fx $fy $fw $fh"
    ((px >= fx && px < fx + fw && py >= fy && py < fy + fh)) &&
      falsch "$name: die Koordinateneingabe steht über der gesetzten Ecke"
    [[ $(grafik | cut -f14) != - ]] || falsch "$name: die Ecke wurde nicht gesetzt"
  fi
  # The tool bar's cancel ends the tool, and the window with it.
  knopf "$haupt" werkzeug44031
  local i
  for ((i = 0; i < 30; ++i)); do
    grep -q "^fenster	Koordinateneingabe	" "$karte" || return 0
    sleep 0.1
  done
  falsch "$name: die Koordinateneingabe blieb nach dem Abbrechen"
  return 0
}

cp "$position" "$ordner/platte.qxx"
starte "$ordner/platte.qxx"
pruefe werkzeug44011 linie
pruefe werkzeug44001 platte
beende
exit $fehler
