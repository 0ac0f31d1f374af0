// The table bodies of the support chapters: the support forces and the support
// reactions per metre (node values of the supports, two nodes per row; the
// extremes of the plate slots that carry a support, maxima and minima side by
// side), and the averaged support reactions with their averaging-form table.
// Forces kN, moments kNm; per metre of line kN/m, kNm/m; coordinates and
// lengths m.

#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <string>

#include "evaluation/ausgabe_kapitel.h"
#include "graphics/gemittelte_reaktion.h"
#include "model/kelf_data.h"
#include "platform/vistra/picture_options.h"
#include "platform/vistra/scene2d.h"
#include "report/ergebnis_kapitel.h"
#include "report/gemittelte_reaktionen.h"

namespace kelf::bericht {

using namespace kelf::ausgabe;

namespace {

constexpr int kKraefte[3] = {8, 9, 10};

bool Gueltig(const CKelfData& m, int knoten) {
    return knoten >= 0 && static_cast<std::size_t>(knoten) < m.FEKnoten.size();
}

// The FE nodes of the point supports.
std::set<int> Punktlagerknoten(const CKelfData& m) {
    std::set<int> knoten;
    std::size_t index = 0;
    for (const CKelfAuflager& a : m.Auflager)
        for (const int k : CKelfData::ParseListe(m.AuflagerFEKnoten(index++, a.AuflagerNummer)))
            knoten.insert(k);
    return knoten;
}

// What the peak of an averaging form is, beside the value of a line: ", S/L", ", 1.33·S/L", ", 2·S/L".
std::string SpitzenText(int form) {
    switch (form) {
        case 1:
            return ", S/L";
        case 2:
            return ", 1.33·S/L";
        case 3:
            return ", 2·S/L";
        default:
            return "";
    }
}

int Linien(const CKelfRegion& r) {
    return std::clamp(static_cast<int>(r.RegionMaxLinien), 0, CKelfRegion::kMaxLinien);
}

}  // namespace

void ErgebnisKapitel::KopfAuflager(TabellenArt art) {
    const bool kraefte = art_.kapitel == KapAuflagerkraefte;
    const std::array<const char*, 3> einheiten =
        kraefte ? std::array<const char*, 3>{"[kN]", "[kNm]", "[kNm]"}
                : std::array<const char*, 3>{"[kN/m]", "[kNm/m]", "[kNm/m]"};
    if (art == TabellenArt::Knotenwerte) {
        rtf_.Tabelle(std::array{2.4, 1.1, 1.4, 1.55, 1.55, 2.4, 1.1, 1.4, 1.55, 1.55});
        rtf_.Kopf(true);
        for (int h = 0; h < 2; ++h)
            for (const char* t : {"Koordinaten", "Platte", "Az", "Rx", "Ry"}) rtf_.Zelle(t);
        rtf_.Tabelle(std::array{1.2, 1.2, 1.1, 1.4, 1.55, 1.55, 1.2, 1.2, 1.1, 1.4, 1.55, 1.55});
        rtf_.Kopf(true);
        for (int h = 0; h < 2; ++h) {
            for (const char* t : {"X [m]", "Y [m]", "Nr."}) rtf_.Zelle(t);
            for (const char* e : einheiten) rtf_.ZelleRoh(e);
        }
    } else {
        const std::array breiten{1.1, 1.4, 1.0, 1.4, 1.55, 1.55, 1.1, 1.4, 1.0, 1.4, 1.55, 1.55};
        rtf_.Tabelle(breiten);
        rtf_.Kopf(true);
        for (const char* mm : {"max", "min"}) {
            for (const char* t : {"Platte", "Lage"}) rtf_.Zelle(t);
            rtf_.Zelle(mm);
            for (const char* t : {"Az", "Rx", "Ry"}) rtf_.Zelle(t);
        }
        rtf_.Tabelle(breiten);
        rtf_.Kopf(true);
        for (int h = 0; h < 2; ++h) {
            for (int i = 0; i < 3; ++i) rtf_.ZelleRoh("-");
            for (const char* e : einheiten) rtf_.ZelleRoh(e);
        }
    }
    rtf_.Kopf(false);
}

void ErgebnisKapitel::AuflagerTabelle(int fall) {
    const auto zeile = [&](int k, int platte) {
        if (!Gueltig(m_, k) || m_.FEKnoten[static_cast<std::size_t>(k)].RegionsNummer != platte ||
            !Gezeigt(k))
            return;
        KnotenZellen(k);
        for (const int c : art_.arten) ZahlOderStrich(Knotenwert(k, fall, c));
    };
    for (const CKelfRegion& r : m_.Regionen) {
        if (r.IstLoch()) continue;
        for (const CKelfLagerLinie& l : m_.LagerLinien)
            for (const int k : l.Knotendaten) zeile(k, r.RegionsNummer);
        std::size_t index = 0;
        for (const CKelfAuflager& a : m_.Auflager)
            for (const int k : CKelfData::ParseListe(m_.AuflagerFEKnoten(index++, a.AuflagerNummer)))
                zeile(k, r.RegionsNummer);
    }
    rtf_.TabellenEnde();
}

void ErgebnisKapitel::AuflagerExtremum(int fall) {
    const std::set<int> punkte = Punktlagerknoten(m_);
    std::size_t p = 0;
    for (const CKelfRegion& r : m_.Regionen) {
        if (r.IstLoch()) continue;
        for (int j = 0; j <= Linien(r); ++j) {
            std::array<const ExtremalWert*, 3> w{};
            for (int i = 0; i < 3; ++i)
                w[static_cast<std::size_t>(i)] =
                    tab_.Wert(p, static_cast<std::size_t>(j), art_.arten[static_cast<std::size_t>(i)], fall);
            bool gedruckt = false;
            if (j == 0) {
                for (const ExtremalWert* e : w)
                    if (e != nullptr && (punkte.count(e->MaxKnoten) != 0 || punkte.count(e->MinKnoten) != 0))
                        gedruckt = true;
            } else {
                const int linie = r.RegLinienNummer[static_cast<std::size_t>(j - 1)];
                gedruckt = std::any_of(m_.LagerLinien.begin(), m_.LagerLinien.end(),
                                       [&](const CKelfLagerLinie& l) { return l.LinienNummer == linie; });
            }
            if (!gedruckt) continue;
            for (const bool max : {true, false}) {
                rtf_.ZelleInt(r.RegionsNummer);
                rtf_.BenutzerZelle(LageText(r, j));
                rtf_.Zelle(max ? "max" : "min");
                for (const ExtremalWert* e : w) {
                    std::optional<double> v;
                    if (e != nullptr && (max ? e->HatMax() : e->HatMin())) v = max ? e->MaxWert : e->MinWert;
                    ZahlOderStrich(v);
                }
            }
        }
        ++p;
    }
    rtf_.TabellenEnde();
}

// ---- averaged support reactions ----

namespace {

// The averaging of a line for one component and case; invalid when a node of the line has no result.
grafik::GemittelteReaktion MitteleSicher(const CKelfData& m, const CKelfLagerLinie& l,
                                         const std::function<std::optional<double>(int)>& wert) {
    std::vector<double> werte;
    for (const int k : l.Knotendaten) {
        const std::optional<double> v = wert(k);
        if (!v) return {};
        werte.push_back(*v);
    }
    return grafik::Mittele(m, l, werte);
}

}  // namespace

void ErgebnisKapitel::GemittelteTabelle(int fall) {
    for (const CKelfRegion& r : m_.Regionen) {
        if (r.IstLoch()) continue;
        for (const CKelfLagerLinie& l : m_.LagerLinien) {
            std::array<grafik::GemittelteReaktion, 3> a;
            for (int c = 0; c < 3; ++c)
                a[static_cast<std::size_t>(c)] =
                    MitteleSicher(m_, l, [&](int k) { return Knotenwert(k, fall, kKraefte[c]); });
            for (const int k : l.Knotendaten) {
                if (!Gueltig(m_, k) ||
                    m_.FEKnoten[static_cast<std::size_t>(k)].RegionsNummer != r.RegionsNummer || !Gezeigt(k))
                    continue;
                KnotenZellen(k);
                const CKelfFEKnoten& n = m_.FEKnoten[static_cast<std::size_t>(k)];
                const double t = AnteilAufLinie(m_, l, n.x, n.y);
                for (const grafik::GemittelteReaktion& g : a)
                    ZahlOderStrich(g.gueltig ? std::optional<double>(g.WertBeiAnteil(t)) : std::nullopt);
            }
        }
        std::size_t index = 0;
        for (const CKelfAuflager& s : m_.Auflager)
            for (const int k : CKelfData::ParseListe(m_.AuflagerFEKnoten(index++, s.AuflagerNummer))) {
                if (!Gueltig(m_, k) ||
                    m_.FEKnoten[static_cast<std::size_t>(k)].RegionsNummer != r.RegionsNummer || !Gezeigt(k))
                    continue;
                KnotenZellen(k);
                for (const int c : kKraefte) ZahlOderStrich(Knotenwert(k, fall, c));
            }
    }
    rtf_.TabellenEnde();
}

void ErgebnisKapitel::GemittelteExtremum(int fall) {
    const std::set<int> punkte = Punktlagerknoten(m_);
    const std::vector<std::vector<int>> aktionen = Aktionen(m_);
    const std::vector<int> typen = LastfallTypen(m_, nLF_);
    std::size_t p = 0;
    for (const CKelfRegion& r : m_.Regionen) {
        if (r.IstLoch()) continue;
        for (int j = 0; j <= Linien(r); ++j) {
            std::array<std::optional<double>, 3> maxima, minima;
            bool gedruckt = false;
            int form = 0;  // the averaging form of the line whose peak the row shows
            if (j == 0) {
                for (int c = 0; c < 3; ++c) {
                    const ExtremalWert* e = tab_.Wert(p, 0, kKraefte[c], fall);
                    if (e == nullptr) continue;
                    if (punkte.count(e->MaxKnoten) != 0 || punkte.count(e->MinKnoten) != 0) gedruckt = true;
                    if (e->HatMax()) maxima[static_cast<std::size_t>(c)] = e->MaxWert;
                    if (e->HatMin()) minima[static_cast<std::size_t>(c)] = e->MinWert;
                }
            } else {
                const int linie = r.RegLinienNummer[static_cast<std::size_t>(j - 1)];
                // Several records of one line: the last one gives the values.
                const CKelfLagerLinie* l = nullptr;
                for (const CKelfLagerLinie& k : m_.LagerLinien)
                    if (k.LinienNummer == linie) l = &k;
                if (l != nullptr) {
                    gedruckt = true;
                    form = l->Mittelungstyp;
                    const double f = grafik::Spitzenfaktor(l->Mittelungstyp);
                    const bool messbar = f != 0.0 && l->LinienLaenge > 0.0;
                    for (int c = 0; c < 3; ++c) {
                        if (!messbar) continue;
                        if (fall == nLF_) {
                            std::vector<double> summen;
                            bool vollstaendig = true;
                            for (int lf = 0; lf < nLF_ && vollstaendig; ++lf) {
                                const grafik::GemittelteReaktion g = MitteleSicher(
                                    m_, *l, [&](int k) { return Knotenwert(k, lf, kKraefte[c]); });
                                vollstaendig = g.gueltig;
                                summen.push_back(g.summe);
                            }
                            if (!vollstaendig) continue;
                            const Huelle h = UeberlagereLastfaelle(summen, typen, aktionen);
                            maxima[static_cast<std::size_t>(c)] = f * h.max / l->LinienLaenge;
                            minima[static_cast<std::size_t>(c)] = f * h.min / l->LinienLaenge;
                        } else {
                            const grafik::GemittelteReaktion g = MitteleSicher(
                                m_, *l, [&](int k) { return Knotenwert(k, fall, kKraefte[c]); });
                            if (!g.gueltig) continue;
                            maxima[static_cast<std::size_t>(c)] = minima[static_cast<std::size_t>(c)] =
                                g.spitze;
                        }
                    }
                }
            }
            if (!gedruckt) continue;
            for (const bool max : {true, false}) {
                rtf_.ZelleInt(r.RegionsNummer);
                rtf_.BenutzerZelle(LageText(r, j) + SpitzenText(form));
                rtf_.Zelle(max ? "max" : "min");
                for (const auto& v : max ? maxima : minima) ZahlOderStrich(v);
            }
        }
        ++p;
    }
    rtf_.TabellenEnde();
}

std::optional<std::string> ErgebnisKapitel::FormBild(int form) {
    if (form < 1 || form > 3) return std::nullopt;
    if (const auto it = formBilder_.find(form); it != formBilder_.end()) return it->second;
    if (!dienste_.seitenDatei) return std::nullopt;
    const auto datei = dienste_.seitenDatei("mittelungsform.png");
    if (!datei) return std::nullopt;
    // A 100 × 50 drawing: the shape in cyan with a black outline over a dimension line with ticks.
    vistra::Scene2D g;
    g.SetViewWindow(0.0, 0.0, 100.0, 50.0);
    const double y0 = 20.0, y1 = 45.0, xa = 5.0, xe = 95.0, b = xe - xa;
    std::vector<double> x, y;
    if (form == 1) {
        x = {xa, xe, xe, xa};
        y = {y0, y0, y1, y1};
    } else if (form == 2) {
        x = {xa, xe, xe - b / 4, xa + b / 4};
        y = {y0, y0, y1, y1};
    } else {
        x = {xa, xe, xa + b / 2};
        y = {y0, y0, y1};
    }
    g.SetPen(0x00FFFF00, 0, 0, true);
    g.DrawPolygon(x, y);
    g.SetPen(0, 0, 3, true);
    g.DrawPolygon(x, y);
    g.DrawLine(xa, 10.0, xe, 10.0);
    std::vector<double> marken{xa, xe};
    std::vector<std::pair<double, std::string>> texte;
    if (form == 1) texte = {{xa + b / 2, "L"}};
    if (form == 2) {
        marken.insert(marken.end(), {xa + b / 4, xe - b / 4});
        texte = {{xa + b / 8, "L/4"}, {xa + b / 2, "L/2"}, {xe - b / 8, "L/4"}};
    }
    if (form == 3) {
        marken.push_back(xa + b / 2);
        texte = {{xa + b / 4, "L/2"}, {xe - b / 4, "L/2"}};
    }
    for (const double m : marken) g.DrawLine(m, 6.0, m, 14.0);
    for (const auto& [tx, t] : texte)
        g.DrawScaledText(tx - 3.0 * static_cast<double>(t.size()), 0.5, 0.0, 8.0, t);
    if (!g.SavePicture(*datei, vistra::PictureOptions{100, 50, 300.0, 1.0})) return std::nullopt;
    formBilder_[form] = *datei;
    return datei;
}

void ErgebnisKapitel::Mittelungsform() {
    rtf_.Absatz(-4, "Mittelungsform");
    rtf_.Tabelle(std::array{2.66, 2.66, 2.66, 2.66, 2.66, 2.66});
    rtf_.Kopf(true);
    for (int h = 0; h < 2; ++h)
        for (const char* t : {"Rand", "Länge", "Form"}) rtf_.Zelle(t);
    rtf_.Kopf(false);
    for (std::size_t i = 0; i < m_.LagerLinien.size(); ++i) {
        const CKelfLagerLinie& l = m_.LagerLinien[i];
        const bool links = i % 2 == 0;
        rtf_.ZelleRoh(MitZahl("L%d", l.LinienNummer));
        rtf_.ZelleZahl(l.LinienLaenge);
        const int form = l.Mittelungstyp;
        if (const auto bild = FormBild(form)) {
            rtf_.ZellenBild(*bild, form == 3 && links ? 1.8 : 2.0, 0.7);
        } else {
            rtf_.ZelleRoh("-");
        }
    }
    if (m_.LagerLinien.size() % 2 == 1)
        for (int i = 0; i < 3; ++i) rtf_.ZelleRoh("");
    rtf_.TabellenEnde();
    if (!m_.LagerLinien.empty())
        rtf_.Absatz(
            0, Tr("Die Werte „auf L…“ der Tabellen max/min sind die Spitzen der Mittelungsform des Randes: "
                  "Rechteck S/L, Trapez 1.33·S/L, Dreieck 2·S/L; S ist die Summe der Knotenkräfte des "
                  "Randes (ein Endknoten, den k Lagerlinien teilen, mit 1/k), L die Länge des Randes."));
}

}  // namespace kelf::bericht
