// The tables of the support chapters: the support forces, the support
// reactions per metre and the averaged support reactions, each support place
// once (lager_stellen.h) with its node number, plates and supports; the
// maxima and minima per support, over the combinations with the combination
// that gives them; and the averaging-form table. Point supports carry nodal
// forces: in the per-metre chapters they have a table of their own.
// Forces kN, moments kNm; per metre of line kN/m, kNm/m; coordinates and
// lengths m.

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "evaluation/ausgabe_kapitel.h"
#include "graphics/gemittelte_reaktion.h"
#include "model/kelf_data.h"
#include "platform/vistra/picture_options.h"
#include "platform/vistra/scene2d.h"
#include "report/ergebnis_kapitel.h"
#include "report/gemittelte_reaktionen.h"
#include "report/lager_stellen.h"

namespace kelf::bericht {

using namespace kelf::ausgabe;

namespace {

constexpr int kKraefte[3] = {8, 9, 10};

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

namespace {

// A cell of a table that is laid out once its values are known (columns of zeros are left out).
struct Zelle {
    enum class Art { Zahl, Ganz, Text, Strich } art = Art::Strich;
    double zahl = 0.0;
    long ganz = 0;
    std::string text;
    static Zelle Z(std::optional<double> v) {
        Zelle z;
        if (v) {
            z.art = Art::Zahl;
            z.zahl = *v;
        }
        return z;
    }
    static Zelle G(long v) {
        Zelle z;
        z.art = Art::Ganz;
        z.ganz = v;
        return z;
    }
    static Zelle T(std::string t) {
        Zelle z;
        z.art = Art::Text;
        z.text = std::move(t);
        return z;
    }
};

struct Spalte {
    std::string kopf;     // translated
    std::string einheit;  // as it stands
    double breite = 1.0;  // cm
    int wertGruppe = -1;  // value column of component g (0 Az, 1 Rx, 2 Ry)
};

// Whether every number of the columns of component g would print as 0.00.
bool GruppeNull(const std::vector<Spalte>& spalten, const std::vector<std::vector<Zelle>>& zeilen, int g) {
    for (const auto& z : zeilen)
        for (std::size_t i = 0; i < spalten.size() && i < z.size(); ++i)
            if (spalten[i].wertGruppe == g && z[i].art == Zelle::Art::Zahl && std::fabs(z[i].zahl) >= 0.005)
                return false;
    return true;
}

// Writes head and rows. The moment columns (components 1 and 2) whose values are all zero, as at
// supports free to rotate, are left out; the line naming them is returned (empty when none is).
// Rows of at most `paarAb` cells go two to a table row.
std::string SchreibeTabelle(RtfSchreiber& rtf, std::vector<Spalte> spalten,
                            std::vector<std::vector<Zelle>> zeilen, std::size_t paarAb,
                            const std::array<const char*, 3>& namen) {
    std::string weg;
    for (int g = 1; g <= 2; ++g) {
        if (zeilen.empty() || !GruppeNull(spalten, zeilen, g)) continue;
        if (!weg.empty()) weg += ", ";
        weg += namen[static_cast<std::size_t>(g)];
        for (std::size_t i = spalten.size(); i-- > 0;)
            if (spalten[i].wertGruppe == g) {
                spalten.erase(spalten.begin() + static_cast<std::ptrdiff_t>(i));
                for (auto& z : zeilen)
                    if (i < z.size()) z.erase(z.begin() + static_cast<std::ptrdiff_t>(i));
            }
    }
    const int mal = spalten.size() <= paarAb ? 2 : 1;
    std::vector<double> breiten;
    for (int h = 0; h < mal; ++h)
        for (const Spalte& s : spalten) breiten.push_back(s.breite);
    rtf.Tabelle(breiten);
    rtf.Kopf(true);
    for (int h = 0; h < mal; ++h)
        for (const Spalte& s : spalten) rtf.ZelleRoh(s.kopf);
    for (int h = 0; h < mal; ++h)
        for (const Spalte& s : spalten) rtf.ZelleRoh(s.einheit);
    rtf.Kopf(false);
    for (const auto& z : zeilen)
        for (const Zelle& c : z) switch (c.art) {
                case Zelle::Art::Zahl:
                    rtf.ZelleZahl(c.zahl);
                    break;
                case Zelle::Art::Ganz:
                    rtf.ZelleInt(c.ganz);
                    break;
                case Zelle::Art::Text:
                    rtf.BenutzerZelle(c.text);
                    break;
                case Zelle::Art::Strich:
                    rtf.ZelleRoh("-");
                    break;
            }
    if (mal == 2 && zeilen.size() % 2 == 1)
        for (std::size_t i = 0; i < spalten.size(); ++i) rtf.ZelleRoh("");
    rtf.TabellenEnde();
    return weg.empty() ? std::string() : weg + ": " + Tr("alle Werte 0.00, Spalten nicht gedruckt.");
}

}  // namespace

std::optional<double> ErgebnisKapitel::StellenWert(int knoten, int fall, int c) const {
    // The reactions per metre of a split node are those of the node whose degrees of freedom it uses.
    if (c >= 11 && c <= 13 && knoten >= 0 && static_cast<std::size_t>(knoten) < m_.FEKnoten.size()) {
        const int d = m_.FEKnoten[static_cast<std::size_t>(knoten)].DOFKnoten;
        if (d >= 0 && d < knoten_) return Knotenwert(d, fall, c);
    }
    return Knotenwert(knoten, fall, c);
}

Extrem ErgebnisKapitel::Huelle(int fall, const std::function<std::optional<double>(int)>& wert) const {
    Extrem e;
    if (fall == nLF_) {
        std::vector<double> werte;
        for (int lf = 0; lf < nLF_; ++lf) {
            const std::optional<double> v = wert(lf);
            if (!v) return {};
            werte.push_back(*v);
        }
        return LastfallHuelle(m_, werte);
    }
    if (fall == nLF_ + nLK_ && nLK_ > 1) {
        for (int k = 1; k < nLK_; ++k)
            if (const std::optional<double> v = wert(nLF_ + k)) e.Nimm(*v, k);
        return e;
    }
    if (const std::optional<double> v = wert(fall)) e.Nimm(*v, 0);
    return e;
}

void ErgebnisKapitel::AuflagerFall(TabellenArt art, int fall) {
    const bool kraefte = art_.kapitel == KapAuflagerkraefte;
    const bool gemittelt = art_.kapitel == KapGemittelteReaktionen;
    const bool kolExtremum = fall == nLF_ + nLK_ && nLK_ > 1;
    // Each row names the case that gives it: the combination, or the load case where the load cases'
    // envelope takes single cases (a superposition by the actions has none).
    const bool lfExtremum = fall == nLF_ && nLF_ > 1 && !LastfaelleUeberlagert(m_, nLF_);
    const bool mitFall = kolExtremum || lfExtremum;
    const char* fallKopf = kolExtremum ? "LK" : "LF";
    const std::array<const char*, 3> namen{"Az", "Rx", "Ry"};
    const std::array<const char*, 3> proMeter{"[kN/m]", "[kNm/m]", "[kNm/m]"};
    const std::array<const char*, 3> knotenEinheit{"[kN]", "[kNm]", "[kNm]"};
    const std::vector<Lagerstelle> stellen = Lagerstellen(m_);
    const auto gezeigt = [&](const Lagerstelle& s) {
        return std::any_of(s.kopien.begin(), s.kopien.end(), [&](int k) { return Gezeigt(k); });
    };
    // What stands beside Az in a max/min row: the node of the extreme, or (averaged lines) the
    // peak of the per-metre reaction at a node of the line with its node and case.
    enum class Neben { Knoten, Spitze };
    const auto kopf = [&](const std::array<const char*, 3>& einheiten, Neben neben) {
        std::vector<Spalte> sp;
        if (art == TabellenArt::Knotenwerte) {
            sp = {{Tr("Knoten"), "Nr.", 1.3},
                  {"X", "[m]", 1.2},
                  {"Y", "[m]", 1.2},
                  {Tr("Platte"), "Nr.", 1.1},
                  {Tr("Lager"), "", 1.5}};
            for (std::size_t c = 0; c < 3; ++c)
                sp.push_back({namen[c], einheiten[c], 1.6, static_cast<int>(c)});
        } else {
            sp = {{Tr("Lager"), "", 2.0}, {Tr("Platte"), "Nr.", 1.1}, {"max/", "min", 1.0}};
            for (std::size_t c = 0; c < 3; ++c) {
                sp.push_back({namen[c], einheiten[c], 1.7, static_cast<int>(c)});
                if (mitFall) sp.push_back({fallKopf, "Nr.", 0.8, static_cast<int>(c)});
                if (c != 0) continue;
                if (neben == Neben::Spitze) {
                    sp.push_back({Tr("Az Knoten"), "[kN/m]", 1.7, 0});
                    sp.push_back({Tr("Knoten"), "Nr.", 1.2, 0});
                    if (mitFall) sp.push_back({fallKopf, "Nr.", 0.8, 0});
                } else {
                    sp.push_back({Tr("Knoten"), "Nr.", 1.2, 0});
                }
            }
        }
        return sp;
    };
    const auto fallZelle = [](const Extrem& x, bool max) {
        return x.gueltig ? Zelle::G(max ? x.maxFall : x.minFall) : Zelle{};
    };
    const auto knotenZelle = [](const Extrem& x, bool max) {
        const int k = max ? x.maxKnoten : x.minKnoten;
        return x.gueltig && k >= 0 ? Zelle::G(k) : Zelle{};
    };
    // Two rows (max, min) of an extremum table.
    const auto extremZeilen = [&](std::vector<std::vector<Zelle>>& zeilen, const std::string& lager,
                                  const std::string& platten, const std::array<Extrem, 3>& e,
                                  const Extrem* spitze) {
        for (const bool max : {true, false}) {
            std::vector<Zelle> z{Zelle::T(lager), Zelle::T(platten), Zelle::T(max ? "max" : "min")};
            for (std::size_t c = 0; c < 3; ++c) {
                const Extrem& x = e[c];
                z.push_back(x.gueltig ? Zelle::Z(max ? x.max : x.min) : Zelle{});
                if (mitFall) z.push_back(fallZelle(x, max));
                if (c != 0) continue;
                if (spitze != nullptr) {
                    z.push_back(spitze->gueltig ? Zelle::Z(max ? spitze->max : spitze->min) : Zelle{});
                    z.push_back(knotenZelle(*spitze, max));
                    if (mitFall) z.push_back(fallZelle(*spitze, max));
                } else {
                    z.push_back(knotenZelle(x, max));
                }
            }
            zeilen.push_back(std::move(z));
        }
    };
    // The envelope of component c at the places of a support, each extreme with its node.
    const auto stellenHuelle = [&](const std::vector<const Lagerstelle*>& liste, int c) {
        Extrem e;
        for (const Lagerstelle* s : liste) {
            Extrem x = Huelle(fall, [&](int f) { return StellenWert(s->knoten, f, c); });
            x.maxKnoten = x.minKnoten = s->knoten;
            e.Nimm(x);
        }
        return e;
    };
    const auto stellenExtrem = [&](const std::vector<const Lagerstelle*>& liste, int c0) {
        std::array<Extrem, 3> e;
        for (int c = 0; c < 3; ++c) e[static_cast<std::size_t>(c)] = stellenHuelle(liste, c0 + c);
        return e;
    };
    const auto plattenVon = [](const std::vector<const Lagerstelle*>& liste) {
        std::vector<int> platten;
        for (const Lagerstelle* s : liste)
            for (const int p : s->platten)
                if (std::find(platten.begin(), platten.end(), p) == platten.end()) platten.push_back(p);
        std::sort(platten.begin(), platten.end());
        return PlattenText(platten);
    };
    // A line's plates are those it bounds (its end places may touch others).
    const auto linienPlatten = [&](int nr, const std::vector<const Lagerstelle*>& liste) {
        const CKelfLinie* l = m_.GetLinie(nr);
        if (l == nullptr || l->Region1 == 0) return plattenVon(liste);
        std::vector<int> platten{l->Region1};
        if (l->Region2 != 0 && l->Region2 != l->Region1) platten.push_back(l->Region2);
        std::sort(platten.begin(), platten.end());
        return PlattenText(platten);
    };
    // Supports whose slab lifts somewhere: each gets a line of its own under the table.
    std::vector<std::string> zug;
    const auto pruefeZug = [&](const std::string& lager, const Extrem& az, const char* einheit) {
        if (!az.gueltig || az.max < 0.005 || az.maxKnoten < 0) return;
        const CKelfFEKnoten& k = m_.FEKnoten[static_cast<std::size_t>(az.maxKnoten)];
        std::string t = lager + ": " + Tr("Zug") + " +" + Fest(az.max, 2) + " " + einheit + " " +
                        Tr("an Knoten") + " " + std::to_string(az.maxKnoten) + " (x = " + Fest(k.x, 2) +
                        " m, y = " + Fest(k.y, 2) + " m";
        if (mitFall && az.maxFall > 0) t += ", " + std::string(fallKopf) + " " + std::to_string(az.maxFall);
        t += "): " + Tr("die Platte hebt dort ab, das Lager muss Zug aufnehmen.");
        zug.push_back(std::move(t));
    };

    // Point supports carry nodal forces in kN: in the forces table itself, in a table of their own
    // where the other values are per metre. Each point of a support has rows of its own.
    const auto punktlager = [&](std::vector<std::vector<Zelle>>& zeilen) {
        if (art == TabellenArt::Knotenwerte) {
            for (const Lagerstelle& s : stellen) {
                // A place on a line is listed with its line in the forces table.
                if (s.punktlager.empty() || (kraefte && !s.linien.empty()) || !gezeigt(s)) continue;
                std::vector<Zelle> z{Zelle::G(s.knoten), Zelle::Z(s.x), Zelle::Z(s.y),
                                     Zelle::T(PlattenText(s.platten)), Zelle::T(PunktLagerText(s))};
                for (const int c : kKraefte) z.push_back(Zelle::Z(Knotenwert(s.knoten, fall, c)));
                zeilen.push_back(std::move(z));
                pruefeZug(PunktLagerText(s), stellenHuelle({&s}, kKraefte[0]), "kN");
            }
            return;
        }
        for (const CKelfAuflager& a : m_.Auflager)
            for (const Lagerstelle& s : stellen) {
                if (std::find(s.punktlager.begin(), s.punktlager.end(), a.AuflagerNummer) ==
                    s.punktlager.end())
                    continue;
                const std::array<Extrem, 3> e = stellenExtrem({&s}, kKraefte[0]);
                const std::string name = PunktLagerText(s, a.AuflagerNummer);
                extremZeilen(zeilen, name, PlattenText(s.platten), e, nullptr);
                pruefeZug(name, e[0], "kN");
            }
    };

    std::vector<std::vector<Zelle>> zeilen;
    const int c0 = art_.arten.front();  // 8, 11 or 14
    const char* einheit = kraefte ? "kN" : "kN/m";
    if (art == TabellenArt::Knotenwerte) {
        if (gemittelt) {
            // The averaged value belongs to its line: a corner shows each line's value.
            for (const CKelfLagerLinie& l : m_.LagerLinien) {
                std::array<grafik::GemittelteReaktion, 3> a;
                for (std::size_t c = 0; c < 3; ++c)
                    a[c] = MitteleSicher(m_, l, [&](int k) { return Knotenwert(k, fall, kKraefte[c]); });
                for (const Lagerstelle& s : stellen) {
                    if (std::find(s.linien.begin(), s.linien.end(), l.LinienNummer) == s.linien.end() ||
                        !gezeigt(s))
                        continue;
                    std::vector<Zelle> z{Zelle::G(s.knoten), Zelle::Z(s.x), Zelle::Z(s.y),
                                         Zelle::T(PlattenText(s.platten)),
                                         Zelle::T(MitZahl("L%d", l.LinienNummer))};
                    const double t = AnteilAufLinie(m_, l, s.x, s.y);
                    for (const grafik::GemittelteReaktion& g : a)
                        z.push_back(g.gueltig ? Zelle::Z(g.WertBeiAnteil(t)) : Zelle{});
                    zeilen.push_back(std::move(z));
                }
            }
        } else {
            for (const Lagerstelle& s : stellen) {
                if (s.linien.empty() || !gezeigt(s)) continue;
                std::vector<Zelle> z{Zelle::G(s.knoten), Zelle::Z(s.x), Zelle::Z(s.y),
                                     Zelle::T(PlattenText(s.platten)), Zelle::T(s.LagerText())};
                for (int c = 0; c < 3; ++c) z.push_back(Zelle::Z(StellenWert(s.knoten, fall, c0 + c)));
                zeilen.push_back(std::move(z));
            }
        }
    }
    // One support line may be named by several records: each line once.
    std::vector<int> linien;
    for (const CKelfLagerLinie& l : m_.LagerLinien)
        if (std::find(linien.begin(), linien.end(), l.LinienNummer) == linien.end())
            linien.push_back(l.LinienNummer);
    for (const int nr : linien) {
        std::vector<const Lagerstelle*> liste;
        for (const Lagerstelle& s : stellen)
            if (std::find(s.linien.begin(), s.linien.end(), nr) != s.linien.end()) liste.push_back(&s);
        // The nodes' own values: the averages hide where a line lifts or peaks.
        const Extrem spitze = stellenHuelle(liste, gemittelt ? 11 : c0);
        pruefeZug(MitZahl("L%d", nr), spitze, einheit);
        if (art == TabellenArt::Knotenwerte) continue;
        if (!gemittelt) {
            extremZeilen(zeilen, MitZahl("L%d", nr), linienPlatten(nr, liste), stellenExtrem(liste, c0),
                         nullptr);
            continue;
        }
        // Several records of one line: the last one gives the values.
        const CKelfLagerLinie* l = nullptr;
        for (const CKelfLagerLinie& k : m_.LagerLinien)
            if (k.LinienNummer == nr) l = &k;
        const double f = grafik::Spitzenfaktor(l->Mittelungstyp);
        std::array<Extrem, 3> e;
        if (f != 0.0 && l->LinienLaenge > 0.0)
            for (std::size_t c = 0; c < 3; ++c) {
                // The envelope runs over the weighted sums; the row shows the peak of the form.
                e[c] = Huelle(fall, [&](int v) -> std::optional<double> {
                    const grafik::GemittelteReaktion g =
                        MitteleSicher(m_, *l, [&](int k) { return Knotenwert(k, v, kKraefte[c]); });
                    if (!g.gueltig) return std::nullopt;
                    return g.summe;
                });
                e[c].max *= f / l->LinienLaenge;
                e[c].min *= f / l->LinienLaenge;
            }
        extremZeilen(zeilen, MitZahl("L%d", nr) + SpitzenText(l->Mittelungstyp), linienPlatten(nr, liste), e,
                     &spitze);
    }
    const std::size_t paarAb = art == TabellenArt::Knotenwerte ? 6 : 0;
    // The notes follow the case's last table (FallTabellen writes them).
    const auto notizen = [&](std::string weg) {
        if (!weg.empty()) FallNotiz(std::move(weg));
    };
    if (kraefte) {
        punktlager(zeilen);
        if (!zeilen.empty())
            notizen(
                SchreibeTabelle(rtf_, kopf(knotenEinheit, Neben::Knoten), std::move(zeilen), paarAb, namen));
    } else {
        if (!zeilen.empty())
            notizen(SchreibeTabelle(rtf_, kopf(proMeter, gemittelt ? Neben::Spitze : Neben::Knoten),
                                    std::move(zeilen), paarAb, namen));
        std::vector<std::vector<Zelle>> punkte;
        punktlager(punkte);
        if (!punkte.empty()) {
            rtf_.Absatz(0, Tr("Punktlager: Knotenkräfte [kN] und -momente [kNm]"));
            notizen(
                SchreibeTabelle(rtf_, kopf(knotenEinheit, Neben::Knoten), std::move(punkte), paarAb, namen));
        }
    }
    for (std::string& t : zug) FallNotiz(std::move(t));
}

void ErgebnisKapitel::FallNotiz(std::string text) {
    if (std::find(fallNotizen_.begin(), fallNotizen_.end(), text) == fallNotizen_.end())
        fallNotizen_.push_back(std::move(text));
}

std::string ErgebnisKapitel::PunktLagerText(const Lagerstelle& s, int auflager) const {
    // The point of the model at the place names it; the support alone would merge the columns of a
    // support group.
    std::string punkt;
    for (const CKelfPunkt& p : m_.Punkte)
        if (std::fabs(p.X.GetValue() - s.x) < 1e-3 && std::fabs(p.Y.GetValue() - s.y) < 1e-3) {
            punkt = MitZahl("P%d", p.PunktNummer);
            break;
        }
    std::string t;
    for (const int a : s.punktlager) {
        if (auflager > 0 && a != auflager) continue;
        if (!t.empty()) t += '/';
        t += MitZahl("RB%d", a);
    }
    return punkt.empty() ? t : t + " " + punkt;
}

std::optional<std::string> ErgebnisKapitel::FormBild(int form) {
    if (form < 1 || form > 3) return std::nullopt;
    if (const auto it = formBilder_.find(form); it != formBilder_.end()) return it->second;
    if (!dienste_.seitenDatei) return std::nullopt;
    const auto datei = dienste_.seitenDatei("mittelungsform.png");
    if (!datei) return std::nullopt;
    // A 100 × 50 drawing: the shape in cyan with a black outline over a dimension line with ticks,
    // the lengths below in a quarter of its height.
    vistra::Scene2D g;
    g.SetViewWindow(0.0, 0.0, 100.0, 50.0);
    const double y0 = 27.0, y1 = 48.0, xa = 5.0, xe = 95.0, b = xe - xa;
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
    g.DrawLine(xa, 20.0, xe, 20.0);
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
    for (const double m : marken) g.DrawLine(m, 16.0, m, 24.0);
    for (const auto& [tx, t] : texte)
        g.DrawScaledText(tx - 4.0 * static_cast<double>(t.size()), 0.5, 0.0, 13.0, t);
    if (!g.SavePicture(*datei, vistra::PictureOptions{400, 200, 300.0, 1.0})) return std::nullopt;
    formBilder_[form] = *datei;
    return datei;
}

void ErgebnisKapitel::Mittelungsform() {
    rtf_.Absatz(-4, "Mittelungsform");
    rtf_.Tabelle(std::array{2.66, 2.66, 2.66, 2.66, 2.66, 2.66});
    rtf_.Kopf(true);
    for (int h = 0; h < 2; ++h)
        for (const char* t : {"Rand", "Länge", "Form"}) rtf_.Zelle(t);
    for (int h = 0; h < 2; ++h)
        for (const char* t : {"-", "[m]", "-"}) rtf_.ZelleRoh(t);
    rtf_.Kopf(false);
    for (std::size_t i = 0; i < m_.LagerLinien.size(); ++i) {
        const CKelfLagerLinie& l = m_.LagerLinien[i];
        rtf_.ZelleRoh(MitZahl("L%d", l.LinienNummer));
        rtf_.ZelleZahl(l.LinienLaenge);
        const int form = l.Mittelungstyp;
        if (const auto bild = FormBild(form)) {
            // Its "L/4" legible on paper: about 9 pt at 1.2 cm height.
            rtf_.ZellenBild(*bild, 2.4, 1.2);
        } else {
            rtf_.ZelleRoh("-");
        }
    }
    if (m_.LagerLinien.size() % 2 == 1)
        for (int i = 0; i < 3; ++i) rtf_.ZelleRoh("");
    rtf_.TabellenEnde();
    if (!m_.LagerLinien.empty())
        rtf_.Absatz(
            0, Tr("Die Werte der Tabellen max/min pro Lager sind die Spitzen der Mittelungsform des Randes: "
                  "Rechteck S/L, Trapez 1.33·S/L, Dreieck 2·S/L; S ist die Summe der Knotenkräfte des "
                  "Randes (ein Endknoten, den k Lagerlinien teilen, mit 1/k), L die Länge des Randes."));
}

}  // namespace kelf::bericht
