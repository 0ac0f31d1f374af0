// The section table of one result kind along a section line: the value at
// every crossing of the line with a mesh edge, interpolated between the edge's
// two nodes; two crossings per row. Averaged support reactions (kinds 14 to 16)
// take the averaged shape of the support line the edge touches, from the one
// averaging the result views use. Coordinates m; values in the kind's unit
// (deflection cm).

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "chapters/ausgabe/ausgabe_kapitel.h"
#include "graphics/gemittelte_reaktion.h"
#include "graphics/modell2d.h"
#include "graphics/modell3d.h"
#include "model/kelf_data.h"
#include "platform/vistra/picture_options.h"
#include "platform/vistra/scene2d.h"
#include "platform/vistra/scene3d.h"
#include "report/bettung.h"
#include "report/bild_masse.h"
#include "report/ergebnis_kapitel.h"
#include "report/gemittelte_reaktionen.h"
#include "report/rtf_ausgabe.h"

namespace kelf::bericht {

using namespace kelf::ausgabe;

namespace {

struct SchnittArt {
    int art;
    const char* titel;
    const char* einheit;
    double faktor;
    std::int32_t gruppe;
    std::int32_t ende;
};

constexpr SchnittArt kArten[] = {
    {0, "Verschiebung", "cm", 100.0, 210000, 300000},
    {1, "Moment mxx", "kNm/m", 1.0, 220000, 300000},
    {2, "Moment myy", "kNm/m", 1.0, 230000, 300000},
    {3, "Moment mxy", "kNm/m", 1.0, 240000, 300000},
    {4, "Querkraft vx", "kN/m", 1.0, 250000, 300000},
    {5, "Querkraft vy", "kN/m", 1.0, 260000, 300000},
    {8, "az", "kN", 1.0, 320000, 350000},
    {9, "rx", "kNm", 1.0, 330000, 350000},
    {10, "ry", "kNm", 1.0, 340000, 350000},
    {11, "arz", "kN/m", 1.0, 360000, 390000},
    {12, "rrx", "kNm/m", 1.0, 370000, 390000},
    {13, "rry", "kNm/m", 1.0, 380000, 390000},
    {14, "amz", "kN/m", 1.0, 400000, 500000},
    {15, "rmx", "kNm/m", 1.0, 410000, 500000},
    {16, "rmy", "kNm/m", 1.0, 420000, 500000},
    {17, "as unten u", "cm²/m", 1.0, 510000, 600000},
    {18, "as unten v", "cm²/m", 1.0, 520000, 600000},
    {19, "as oben u", "cm²/m", 1.0, 530000, 600000},
    {20, "as oben v", "cm²/m", 1.0, 540000, 600000},
    {23, "as schub u", "cm²/m", 1.0, 550000, 600000},
    {24, "as schub v", "cm²/m", 1.0, 560000, 600000},
    // The soil pressure, read from the bedding array: component 0 (at the extremum slots the
    // maximum) and component 1 (the minimum there).
    {kSchnittBodenspannung, "Bodenspannung", "kN/m²", 1.0, 710000, 800000},
    {kSchnittBodenspannungMin, "Bodenspannung min", "kN/m²", 1.0, 710000, 800000},
};

const SchnittArt* ArtVon(int art) {
    for (const SchnittArt& a : kArten)
        if (a.art == art) return &a;
    return nullptr;
}

// Parameter of the crossing of the line p1 → p2 with the line a → b, along p1 → p2; nothing when
// the two are parallel.
std::optional<double> Kreuzung(double p1x, double p1y, double p2x, double p2y, double ax, double ay,
                               double bx, double by) {
    const double rx = p2x - p1x, ry = p2y - p1y, sx = bx - ax, sy = by - ay;
    const double d = rx * sy - ry * sx;
    const double laenge = std::hypot(rx, ry) * std::hypot(sx, sy);
    if (!(std::fabs(d) > 1e-12 * laenge)) return std::nullopt;
    return ((ax - p1x) * sy - (ay - p1y) * sx) / d;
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

    const double ax = linie->StartX, ay = linie->StartY, bx = linie->EndeX, by = linie->EndeY;
    std::vector<double> werte;
    const std::size_t n = std::min(linie->Knoten1daten.size(), linie->Knoten2daten.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int k1 = linie->Knoten1daten[i], k2 = linie->Knoten2daten[i];
        const bool da = k1 >= 0 && k2 >= 0 && static_cast<std::size_t>(k1) < m_.FEKnoten.size() &&
                        static_cast<std::size_t>(k2) < m_.FEKnoten.size();
        if (!da) {
            for (int z = 0; z < 3; ++z) rtf_.ZelleRoh("-");
            werte.push_back(0.0);
            continue;
        }
        const CKelfFEKnoten& n1 = m_.FEKnoten[static_cast<std::size_t>(k1)];
        const CKelfFEKnoten& n2 = m_.FEKnoten[static_cast<std::size_t>(k2)];
        // The crossing of the edge with the section; an edge along the section stands at its first node.
        const double t = std::clamp(Kreuzung(n1.x, n1.y, n2.x, n2.y, ax, ay, bx, by).value_or(0.0), 0.0, 1.0);
        const double px = n1.x + t * (n2.x - n1.x), py = n1.y + t * (n2.y - n1.y);
        rtf_.ZelleZahl(px);
        rtf_.ZelleZahl(py);

        std::optional<double> wert;
        const CKelfLagerLinie* lager = nullptr;
        if (art >= 14 && art <= 16)
            for (const CKelfLagerLinie& l : m_.LagerLinien)
                for (const int k : l.Knotendaten)
                    if (k == k1 || k == k2) lager = &l;
        if (lager != nullptr) {
            // The averaged shape of the touched support line at the place where the section crosses it.
            std::vector<double> knotenwerte;
            bool vollstaendig = true;
            for (const int k : lager->Knotendaten) {
                const std::optional<double> v = Knotenwert(k, fall, art - 6);
                vollstaendig = vollstaendig && v.has_value();
                knotenwerte.push_back(v.value_or(0.0));
            }
            const grafik::GemittelteReaktion g = grafik::Mittele(*lager, knotenwerte);
            double qx = px, qy = py;
            const int f0 = lager->Knotendaten.front(), f1 = lager->Knotendaten.back();
            if (f0 >= 0 && f1 >= 0 && static_cast<std::size_t>(f0) < m_.FEKnoten.size() &&
                static_cast<std::size_t>(f1) < m_.FEKnoten.size()) {
                const CKelfFEKnoten& e0 = m_.FEKnoten[static_cast<std::size_t>(f0)];
                const CKelfFEKnoten& e1 = m_.FEKnoten[static_cast<std::size_t>(f1)];
                if (const auto u = Kreuzung(ax, ay, bx, by, e0.x, e0.y, e1.x, e1.y)) {
                    qx = ax + *u * (bx - ax);
                    qy = ay + *u * (by - ay);
                }
            }
            if (vollstaendig && g.gueltig) wert = g.WertBeiAnteil(AnteilAufLinie(m_, *lager, qx, qy));
        } else {
            const auto knotenwert = [&](int k) -> std::optional<double> {
                if (art != kSchnittBodenspannung && art != kSchnittBodenspannungMin)
                    return Knotenwert(k, fall, art);
                const CErgebnisFeld& b = m_.Bettung.Ergebnis;
                const int c = art == kSchnittBodenspannung ? 0 : 1;
                if (k >= std::min(static_cast<int>(m_.FEKnoten.size()), b.GetNodeCount()) ||
                    !b.IsValidIndex(k, fall, c))
                    return std::nullopt;
                return b.Get(k, fall, c);
            };
            const std::optional<double> w1 = knotenwert(k1), w2 = knotenwert(k2);
            if (w1 && w2) wert = (*w1 + (*w2 - *w1) * t) * a->faktor;
        }
        ZahlOderStrich(wert);
        werte.push_back(wert.value_or(0.0));
    }
    rtf_.TabellenEnde();
    linie->Ergebnisdaten = std::move(werte);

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
    if (const vistra::Status s = bild.SavePicture(*datei, vistra::PictureOptions{b, h, kBildDpi, 1.0}); !s) {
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
