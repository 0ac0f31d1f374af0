# Helpers of the tests that work `kelf edit` from outside with the X server's own mouse and keyboard
# (xdotool on Xvfb). Sourced with the script's arguments; the caller sets `ordner` (its folder) and `kelf`
# (the program) first, and starts the program with `starte`. Where buttons, fields, tabs, entries, texts
# and the drawing are is read from the map the program writes ($KELF_SCREEN_MAP, platform/ui_qt/screen_map.h).

# A program the walk starts, or the walk fails at once naming the Debian package that brings it
# (scripts/setup installs them all): a missing one would otherwise show as a window that never came or
# a count of nothing.
braucht() {
  local programm=$1 paket=$2
  command -v "$programm" >/dev/null ||
    { echo "FEHLER: $programm fehlt: das Debian-Paket $paket bringt es (scripts/setup installiert es)" >&2; exit 1; }
}
braucht xvfb-run xvfb
braucht xauth xauth
braucht xdotool xdotool
braucht xwininfo x11-utils
braucht xprop x11-utils

# Each walk runs on an X server of its own (1280 × 800), in a folder made afresh: sourced the first time,
# this starts the script again under xvfb-run with the same arguments and does not come back.
if [[ -z ${KELF_MAUS_INNEN:-} ]]; then
  rm -rf "$ordner"
  mkdir -p "$ordner"
  KELF_MAUS_INNEN=1 exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi
# Settings of the walk's own: what the user or another run set does not change it.
export KELF_CONFIG_HOME="$ordner/konfig"

karte="$ordner/karte.txt"
protokoll="$ordner/protokoll.txt"
: >"$protokoll"
fehler=0
pid=0
haupt="kelf [^	]*"

melde() { echo "$*" | tee -a "$protokoll"; }
falsch() { melde "FEHLER: $*"; fehler=1; }
# A grab of the screen for the one who looks at a run, where ImageMagick is installed.
bild() { if command -v import >/dev/null; then import -window root "$ordner/$1.png" 2>/dev/null || true; fi; }

# `kelf edit POSITION`, with the map written and the desktop's opener replaced by `true`.
starte() {
  KELF_SCREEN_MAP="$karte" KELF_OPEN_PROGRAM=true "$kelf" edit "$1" 2>"$ordner/stderr.txt" &
  pid=$!
  trap beende EXIT
  warte "^knopf	$haupt	werkzeug44009	" 30 >/dev/null || { falsch "das Fenster kam nicht"; exit 1; }
  sleep 1
}
beende() {
  if kill -0 "$pid" 2>/dev/null; then kill "$pid"; wait "$pid" 2>/dev/null || true; fi
}

# The first line of the map that matches the extended regular expression, waited for up to $2 seconds.
warte() {
  local muster=$1 sekunden=${2:-10} i
  for ((i = 0; i < sekunden * 10; ++i)); do
    if [[ -f $karte ]] && grep -m1 -E -- "$muster" "$karte"; then return 0; fi
    kill -0 "$pid" 2>/dev/null || { melde "kelf edit endete"; cat "$ordner/stderr.txt"; return 1; }
    sleep 0.1
  done
  return 1
}
# The centre of the thing of a map line (fields 4 to 7 are its x y w h).
mitte() { awk -F'\t' '{ printf "%d %d\n", $4 + $6 / 2, $5 + $7 / 2 }'; }
klicke() {
  xdotool mousemove "$1" "$2"
  sleep 0.15
  xdotool click 1
  sleep 0.4
}
klicke_zeile() { klicke $(mitte <<<"$1"); }
doppelklicke_zeile() {
  xdotool mousemove $(mitte <<<"$1")
  sleep 0.15
  xdotool click --repeat 2 --delay 80 1
  sleep 0.5
}
knopf() {  # TITLE-PATTERN NAME: a click on the centre of that button
  local zeile
  zeile=$(warte "^knopf	$1	$2	") || { falsch "kein Knopf $2 in \"$1\""; return 1; }
  klicke_zeile "$zeile"
}
knopf_text() {  # TITLE-PATTERN TEXT: a click on the enabled button of that text
  local zeile
  zeile=$(warte "^knopf	$1	[^	]*(	[^	]*){4}	1	[01]	$2$") || { falsch "kein Knopf \"$2\" in \"$1\""; return 1; }
  klicke_zeile "$zeile"
}
reiter() {  # TITLE-PATTERN TEXT: a click on the tab of that text
  local zeile
  zeile=$(warte "^reiter	$1	[0-9]+(	[^	]*){4}	$2$") || { falsch "kein Reiter \"$2\" in \"$1\""; return 1; }
  klicke_zeile "$zeile"
  sleep 0.5
}
# The largest 2D graph of the main window: NAME x y w h x0 y0 xx xy yx yy rubber.
grafik() {
  grep -E "^grafik	kelf " "$karte" | awk -F'\t' '{ print $6 * $7, $0 }' | sort -n -r | head -1 | cut -d' ' -f2-
}
# The screen pixel of the drawing point (x, y) m.
pixel() {
  grafik | awk -F'\t' -v x="$1" -v y="$2" '{ printf "%d %d\n", $8 + x * $10 + y * $12 + 0.5, $9 + x * $11 + y * $13 + 0.5 }'
}
klicke_bild() { klicke $(pixel "$1" "$2"); }
# A text typed into a field of a window: a click into it, all selected, the text typed.
tippe() {
  local zeile
  zeile=$(warte "^feld	$1	$2	") || { falsch "kein Feld $2 in \"$1\""; return 1; }
  klicke_zeile "$zeile"
  xdotool key ctrl+a
  xdotool type --delay 30 "$3"
  sleep 0.2
}
# A cell of a table of a window: its map line (ROW,COL as the map counts them, header rows included),
# waited for up to $4 seconds (3).
zelle() { warte "^zelle	$1	$2	([^	]*	){4}$3	" "${4:-3}"; }
# The text of a cell now, empty when it is not shown.
zelltext() { grep -m1 -P "^zelle\t$1\t$2\t([^\t]*\t){4}$3\t" "$karte" | cut -f9 || true; }
# Clicks into a cell, types the text and ends it with Enter.
tippe_zelle() {  # TITLE-PATTERN NAME ROW,COL TEXT
  local zeile
  zeile=$(zelle "$1" "$2" "$3") || { falsch "keine Zelle $3 in $2"; return 1; }
  klicke_zeile "$zeile"
  xdotool type --delay 30 "$4"
  xdotool key Return
  sleep 0.5
}
# A click on the square of a check box or the mark of a radio button (Qt takes no click beside them).
haken() {  # TITLE-PATTERN NAME
  local zeile
  zeile=$(warte "^knopf	$1	$2	") || { falsch "kein Knopf $2 in \"$1\""; return 1; }
  klicke $(awk -F'\t' '{ printf "%d %d\n", $4 + 7, $5 + $7 / 2 }' <<<"$zeile")
}
# Clicks the button of a dialog that opened, if one did within 3 s.
bestaetige_falls() {
  local zeile
  if zeile=$(warte "^knopf	$1	ctl1	" 3); then klicke_zeile "$zeile"; fi
}
# The message box that shows a text matching the pattern, within $2 seconds: its line of the map.
meldung() { warte "^text	[^	]*	[^	]*(	[^	]*){4}	.*$1" "${2:-5}"; }
# OK of the message box whose map line is $1.
meldung_ok() {
  local titel
  titel=$(cut -f2 <<<"$1")
  knopf_text "$titel" OK
}
# The message box shown now (its window "kelf") stands over the main window while that is still shown, as
# its transient: the box belongs to the input it speaks of. A failure where it does not.
meldung_ueber_hauptfenster() {
  local hauptfenster box
  hauptfenster=$(xdotool search --onlyvisible --name "^kelf – " 2>/dev/null | head -1 || true)
  if [[ -z $hauptfenster ]] || ! xwininfo -id "$hauptfenster" | grep -q "Map State: IsViewable"; then
    falsch "die Meldung kommt, nachdem das Hauptfenster geschlossen ist"
  else
    box=$(xdotool search --onlyvisible --name "^kelf$" 2>/dev/null | head -1 || true)
    [[ -n $box && $(xprop -id "$box" WM_TRANSIENT_FOR) == *"$(printf '0x%x' "$hauptfenster")"* ]] ||
      falsch "die Meldung gehört nicht zum Hauptfenster"
  fi
}
# OK of every message box that shows within $1 seconds (each logged), until none is left.
quittiere_meldungen() {
  local zeile
  while zeile=$(warte "^text	kelf	qt_msgbox_label	" "${1:-3}"); do
    melde "quittiert: $(cut -f8 <<<"$zeile")"
    knopf_text kelf OK
    sleep 0.3
  done
  return 0
}
# OK in the main window, and the end of `kelf edit` waited for (the load-transfer hint answered).
beende_mit_ok() {
  local i rc zeile
  # A click right after a message box closed can come while the window still leaves the box's modal loop,
  # and is lost then: the window's OK is clicked again every two seconds while no box is open.
  sleep 0.5
  knopf_text "$haupt" OK
  for ((i = 0; i < 150; ++i)); do
    kill -0 "$pid" 2>/dev/null || break
    if zeile=$(grep -m1 -E "^knopf	kelf	[^	]*(	[^	]*){4}	1	[01]	OK$" "$karte"); then
      klicke_zeile "$zeile"
    elif ((i % 20 == 19)) && zeile=$(grep -m1 -E "^knopf	$haupt	[^	]*(	[^	]*){4}	1	[01]	OK$" "$karte"); then
      kill -0 "$pid" 2>/dev/null && klicke_zeile "$zeile"
    fi
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && { falsch "kelf edit endet nach OK nicht"; bild ok-haengt; cp "$karte" "$ordner/karte-ok-haengt.txt"; kill "$pid"; }
  wait "$pid" && rc=0 || rc=$?
  trap - EXIT
  [[ $rc == 0 ]] || { falsch "kelf edit endete mit $rc"; cat "$ordner/stderr.txt"; }
}
