// The section table of one result kind along a section line: the value at
// every crossing of the line with a mesh edge, two crossings per row. The
// samples are those of the section diagrams (graphics/schnitt_diagramm.h):
// the same crossings, the same node values (reinforcement less the basic
// reinforcement, as the reinforcement chapter's node tables print it) and the
// same averaging of support reactions (kinds 14 to 16), so that the table,
// the diagram below it and the results chapter show one set of numbers.
// Coordinates m; values in the kind's unit (deflection cm); a crossing whose
// nodes the result array does not hold prints "-", one at a node not designed
// "n. b." with the legend the node tables give it.

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "evaluation/ausgabe_kapitel.h"
#include "graphics/modell2d.h"
#include "graphics/modell3d.h"
#include "graphics/schnitt_diagramm.h"
#include "model/kelf_data.h"
#include "platform/vistra/picture_options.h"
#include "platform/vistra/scene2d.h"
#include "platform/vistra/scene3d.h"
#include "report/bettung.h"
#include "report/bild_masse.h"
#include "report/ergebnis_kapitel.h"
#include "report/nicht_bemessen_legende.h"
#include "report/rtf_ausgabe.h"

namespace kelf::bericht {

using namespace kelf::ausgabe;

namespace {

struct SchnittArt {
    int art;
    const char* titel;
    const char* einheit;
    std::int32_t gruppe;
    std::int32_t ende;
};

constexpr SchnittArt kArten[] = {
    {0, "Verschiebung", "cm", 210000, 300000},
    {1, "Moment mxx", "kNm/m", 220000, 300000},
    {2, "Moment myy", "kNm/m", 230000, 300000},
    {3, "Moment mxy", "kNm/m", 240000, 300000},
    {4, "Querkraft vx", "kN/m", 250000, 300000},
    {5, "Querkraft vy", "kN/m", 260000, 300000},
    {8, "az", "kN", 320000, 350000},
    {9, "rx", "kNm", 330000, 350000},
    {10, "ry", "kNm", 340000, 350000},
    {11, "arz", "kN/m", 360000, 390000},
    {12, "rrx", "kNm/m", 370000, 390000},
    {13, "rry", "kNm/m", 380000, 390000},
    {14, "amz", "kN/m", 400000, 500000},
    {15, "rmx", "kNm/m", 410000, 500000},
    {16, "rmy", "kNm/m", 420000, 500000},
    {17, "as unten u", "cm²/m", 510000, 600000},
    {18, "as unten v", "cm²/m", 520000, 600000},
    {19, "as oben u", "cm²/m", 530000, 600000},
    {20, "as oben v", "cm²/m", 540000, 600000},
    {23, "as schub u", "cm²/m", 550000, 600000},
    {24, "as schub v", "cm²/m", 560000, 600000},
    // The soil pressure, read from the bedding array: component 0 (at the extremum slots the
    // maximum) and component 1 (the minimum there).
    {kSchnittBodenspannung, "Bodenspannung", "kN/m²", 710000, 800000},
    {kSchnittBodenspannungMin, "Bodenspannung min", "kN/m²", 710000, 800000},
};

const SchnittArt* ArtVon(int art) {
    for (const SchnittArt& a : kArten)
        if (a.art == art) return &a;
    return nullptr;
}

}  // namespace

void ErgebnisKapitel::WriteSchnittwerte(int fall, int schnitt, int art,
                                        const std::vector<std::int32_t>& codes, std::size_t start) {
    const SchnittArt* a = ArtVon(art);
    CKelfSchnittlinie* linie = nullptr;
    int s = 0;
    for (CKelfSchnittlinie& l : m_.Schnittlinien)
        if (++s == schnitt) linie = &l;
    if (a == nullptr || linie == nullptr) return;
    m_.ErgebnisFall = fall;
    m_.ErgebnisKomponente = art;

    const std::array breiten{2.0, 2.0, 3.5, 2.0, 2.0, 3.5};
    rtf_.Tabelle(breiten);
    rtf_.Kopf(true);
    for (int h = 0; h < 2; ++h) {
        rtf_.ZelleRoh("X");
        rtf_.ZelleRoh("Y");
        rtf_.Zelle(a->titel);
    }
    for (int h = 0; h < 2; ++h) {
        rtf_.ZelleRoh("m");
        rtf_.ZelleRoh("m");
        rtf_.ZelleRoh(a->einheit);
    }
    rtf_.Kopf(false);

    // The crossings follow the mesh the results belong to, as the diagram's do: computed from the
    // line's end points, never taken from an earlier mesh.
    grafik::ErgebnisAnsicht ansicht;
    ansicht.ErgebnisTyp = art == kSchnittBodenspannungMin ? kSchnittBodenspannung : art;
    ansicht.BettungsKomponente = art == kSchnittBodenspannungMin ? 1 : 0;
    ansicht.ErgebnisFall = fall;
    const std::vector<grafik::SchnittProbe> proben =
        grafik::SchnittProben(m_, ansicht, *linie).value_or(std::vector<grafik::SchnittProbe>{});
    CKelfSchnittKreuzungen kreuzungen;
    std::vector<double> gedruckt;
    bool nichtBemessen = false;
    for (const grafik::SchnittProbe& p : proben) {
        rtf_.ZelleZahl(p.x);
        rtf_.ZelleZahl(p.y);
        // A node not designed has no reinforcement value: marked as the node tables mark it.
        if (p.nichtBemessen) {
            rtf_.ZelleRoh("n. b.");
            nichtBemessen = true;
        } else {
            ZahlOderStrich(p.gueltig ? std::optional<double>(p.wert) : std::nullopt);
        }
        kreuzungen.Knoten1daten.push_back(p.knoten1);
        kreuzungen.Knoten2daten.push_back(p.knoten2);
        kreuzungen.Laengendaten.push_back(p.s);
        gedruckt.push_back(p.gueltig ? p.wert : 0.0);
    }
    rtf_.TabellenEnde();
    if (nichtBemessen) rtf_.Absatz(0, Tr(kNichtBemessenLegende));
    m_.SetzeSchnittVerlauf(*linie, std::move(kreuzungen), std::move(gedruckt));

    // The diagrams of the section: one per picture item of the kind's group, in 2D or as the band in 3D.
    for (std::size_t i = start; i < codes.size(); ++i) {
        const std::int32_t code = codes[i];
        if (KapitelCode(code) != a->gruppe && code >= a->ende) break;
        if (KapitelCode(code) != a->gruppe || !IstBildEintrag(code)) continue;
        if (IstBild3D(code) ? SchnittDiagramm3D(*linie, art, fall) : SchnittDiagramm(*linie, art, fall))
            continue;
        if (dienste_.hinweis)
            dienste_.hinweis(MitZahl(Tr("Schnittdiagramm nicht enthalten (nicht darstellbar): Schnitt Nr=%d"),
                                     linie->Nummer));
    }
}

bool ErgebnisKapitel::SchnittDiagramm(const CKelfSchnittlinie& linie, int art, int fall) {
    if (!dienste_.seitenDatei) return false;
    // The picture's pixels and font divisor as the other result pictures have them.
    const auto [b, h] = BildPixelVon(m_.Darstellung);
    double bcm = 0.0, hcm = 0.0;
    Crtf_Ausgabe::PixelsToCm(b, h, &bcm, &hcm);
    grafik::Ansicht2D ansicht;
    ansicht.SchriftFaktor = Crtf_Ausgabe::CalcBildFaktor(bcm, hcm);
    grafik::ModellAnsicht2D sicht;
    sicht.ergebnis.ErgebnisTyp = art == kSchnittBodenspannungMin ? kSchnittBodenspannung : art;
    sicht.ergebnis.BettungsKomponente = art == kSchnittBodenspannungMin ? 1 : 0;
    sicht.ergebnis.ErgebnisFall = fall;
    sicht.SchnittlinieAnsicht = linie.Nummer;
    vistra::Scene2D bild;
    bild.SetClientArea(0, 0, b, h);
    bild.SetInteractive(false);
    const grafik::Modell2DBericht r = grafik::DrawModell2D(m_, ansicht, sicht, bild);
    if (r.sicht != grafik::Sicht2D::Schnitt || !r.gezeichnet) return false;
    const auto datei = dienste_.seitenDatei("schnitt.png");
    if (!datei) return false;
    if (const vistra::Status s = bild.SavePicture(*datei, vistra::PictureOptions{b, h, kBildDpi, 1.0, true});
        !s) {
        rtf_.Melde(Tr("Bild nicht geschrieben: ") + s.message);
        return false;
    }
    rtf_.Bild(*datei, BildBreiteCmVon(m_), kBildHoehe);
    rtf_.BenutzerAbsatz(-12, r.text);
    return true;
}

bool ErgebnisKapitel::SchnittDiagramm3D(const CKelfSchnittlinie& linie, int art, int fall) {
    if (!dienste_.seitenDatei) return false;
    const auto [b, h] = BildPixelVon(m_.Darstellung);
    grafik::ModellAnsicht2D sicht;
    sicht.ergebnis.ErgebnisTyp = art == kSchnittBodenspannungMin ? kSchnittBodenspannung : art;
    sicht.ergebnis.BettungsKomponente = art == kSchnittBodenspannungMin ? 1 : 0;
    sicht.ergebnis.ErgebnisFall = fall;
    sicht.SchnittlinieAnsicht = linie.Nummer;
    const auto datei = dienste_.seitenDatei("schnitt3d.png");
    if (!datei) return false;
    const grafik::Modell3DBild r = grafik::SpeichereModell3D(m_, grafik::Ansicht2D{}, sicht, b, h, *datei);
    if (!r.bericht.ergebnis || !r.bericht.gezeichnet) return false;
    if (!r.status) {
        rtf_.Melde(Tr("Bild nicht geschrieben: ") + r.status.message);
        return false;
    }
    rtf_.Bild(*datei, BildBreiteCmVon(m_), kBildHoehe);
    rtf_.BenutzerAbsatz(-12, r.bericht.text);
    return true;
}

}  // namespace kelf::bericht
