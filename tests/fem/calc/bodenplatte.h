/*
 * Builds the XML text of one foundation slab as a string, with the mesh size as the one value the
 * caller chooses. Numbers tie the text together: lines name points, regions name lines, and loads
 * name either region 1 or the column points, so renumbering an element means changing each list
 * that refers to it. The compression steel tests write the string to a file, run the combinations
 * command and then the calculation on it, and read the results back. Their expected node numbers,
 * such as 388 at x 2.5, y 6.0 m, belong to this geometry at a mesh size of 0.5, so moving a point
 * or line can break them.
 */
#pragma once
// A raft of the calculation tests, written as a position document.

#include <string>

namespace kelftest {

// The raft: 10 × 8 m, 40 cm, C30/37, B500B after SIA 262, ks = 20 MN/m³ without tension, an opening
// of 1.2 × 1.2 m at (4.4 … 5.6, 3.4 … 4.6), columns at (2.5 | 7.5, 2 | 6). Load case 1 permanent:
// self-weight, 5 kN/m², 900 kN per column; 2 imposed (category A): 2 kN/m², 400 kN per column;
// 3 temperature, 10 K warmer at the bottom (SIA 260 category 8).
inline std::string Bodenplatte(double netz) {
    return R"(<root progname="KELF" modulename="" version="13.64">
  <info/>
  <input>
    <system Norm="2" Netzgroesse=")" +
           std::to_string(netz) + R"(">
      <PunktDaten>
        <Punkt PunktNummer="1" XKoord="0" YKoord="0"/>
        <Punkt PunktNummer="2" XKoord="10" YKoord="0"/>
        <Punkt PunktNummer="3" XKoord="10" YKoord="8"/>
        <Punkt PunktNummer="4" XKoord="0" YKoord="8"/>
        <Punkt PunktNummer="5" XKoord="4.4" YKoord="3.4"/>
        <Punkt PunktNummer="6" XKoord="5.6" YKoord="3.4"/>
        <Punkt PunktNummer="7" XKoord="5.6" YKoord="4.6"/>
        <Punkt PunktNummer="8" XKoord="4.4" YKoord="4.6"/>
        <Punkt PunktNummer="9" XKoord="2.5" YKoord="2"/>
        <Punkt PunktNummer="10" XKoord="7.5" YKoord="2"/>
        <Punkt PunktNummer="11" XKoord="7.5" YKoord="6"/>
        <Punkt PunktNummer="12" XKoord="2.5" YKoord="6"/>
      </PunktDaten>
      <LinienDaten>
        <Linie LinienNummer="1" StartPunkt="1" EndPunkt="2" Region1="1"/>
        <Linie LinienNummer="2" StartPunkt="2" EndPunkt="3" Region1="1"/>
        <Linie LinienNummer="3" StartPunkt="3" EndPunkt="4" Region1="1"/>
        <Linie LinienNummer="4" StartPunkt="4" EndPunkt="1" Region1="1"/>
        <Linie LinienNummer="5" StartPunkt="5" EndPunkt="6" Region1="2" Region2="1"/>
        <Linie LinienNummer="6" StartPunkt="6" EndPunkt="7" Region1="2" Region2="1"/>
        <Linie LinienNummer="7" StartPunkt="7" EndPunkt="8" Region1="2" Region2="1"/>
        <Linie LinienNummer="8" StartPunkt="8" EndPunkt="5" Region1="2" Region2="1"/>
      </LinienDaten>
      <RegionsDaten>
        <Region RegionsNummer="1" RegionGeschlossen="1" RegionHatLoch="1" RegionDicke="40" RegionBetonID="4"
                RegionStahlID="1" RegionCox="5" RegionCoy="5" RegionCux="5" RegionCuy="5" Winkel_xu="0" Winkel_xv="90">
          <Material nue="0.2"/>
          <RegionsLinien><LinienNr RegLinienNummer="1"/><LinienNr RegLinienNummer="2"/>
            <LinienNr RegLinienNummer="3"/><LinienNr RegLinienNummer="4"/></RegionsLinien>
        </Region>
        <Region RegionsNummer="2" RegionGeschlossen="1" LochinRegion="1">
          <Material nue="0.2"/>
          <RegionsLinien><LinienNr RegLinienNummer="5"/><LinienNr RegLinienNummer="6"/>
            <LinienNr RegLinienNummer="7"/><LinienNr RegLinienNummer="8"/></RegionsLinien>
        </Region>
      </RegionsDaten>
    </system>
    <Belastung>
      <LastDaten LastNummer="1" LastFallnummer="1" Lasttext="Eigengewicht" LastTyp="4" Pza="25" Liste="1"/>
      <LastDaten LastNummer="2" LastFallnummer="1" Lasttext="Ausbau" LastTyp="3" Pza="5" Liste="1"/>
      <LastDaten LastNummer="3" LastFallnummer="1" Lasttext="Stützen G" LastTyp="1" Pza="900" Liste="9,10,11,12"/>
      <LastDaten LastNummer="4" LastFallnummer="2" Lasttext="Nutzlast" LastTyp="3" Pza="2" Liste="1"/>
      <LastDaten LastNummer="5" LastFallnummer="2" Lasttext="Stützen Q" LastTyp="1" Pza="400" Liste="9,10,11,12"/>
      <LastDaten LastNummer="6" LastFallnummer="3" Lasttext="Temperatur" LastTyp="7" Pza="0" Pze="10" Liste="1"/>
    </Belastung>
    <Einwirkungen TragSV="1" staendig="1" haeufig="1" selten="1"/>
    <lastUeberlagerung>
      <lastfaelle>
        <lastfall lf="1" einw="1"/>
        <lastfall lf="2" einw="2"/>
        <lastfall lf="3" einw="3"/>
      </lastfaelle>
      <einwirkungen>
        <einwirkung einw="1" indexGruppe="0" indexGruppeHHHH="0"/>
        <einwirkung einw="2" indexGruppe="1" indexGruppeHHHH="1" indexKategorie="0"/>
        <einwirkung einw="3" indexGruppe="1" indexGruppeHHHH="1" indexKategorie="8"/>
      </einwirkungen>
    </lastUeberlagerung>
    <Bettung BettungsID="2">
      <BettungsDaten>
        <BettungsWerte Nummer="1" BodenName="Kies" RegionsListe="1" Bettungsziffer="20000"/>
      </BettungsDaten>
    </Bettung>
  </input>
</root>
)";
}

}  // namespace kelftest
