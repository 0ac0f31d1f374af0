#include "graphics/eingabe/polygon_linie.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "graphics/eingabe/eingabe_text.h"
#include "model/editing/ebenen_geometrie.h"
#include "model/kelf_data.h"

namespace kelf::grafik {

namespace {

// Parameter margins along a line (0 at its start, 1 at its end).
constexpr double kRand = 0.0001;
constexpr double kEndGrenze = 0.9999;
// End-zone width per centimetre of the owning region's thickness, in parameter units.
constexpr double kEndZoneJeCm = 0.003;

bool Innerhalb(double t) {
    return kRand < t && t < 1.0 + kRand;
}
bool AufStrecke(double t) {
    return -kRand < t && t < 1.0 + kRand;
}

// A boundary line as it will be once the planned splits are made.
struct Strecke {
    int linie = 0;   // model line it is (a piece of)
    int nummer = 0;  // number shown in the questions
    EbenenPunkt a, b;
    double e = 0.0;  // end-zone width
    bool hatRegion = false;
};

const CKelfRegion* Besitzer(const CKelfData& m, int linie) {
    for (const CKelfRegion& r : m.Regionen) {
        const int n = std::min(r.RegionMaxLinien, CKelfRegion::kMaxLinien);
        if (std::find(r.RegLinienNummer.begin(), r.RegLinienNummer.begin() + n, linie) !=
            r.RegLinienNummer.begin() + n)
            return &r;
    }
    return nullptr;
}

// Parameter of p on the segment, or 1000 when p does not lie on its carrier line.
double AufLinie(const EbenenPunkt& p, const Strecke& s) {
    const double t = Parameter(p, s.a, s.b);
    return Abstand(p, PunktBei(s.a, s.b, t)) < kGleicherPunkt ? t : 1000.0;
}

void Teile(std::vector<Strecke>& strecken, std::size_t i, const EbenenPunkt& p, int neueNummer) {
    Strecke rest = strecken[i];
    rest.a = p;
    rest.nummer = neueNummer;
    strecken[i].b = p;
    strecken.push_back(rest);
}

int NaechsteLinienNummer(const CKelfData& m, const std::vector<Strecke>& strecken) {
    int n = m.Linien.IsEmpty() ? 0 : m.Linien.GetTail()->LinienNummer;
    for (const Strecke& s : strecken) n = std::max(n, s.nummer);
    return n + 1;
}

// The segment i holding p strictly inside, among the pieces of its model line.
std::size_t StueckMit(const std::vector<Strecke>& strecken, int linie, const EbenenPunkt& p) {
    for (std::size_t i = 0; i < strecken.size(); ++i) {
        if (strecken[i].linie != linie) continue;
        const double t = AufLinie(p, strecken[i]);
        if (kRand < t && t < 1.0 - kRand) return i;
    }
    return strecken.size();
}

// The boundary lines, as the planned splits leave them; with `alle` also the
// lines between two regions.
std::vector<Strecke> Randlinien(const CKelfData& m, const std::vector<GeplanteTeilung>& teilungen,
                                bool alle) {
    std::vector<Strecke> strecken;
    for (const CKelfLinie& l : m.Linien) {
        if (!alle && l.Region1 != 0 && l.Region2 != 0) continue;  // between two regions
        if (l.StartPunkt.IsNull() || l.EndPunkt.IsNull()) continue;
        Strecke s{l.LinienNummer, l.LinienNummer, PunktLage(*l.StartPunkt.Get()),
                  PunktLage(*l.EndPunkt.Get())};
        if (const CKelfRegion* r = Besitzer(m, l.LinienNummer)) {
            s.hatRegion = true;
            s.e = kEndZoneJeCm * r->RegionDicke;
        }
        strecken.push_back(s);
    }
    for (const GeplanteTeilung& t : teilungen)
        if (const std::size_t i = StueckMit(strecken, t.linie, t.punkt); i < strecken.size())
            Teile(strecken, i, t.punkt, NaechsteLinienNummer(m, strecken));
    return strecken;
}

bool Frage(std::string_view text, int nummer, bool automatisch, const Rueckmeldung& an) {
    if (automatisch) return true;
    return an.Frage(FrageArt::JaNein, EingabeText(text, nummer));
}

constexpr std::string_view kTeilen =
    "Die neue Linie schneidet die Linie L%d.\nSoll die Linie L%d beim Schnittpunkt geteilt werden?";
constexpr std::string_view kAnfang =
    "Die neue Linie schneidet die Linie L%d.\nSoll der Schnittpunkt der Anfangspunkt der Linie L%d sein?";
constexpr std::string_view kEnde =
    "Die neue Linie schneidet die Linie L%d.\nSoll der Schnittpunkt der Endpunkt der Linie L%d sein?";

enum class Antwort { Nichts, Ja, Nein };

// A point at parameter t of segment i: split there, or moved onto its start or
// end when it lies in an end zone; nothing at the very ends. A crossing exactly
// at the end-zone width goes to the end point; a point of a side running along
// the line moves there only from inside the end zone.
Antwort Loese(const CKelfData& m, std::vector<Strecke>& strecken, std::size_t i, double t, EbenenPunkt& punkt,
              PolygonEingabe& eingabe, bool automatisch, bool entlang, const Rueckmeldung& an) {
    const Strecke s = strecken[i];
    const double a = std::abs(t);
    if (s.e < a && a < 1.0 - s.e) {
        if (!Frage(kTeilen, s.nummer, automatisch, an)) return Antwort::Nein;
        eingabe.teilungen.push_back({s.linie, punkt});
        Teile(strecken, i, punkt, NaechsteLinienNummer(m, strecken));
        return Antwort::Ja;
    }
    if (kRand < a && a < s.e) {
        if (!Frage(kAnfang, s.nummer, automatisch, an)) return Antwort::Nein;
        punkt = s.a;
        return Antwort::Ja;
    }
    if (a < kEndGrenze && (!entlang || a > 1.0 - s.e)) {
        if (!Frage(kEnde, s.nummer, automatisch, an)) return Antwort::Nein;
        punkt = s.b;
        return Antwort::Ja;
    }
    return Antwort::Nichts;
}

}  // namespace

bool CheckPolygonLinie(const CKelfData& m, PolygonEingabe& eingabe, bool automatisch,
                       const Rueckmeldung& an) {
    std::vector<EbenenPunkt>& p = eingabe.puffer;
    const std::size_t n = p.size();
    if (n < 2) return false;
    // The closing side joins two accepted corners: it is not tested for crossings, but
    // a boundary line it runs along is still split where it ends inside that line.
    const bool schliesst =
        !automatisch && std::abs(p[0].x - p[n - 1].x) < kRand && std::abs(p[0].y - p[n - 1].y) < kRand;

    const auto verwerfe = [&p](std::size_t k) {
        p.erase(p.begin() + static_cast<std::ptrdiff_t>(k));
        return true;
    };
    for (std::size_t i = 0; !schliesst && i + 3 < n; ++i) {
        double tq = 0.0, ts = 0.0;
        if (Schnittparameter(p[i], p[i + 1], p[n - 2], p[n - 1], tq, ts) && Innerhalb(tq) && Innerhalb(ts)) {
            an.Melde(MeldungsArt::Meldung,
                     EingabeText("Bereichslinien überschneiden sich.\nBitte neuen Punkt eingeben"));
            return verwerfe(n - 1);
        }
    }

    std::vector<Strecke> strecken = Randlinien(m, eingabe.teilungen, eingabe.lochEingabe);
    constexpr std::size_t kKeine = static_cast<std::size_t>(-1);
    std::size_t gekreuzt = kKeine, entlang = kKeine;
    double beste = 100.0;
    for (std::size_t i = 0; i < strecken.size(); ++i) {
        const Strecke& s = strecken[i];
        double tg = 0.0, ts = 0.0;
        if (!schliesst && Schnittparameter(s.a, s.b, p[n - 2], p[n - 1], tg, ts) && Innerhalb(tg) &&
            Innerhalb(ts) && ts < beste) {
            gekreuzt = i;
            beste = ts;
        }
        if (AufStrecke(AufLinie(p[n - 2], s)) && AufStrecke(AufLinie(p[n - 1], s))) entlang = i;
    }
    if (gekreuzt == kKeine && entlang == kKeine) return false;

    if (eingabe.lochEingabe) {
        // A hole lies inside one plate: it may neither cross nor follow any line.
        const Strecke& s = strecken[gekreuzt != kKeine ? gekreuzt : entlang];
        an.Melde(MeldungsArt::Meldung,
                 EingabeText("Die Lochlinie schneidet die Linie L%d.\nBitte neuen Punkt eingeben", s.nummer));
        return verwerfe(n - 1);
    }

    if (gekreuzt != kKeine && strecken[gekreuzt].hatRegion) {
        const Strecke s = strecken[gekreuzt];
        double tg = 0.0, ts = 0.0;
        Schnittparameter(s.a, s.b, p[n - 2], p[n - 1], tg, ts);
        EbenenPunkt j = PunktBei(s.a, s.b, tg);
        switch (Loese(m, strecken, gekreuzt, tg, j, eingabe, automatisch, false, an)) {
            case Antwort::Nein:
                return verwerfe(n - 1);
            case Antwort::Ja:
                p[n - 1] = j;
                break;
            case Antwort::Nichts:
                break;
        }
    }

    if (entlang == kKeine || !strecken[entlang].hatRegion) return false;
    const double t0 = AufLinie(p[n - 2], strecken[entlang]);
    bool anfangGeloest = false;
    if (AufStrecke(t0)) {
        switch (Loese(m, strecken, entlang, t0, p[n - 2], eingabe, automatisch, true, an)) {
            case Antwort::Nein:
                return verwerfe(n - 2);
            case Antwort::Ja:
                anfangGeloest = true;
                break;
            case Antwort::Nichts:
                break;
        }
    }
    // The end point on the line as the start's split left it, or on the piece
    // the split made when the polygon runs along the line's direction.
    std::size_t k = entlang;
    double t1 = AufLinie(p[n - 1], strecken[k]);
    if (!AufStrecke(t1) && strecken.back().linie == strecken[entlang].linie && anfangGeloest) {
        k = strecken.size() - 1;
        t1 = AufLinie(p[n - 1], strecken[k]);
    }
    if (AufStrecke(t1) &&
        Loese(m, strecken, k, t1, p[n - 1], eingabe, automatisch, true, an) == Antwort::Nein)
        return verwerfe(n - 1);
    return false;
}

EditErgebnis UebernimmTeilungen(CKelfData& m, const std::vector<GeplanteTeilung>& teilungen) {
    for (const GeplanteTeilung& t : teilungen) {
        // The planned line, or the piece of it an earlier split made, holds the point.
        int nummer = 0;
        for (const CKelfLinie& l : m.Linien) {
            if (l.StartPunkt.IsNull() || l.EndPunkt.IsNull()) continue;
            const EbenenPunkt a = PunktLage(*l.StartPunkt.Get()), b = PunktLage(*l.EndPunkt.Get());
            const double u = Parameter(t.punkt, a, b);
            if (kRand < u && u < 1.0 - kRand && Abstand(t.punkt, PunktBei(a, b, u)) < kGleicherPunkt &&
                (nummer == 0 || l.LinienNummer == t.linie))
                nummer = l.LinienNummer;
        }
        if (nummer == 0) return EditErgebnis{false, {}, 0, {}};
        if (EditErgebnis e = m.SplitLinie(nummer, t.punkt.x, t.punkt.y); !e) return e;
    }
    return {};
}

}  // namespace kelf::grafik
