#pragma once
// A hand-made mesh for the result-chapter tests: plate 1, 2 × 1 m, on the
// lines L1 (bottom), L2 (right), L3 (top), L4 (left) and L5 (listed, but no
// element edge lies on it), meshed by two elements:
//
//   3 ---- 4 ---- 5      y = 1
//   |  E1  |  E2  |
//   0 ---- 1 ---- 2      y = 0
//   x = 0  x = 1  x = 2
//
// The only interior edge is 1-4, so nodes 1 and 4 alone stand in the field.
// Results: 2 load cases, combination entries 0 (the extremum entry) and 1;
// case slots 0, 1 the load cases, 2 their extremum, 3 combination 1, 4 the
// combination extremum.

#include <string>
#include <vector>

#include "model/kelf_data.h"
#include "platform/rtfx/rtfx.h"
#include "report/ergebnis_kapitel.h"
#include "report/rtf_schreiber.h"
#include "tests/fem/mesh/test_modell.h"
#include "tests/report/rtf_lesen.h"

namespace ergebnis_test {

inline constexpr int kLF = 2;
inline constexpr int kLK = 2;

inline CKelfFEElement Element(int nr, std::array<int, 4> knoten, std::array<int, 4> linien) {
    CKelfFEElement e;
    e.Nummer = nr;
    e.RegionsNummer = 1;
    e.Knoten = knoten;
    for (std::size_t i = 0; i < 4; ++i)
        e.Kantencode[i] = linien[i] > 0 ? CKelfFEElement::KantencodeAusLinie(linien[i]) : 0;
    return e;
}

// The mesh and a result array of `ergebnisKnoten` node rows (all 0.0), `lastfaelle` load cases.
inline void Netz(CKelfData& m, int ergebnisKnoten = 6, int lastfaelle = kLF) {
    testmodell::Punkt(m, 1, 0, 0);
    testmodell::Punkt(m, 2, 2, 0);
    testmodell::Punkt(m, 3, 2, 1);
    testmodell::Punkt(m, 4, 0, 1);
    for (int i = 0; i < 4; ++i) testmodell::Linie(m, i + 1, i + 1, (i + 1) % 4 + 1, 1);
    testmodell::Linie(m, 5, 1, 3, 1);
    testmodell::Region(m, 1, {1, 2, 3, 4, 5});
    const double xy[6][2] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}};
    for (int i = 0; i < 6; ++i) {
        CKelfFEKnoten k;
        k.Nummer = i;
        k.RegionsNummer = 1;
        k.DOFKnoten = i;
        k.x = xy[i][0];
        k.y = xy[i][1];
        m.FEKnoten.push_back(k);
    }
    m.FEElemente.push_back(Element(1, {0, 1, 4, 3}, {1, 0, 3, 4}));
    m.FEElemente.push_back(Element(2, {1, 2, 5, 4}, {1, 2, 3, 0}));
    m.maxNode = 6;
    m.AnzahlLastfaelle = lastfaelle;
    m.Kollektive.resize(kLK);
    m.Ergebnis.Alloc(ergebnisKnoten, lastfaelle, kLK, CKelfData::kErgebnisKomponenten);
}

// Sets component c of the six nodes in one case slot.
inline void Werte(CKelfData& m, int fall, int c, std::vector<double> w) {
    for (std::size_t k = 0; k < w.size(); ++k) m.Ergebnis.Set(static_cast<int>(k), fall, c, w[k]);
}

// A support line record along L1 over the nodes 0, 1, 2 (2 m).
inline CKelfLagerLinie LagerL1(int form, int anzAnfang = 1, int anzEnde = 1) {
    CKelfLagerLinie l;
    l.Knotendaten = {0, 1, 2};
    l.Laengendaten = {0.5, 1.0, 0.5};
    l.LinienNummer = 1;
    l.Mittelungstyp = form;
    l.AnzAnfang = anzAnfang;
    l.AnzEnde = anzEnde;
    l.LinienLaenge = 2.0;
    return l;
}

// A section line across the three vertical edges at half height (crossings at x = 0, 1, 2).
inline CKelfSchnittlinie SchnittQuer(int nummer) {
    CKelfSchnittlinie s;
    s.Nummer = nummer;
    s.StartX = -0.5;
    s.StartY = 0.5;
    s.EndeX = 2.5;
    s.EndeY = 0.5;
    return s;
}

// Writes one chapter into an RTF file and gives its text back; the hints go to `hinweise`.
inline std::string Kapitel(CKelfData& m, std::int32_t kapitel, std::vector<std::int32_t> codes,
                           const std::string& datei, std::vector<std::string>* hinweise = nullptr) {
    const kelf::bericht::ExtremalTabellen tab = kelf::bericht::BerechneExtremalwerte(m);
    kelf::bericht::RtfSchreiber rtf;
    rtf.Beginne(datei, 1, rtfx::HeaderBlock({"Name=Test"}));
    kelf::bericht::ErgebnisKapitelDienste d;
    d.hinweis = [&](const std::string& h) {
        if (hinweise != nullptr) hinweise->push_back(h);
    };
    int bilder = 0;
    d.seitenDatei = [&](const std::string& name) -> std::optional<std::string> {
        return datei + "." + std::to_string(++bilder) + "_" + name;
    };
    codes.insert(codes.begin(), kapitel);
    kelf::bericht::ErgebnisKapitel(m, rtf, tab, d).Schreibe(kapitel, codes, 0);
    rtf.Beende();
    return bericht_test::RtfText(bericht_test::LiesDatei(datei));
}

// The section table of kind `art` along the model's section line at list position `schnitt` for a
// case slot, written alone into an RTF file; its rows (head rows included).
inline std::vector<std::string> SchnittTabelle(CKelfData& m, int fall, int schnitt, int art,
                                               const std::string& datei) {
    const kelf::bericht::ExtremalTabellen tab = kelf::bericht::BerechneExtremalwerte(m);
    kelf::bericht::RtfSchreiber rtf;
    rtf.Beginne(datei, 1, rtfx::HeaderBlock({"Name=Test"}));
    kelf::bericht::ErgebnisKapitel(m, rtf, tab, {}).WriteSchnittwerte(fall, schnitt, art, {}, 0);
    rtf.Beende();
    std::vector<std::string> t;
    for (const std::string& z : bericht_test::Zeilen(bericht_test::RtfText(bericht_test::LiesDatei(datei))))
        if (z.find(" | ") != std::string::npos) t.push_back(z);
    return t;
}

// The rows of the table under the heading `titel` (head rows included).
inline std::vector<std::string> Tabelle(const std::string& text, const std::string& titel) {
    const auto zeilen = bericht_test::Zeilen(text);
    std::vector<std::string> t;
    auto it = zeilen.begin();
    while (it != zeilen.end() && *it != titel) ++it;
    if (it == zeilen.end()) return t;
    for (++it; it != zeilen.end() && it->find(" | ") != std::string::npos; ++it) t.push_back(*it);
    return t;
}

}  // namespace ergebnis_test
