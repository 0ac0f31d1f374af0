#!/usr/bin/env python3
"""Writes a position of m x m square plates of 1 m (side by side, sharing their edges) with
(m + 1)^2 points, 2 m (m + 1) lines and m^2 regions: `platte_n.py N DATEI` takes the least m
with (m + 1)^2 >= N points. Used to time reading and drawing against the number of vertices."""
import math
import sys


def main():
    n, ziel = int(sys.argv[1]), sys.argv[2]
    m = max(1, math.isqrt(max(n, 4) - 1))
    while (m + 1) ** 2 < n:
        m += 1
    p = lambda i, j: j * (m + 1) + i + 1  # point (i, j), i along x
    zeilen = ['<root progname="KELF" modulename="" version="13.64">', "  <info/>", "  <input>",
              '    <system Norm="1" Netzgroesse="0.5">', "      <PunktDaten>"]
    for j in range(m + 1):
        for i in range(m + 1):
            zeilen.append(f'        <Punkt PunktNummer="{p(i, j)}" XKoord="{i}" YKoord="{j}"/>')
    zeilen += ["      </PunktDaten>", "      <LinienDaten>"]
    region = lambda i, j: j * m + i + 1 if 0 <= i < m and 0 <= j < m else 0
    linien = {}  # (start, end) -> number
    nummer = 0

    def linie(a, b, r1, r2):
        nonlocal nummer
        nummer += 1
        linien[(a, b)] = nummer
        r1, r2 = (r1, r2) if r1 else (r2, 0)
        zeilen.append(f'        <Linie LinienNummer="{nummer}" StartPunkt="{a}" EndPunkt="{b}" '
                      f'Region1="{r1}" Region2="{r2}"/>')

    for j in range(m + 1):
        for i in range(m):
            linie(p(i, j), p(i + 1, j), region(i, j), region(i, j - 1))
    for j in range(m):
        for i in range(m + 1):
            linie(p(i, j), p(i, j + 1), region(i - 1, j), region(i, j))
    zeilen += ["      </LinienDaten>", "      <RegionsDaten>"]
    for j in range(m):
        for i in range(m):
            rand = [linien[(p(i, j), p(i + 1, j))], linien[(p(i + 1, j), p(i + 1, j + 1))],
                    linien[(p(i, j + 1), p(i + 1, j + 1))], linien[(p(i, j), p(i, j + 1))]]
            zeilen.append(f'        <Region RegionsNummer="{region(i, j)}" RegionGeschlossen="1" '
                          'RegionDicke="20" RegionBetonID="4" RegionStahlID="1" RegionCox="3" '
                          'RegionCoy="3" RegionCux="3" RegionCuy="3" Winkel_xu="0" Winkel_xv="90">')
            zeilen.append('          <Material EModulBeton="33000" nue="0.2"/>')
            zeilen.append("          <RegionsLinien>")
            zeilen += [f'            <LinienNr RegLinienNummer="{k}"/>' for k in rand]
            zeilen.append("          </RegionsLinien>")
            zeilen.append("        </Region>")
    zeilen += ["      </RegionsDaten>", "    </system>", "  </input>", "</root>", ""]
    with open(ziel, "w", encoding="utf-8") as f:
        f.write("\n".join(zeilen))


if __name__ == "__main__":
    main()
