#include "fem/calc/eingabe_pruefung.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <tuple>

#include "fem/postproc/nachlauf_gemeinsam.h"
#include "foundation/expr/einzelwert.h"
#include "foundation/expr/variable_table.h"
#include "model/kelf_eingabe.h"
#include "model/kelf_wertebereiche.h"
#include "model/punkt_grenze.h"
#include "platform/qxdom/qxdom_grenzen.h"

namespace fem {

namespace {

// Values per node and calculated case kept in the result array, and the share of the machine's
// memory they may take (4 GiB on a machine of 16 GiB).
constexpr double kWerteProKnotenUndFall = 40.0;
constexpr double kErgebnisAnteil = 0.25;
// What the document's other binary data (the mesh above all: about 150 MB at a million nodes) may
// take beside the result arrays.
constexpr std::size_t kDokumentRest = std::size_t{256} << 20;
// Share of the machine's memory the estimated nodes of one run may take at kBytesProKnoten.
constexpr double kSpeicherAnteil = 0.8;

double Hauptspeicher() {
    const long seiten = sysconf(_SC_PHYS_PAGES);
    const long seite = sysconf(_SC_PAGESIZE);
    // Without an answer the machine counts as small (4 GiB).
    return seiten > 0 && seite > 0 ? static_cast<double>(seiten) * static_cast<double>(seite)
                                   : 4.0 * 1024 * 1024 * 1024;
}

// Least axis distance of a plate's bars from its face, cm: half the 10 mm bar the design assumes.
constexpr double kMindestAchsabstandCm = 0.5;

std::string Zahl(double wert) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", wert);
    return text;
}

// A count too large for "%g" to show whole.
std::string Ganzzahl(double wert) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", std::round(wert));
    return text;
}

// The number a formula value stands for, evaluated now; false when an expression does not
// evaluate or the number is not finite (`grund`: the evaluation's first message, if any).
bool Endlich(const CFormulaValue& wert, double& zahl, std::string& grund) {
    if (wert.IsNumber()) {
        zahl = wert.GetValue();
        return std::isfinite(zahl);
    }
    CVariableTable keine;  // a value without a table sees no variables
    CVariableTable& tabelle = wert.GetVariableTable() != nullptr ? *wert.GetVariableTable() : keine;
    // A name the table does not know is reported, not refused, by the evaluation (its value 0).
    const bool gerechnet = WertAuswerten(tabelle, wert.GetExpression(), zahl);
    if (!tabelle.GetErrors().empty()) grund = tabelle.GetErrors().front().text;
    return gerechnet && tabelle.GetErrors().empty() && std::isfinite(zahl);
}

class Pruefer {
public:
    explicit Pruefer(std::vector<std::string>& probleme) : probleme_(probleme) {}

    // A value that may be a formula, evaluated now, against the row of its document attribute.
    void Formel(const std::string& objekt, const char* element, const char* attribut,
                const CFormulaValue& wert, int lastTyp = 0) {
        double zahl = 0.0;
        std::string grund;
        if (!Endlich(wert, zahl, grund)) {
            Melde(objekt + " " + attribut + ": " + FormelText(wert) + " ergibt keine endliche Zahl" +
                  (grund.empty() ? "" : " (" + grund + ")"));
            return;
        }
        // A plain number was checked with the document; a formula's value only now.
        if (wert.IsNumber()) return;
        if (const kelf::Wertebereich* b = kelf::FindeWertebereich(element, attribut, lastTyp))
            if (std::string text = kelf::BereichsFehler(*b, objekt, zahl); !text.empty())
                Melde(std::move(text));
    }
    void Wert(const std::string& was, double zahl) {
        if (!std::isfinite(zahl)) Melde(was + ": keine endliche Zahl");
    }
    void Melde(std::string text) { probleme_.push_back(std::move(text)); }

private:
    static std::string FormelText(const CFormulaValue& wert) {
        return wert.IsNumber() ? Zahl(wert.GetValue()) : std::string("\"") + wert.GetExpression() + "\"";
    }

    std::vector<std::string>& probleme_;
};

void PruefeGeometrie(const CKelfEingabe& m, Pruefer& p) {
    for (const CKelfPunkt& pt : m.Punkte) {
        const std::string name = "Punkt " + std::to_string(pt.PunktNummer);
        p.Formel(name, "Punkt", "XKoord", pt.X);
        p.Formel(name, "Punkt", "YKoord", pt.Y);
    }
    for (const CKelfRegion& r : m.Regionen) {
        const std::string name = (r.IstLoch() ? "Loch " : "Platte ") + std::to_string(r.RegionsNummer);
        if (!r.IstLoch() && !(r.RegionDicke > 0.0f && std::isfinite(r.RegionDicke)))
            p.Melde(name + " Dicke: " + Zahl(r.RegionDicke) + " cm ist keine positive Zahl");
        for (const auto& [feld, wert] :
             {std::pair{"Betondeckung oben x", r.RegionCox}, std::pair{"Betondeckung oben y", r.RegionCoy},
              std::pair{"Betondeckung unten x", r.RegionCux}, std::pair{"Betondeckung unten y", r.RegionCuy}})
            p.Wert(name + " " + feld + " [cm]", wert);
        // An axis distance below half the thinnest bar puts the bar outside the concrete: the bending
        // design would take 3 cm in its place and every check d = h. Refused, so that the design and
        // the checks rest on one depth; a plate a user enters gets cnom + half a bar.
        for (const auto& [feld, attribut, wert] :
             {std::tuple{"Achsabstand unten u d1u", "RegionCux", r.RegionCux},
              std::tuple{"Achsabstand unten v d1v", "RegionCuy", r.RegionCuy},
              std::tuple{"Achsabstand oben u d2u", "RegionCox", r.RegionCox},
              std::tuple{"Achsabstand oben v d2v", "RegionCoy", r.RegionCoy}})
            if (!r.IstLoch() && std::isfinite(wert) && wert < kMindestAchsabstandCm)
                p.Melde(name + " " + feld + " (" + attribut + "): " + Zahl(wert) + " cm ist kleiner als " +
                        Zahl(kMindestAchsabstandCm) +
                        " cm (ein halber Stab Ø10): der Stab läge nicht im Beton. Achsabstand = cnom + Ø/2 "
                        "angeben");
        p.Wert(name + " Winkel u", r.Winkel_xu);
        p.Wert(name + " Winkel v", r.Winkel_xv);
        const CKelfMaterial& mat = r.Material;
        for (const auto& [feld, wert] :
             {std::pair{"nue", mat.nue}, std::pair{"fck", mat.fck}, std::pair{"GammaC", mat.GammaC},
              std::pair{"E-Modul Beton", mat.EModulBeton}, std::pair{"E-Modul Stahl", mat.EModulStahl},
              std::pair{"GammaS", mat.GammaS}, std::pair{"fyk", mat.fyk}, std::pair{"alfat", mat.alfat}})
            p.Wert(name + " " + feld, wert);
    }
}

void PruefeLagerUndBalken(const CKelfEingabe& m, Pruefer& p) {
    for (const CKelfAuflager& a : m.Auflager) {
        const std::string name = "Auflager " + std::to_string(a.AuflagerNummer);
        p.Wert(name + " vz", a.vz);
        p.Wert(name + " rx", a.rx);
        p.Wert(name + " ry", a.ry);
    }
    for (const CKelfBalken& b : m.Balken) {
        const std::string name = "Balken " + std::to_string(b.Nummer);
        for (const auto& [attribut, wert] :
             {std::pair{"Breite", &b.Breite}, std::pair{"Hoehe", &b.Hoehe}, std::pair{"Co", &b.Co},
              std::pair{"Cu", &b.Cu}, std::pair{"Theta", &b.Theta}, std::pair{"Teff", &b.Teff},
              std::pair{"IyFakt", &b.IyFakt}})
            p.Formel(name, "BalkenDaten", attribut, *wert);
        // A beam on no line would stand in the grid and carry nothing, without a word.
        const std::vector<int> linien = CKelfEingabe::ParseListe(b.Liste);
        if (linien.empty())
            p.Melde(name + " Liste: der Balken liegt auf keiner Linie (Liste=\"" + b.Liste +
                    "\"); seine Linien wählen oder den Balken löschen");
        for (const int nr : linien)
            if (m.GetLinie(nr) == nullptr)
                p.Melde(name + " Liste: Linie " + std::to_string(nr) +
                        " gibt es nicht; der Balken würde dort nicht angesetzt");
        for (const auto& [feld, wert] :
             {std::pair{"G-Modul", b.Gmod}, std::pair{"E-Modul", b.Emod}, std::pair{"alfat", b.alfat},
              std::pair{"Iz", b.Iz}, std::pair{"It", b.It}})
            p.Wert(name + " " + feld, wert);
    }
}

// A bedding that names what is not there would be dropped without a word and the slab calculated
// on fewer springs than the engineer entered: a kind the calculation does not know, a bedding
// switched on without a set of values, a set on a plate the position lacks or on a hole. (The kind
// itself is checked against its range with the document.)
void PruefeBettung(const CKelfEingabe& m, Pruefer& p) {
    const CBettung& b = m.Bettung;
    if (b.BettungsID > 0 && b.Werte.empty())
        p.Melde("Bettung BettungsID " + std::to_string(b.BettungsID) +
                ": die Bettung ist eingeschaltet, aber es gibt keine Bettungswerte (BettungsWerte)");
    for (const CBettungsWerte& w : b.Werte) {
        const std::string name = "Bettungswerte " + std::to_string(w.Nummer);
        for (const int nr : CKelfEingabe::ParseListe(w.RegionsListe)) {
            const CKelfRegion* r = m.GetRegion(nr);
            if (r == nullptr)
                p.Melde(name + " RegionsListe: Platte " + std::to_string(nr) +
                        " gibt es nicht; die Bettung dieser Platte würde nicht angesetzt");
            else if (r->IstLoch())
                p.Melde(name + " RegionsListe: " + std::to_string(nr) +
                        " ist ein Loch, keine Platte; es kann nicht gebettet werden");
        }
    }
}

// Load-case numbers outside 1 … 100 are refused here too (for a model built without a document);
// the document reader sized the load-case table from the others only.
void PruefeLasten(const CKelfEingabe& m, Pruefer& p) {
    if (m.Lastfaelle.size() > static_cast<std::size_t>(postproc::kMaxLastfaelle))
        p.Melde(std::to_string(m.Lastfaelle.size()) + " Lastfälle, höchstens " +
                std::to_string(postproc::kMaxLastfaelle) + " sind möglich");
    for (const CKelfLast& l : m.Lasten) {
        const std::string name = "Last " + std::to_string(l.LastNummer);
        if (l.LastFallnummer < 1 || l.LastFallnummer > postproc::kMaxLastfaelle)
            p.Melde(name + " LastFallnummer (Lastfall): " + std::to_string(l.LastFallnummer) +
                    " liegt nicht zwischen 1 und " + std::to_string(postproc::kMaxLastfaelle));
        p.Formel(name, "LastDaten", "Pza", l.Pza, l.LastTyp);
        p.Formel(name, "LastDaten", "Pze", l.Pze, l.LastTyp);
    }
}

void PruefeGroessen(const CKelfEingabe& m, Pruefer& p) {
    // Before the mesh: every point is a node the mesher must place.
    if (m.Punkte.GetCount() > kelf::kMaxPunkte) {
        p.Melde(std::to_string(m.Punkte.GetCount()) + " Punkte, höchstens " +
                std::to_string(kelf::kMaxPunkte) + " sind möglich");
        return;
    }
    const double h = EffektiveElementgroesse(m);
    if (!(h > 0.0) || !std::isfinite(h)) {
        p.Melde("Netzgröße: " + Zahl(h) + " m ist keine positive Elementgröße");
        return;
    }
    const double flaeche = Plattenflaeche(m);
    if (!std::isfinite(flaeche)) return;  // the coordinates have been named already
    const double knoten = flaeche / (h * h);
    const double hoechstens = MaxGeschaetzteKnoten();
    if (knoten > hoechstens) {
        p.Melde("Netz zu fein: etwa " + Ganzzahl(knoten) + " Knoten bei " + Zahl(flaeche) +
                " m² Plattenfläche und " + Zahl(h) + " m Elementgröße, höchstens " + Ganzzahl(hoechstens) +
                " sind möglich. Bitte die Netzgröße vergrößern.");
        return;
    }
    const int faelle =
        std::max<int>(m.AnzahlLastfaelle, static_cast<int>(m.Lastfaelle.size())) + m.AnzahlKollektive() + 1;
    const double bytes = knoten * faelle * kWerteProKnotenUndFall * sizeof(double);
    if (std::string problem = ErgebnisGroessenProblem(bytes, knoten, faelle); !problem.empty())
        p.Melde(std::move(problem));
}

double Wert(const CFormulaValue& v) {
    double zahl = 0.0;
    std::string grund;
    return Endlich(v, zahl, grund) ? zahl : std::numeric_limits<double>::quiet_NaN();
}

// The closed chain of a region's boundary lines as points, or false.
bool Polygon(const CKelfEingabe& m, const CKelfRegion& r, std::vector<double>& x, std::vector<double>& y) {
    x.clear();
    y.clear();
    const int n = std::clamp(static_cast<int>(r.RegionMaxLinien), 0, CKelfRegion::kMaxLinien);
    if (n < 3) return false;
    std::vector<std::pair<const CKelfPunkt*, const CKelfPunkt*>> kanten;
    for (int i = 0; i < n; ++i) {
        const CKelfLinie* l = m.GetLinie(r.RegLinienNummer[static_cast<std::size_t>(i)]);
        if (l == nullptr || l->StartPunkt.Get() == nullptr || l->EndPunkt.Get() == nullptr) return false;
        kanten.emplace_back(l->StartPunkt.Get(), l->EndPunkt.Get());
    }
    const auto [a, b] = kanten[0];
    const bool bWeiter = kanten[1].first == b || kanten[1].second == b;
    const CKelfPunkt* aktuell = bWeiter ? b : a;
    const CKelfPunkt* start = bWeiter ? a : b;
    x.push_back(Wert(start->X));
    y.push_back(Wert(start->Y));
    for (int i = 1; i < n; ++i) {
        x.push_back(Wert(aktuell->X));
        y.push_back(Wert(aktuell->Y));
        const auto [s, e] = kanten[static_cast<std::size_t>(i)];
        if (s == aktuell)
            aktuell = e;
        else if (e == aktuell)
            aktuell = s;
        else
            return false;
    }
    return aktuell == start;
}

double Betrag(const std::vector<double>& x, const std::vector<double>& y) {
    double a = 0.0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const std::size_t j = (i + 1) % x.size();
        a += x[i] * y[j] - x[j] * y[i];
    }
    return std::fabs(0.5 * a);
}

// Where a point lies: on or in a plate and not inside one of its holes, inside a hole (its number),
// or outside every plate.
struct Lage {
    bool aufPlatte = false;
    int loch = 0;
};

// Within 1e-9 m of the outline counts as on it.
constexpr double kAufDemRand = 1e-9;

bool AufDemRand(double px, double py, const std::vector<double>& x, const std::vector<double>& y) {
    for (std::size_t i = 0; i < x.size(); ++i) {
        const std::size_t j = (i + 1) % x.size();
        const double dx = x[j] - x[i], dy = y[j] - y[i];
        const double l2 = dx * dx + dy * dy;
        const double t = l2 > 0.0 ? std::clamp(((px - x[i]) * dx + (py - y[i]) * dy) / l2, 0.0, 1.0) : 0.0;
        if (std::hypot(px - x[i] - t * dx, py - y[i] - t * dy) <= kAufDemRand) return true;
    }
    return false;
}

bool Innen(double px, double py, const std::vector<double>& x, const std::vector<double>& y) {
    bool innen = false;
    for (std::size_t i = 0, j = x.size() - 1; i < x.size(); j = i++)
        if ((y[i] > py) != (y[j] > py) && px < (x[j] - x[i]) * (py - y[i]) / (y[j] - y[i]) + x[i])
            innen = !innen;
    return innen;
}

Lage LageDesPunkts(const CKelfEingabe& m, double px, double py) {
    Lage lage;
    std::vector<double> x, y, hx, hy;
    for (const CKelfRegion& platte : m.Regionen) {
        if (platte.IstLoch()) continue;
        // An outline that is no closed chain tells nothing; the mesher judges that plate.
        if (!Polygon(m, platte, x, y)) return {true, 0};
        if (!AufDemRand(px, py, x, y) && !Innen(px, py, x, y)) continue;
        int loch = 0;
        for (const CKelfRegion& h : m.Regionen)
            if (h.IstLoch() && h.LochinRegion.Get() == &platte && Polygon(m, h, hx, hy) &&
                !AufDemRand(px, py, hx, hy) && Innen(px, py, hx, hy))
                loch = h.RegionsNummer;
        if (loch == 0) return {true, 0};
        lage.loch = loch;
    }
    return lage;
}

// Where a polyline lies: the share of its length (0 … 1) on a plate and outside its holes, and of
// the rest, the hole it lies in (0 outside every plate, -1 in more than one place).
struct Strecke {
    double laenge = 0.0;
    double innen = 0.0;
    int loch = 0;
    bool ersteAussen = true;
    double Anteil() const { return laenge > 0.0 ? innen / laenge : 1.0; }
};

// The parameter t (0 … 1) where segment a→b crosses segment c→d; nothing for parallel ones.
bool Kreuzung(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy,
              double& t) {
    const double rx = bx - ax, ry = by - ay, sx = dx - cx, sy = dy - cy;
    const double nenner = rx * sy - ry * sx;
    if (std::fabs(nenner) < 1e-15) return false;
    t = ((cx - ax) * sy - (cy - ay) * sx) / nenner;
    const double u = ((cx - ax) * ry - (cy - ay) * rx) / nenner;
    return t > 0.0 && t < 1.0 && u >= -1e-12 && u <= 1.0 + 1e-12;
}

// Adds segment a→b to `s`: split where it crosses any plate's or hole's outline, each piece is on
// the slab or off it as its middle is.
void StreckeHinzu(const CKelfEingabe& m, double ax, double ay, double bx, double by, Strecke& s) {
    const double laenge = std::hypot(bx - ax, by - ay);
    if (!(laenge > 0.0)) return;
    std::vector<double> t = {0.0, 1.0}, x, y;
    for (const CKelfRegion& r : m.Regionen) {
        if (!Polygon(m, r, x, y)) continue;
        for (std::size_t i = 0; i < x.size(); ++i) {
            const std::size_t j = (i + 1) % x.size();
            double k = 0.0;
            if (Kreuzung(ax, ay, bx, by, x[i], y[i], x[j], y[j], k)) t.push_back(k);
        }
    }
    std::sort(t.begin(), t.end());
    s.laenge += laenge;
    for (std::size_t i = 0; i + 1 < t.size(); ++i) {
        const double stueck = (t[i + 1] - t[i]) * laenge;
        if (!(stueck > 0.0)) continue;
        const double mitte = 0.5 * (t[i] + t[i + 1]);
        const Lage lage = LageDesPunkts(m, ax + mitte * (bx - ax), ay + mitte * (by - ay));
        if (lage.aufPlatte) {
            s.innen += stueck;
        } else if (s.ersteAussen) {
            s.loch = lage.loch;
            s.ersteAussen = false;
        } else if (s.loch != lage.loch) {
            s.loch = -1;
        }
    }
}

std::string WoAusserhalb(int loch) {
    if (loch > 0) return "in Loch " + std::to_string(loch);
    return loch == 0 ? "außerhalb jeder Platte" : "außerhalb der Platten oder in Löchern";
}

std::string Prozent(double anteil) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", 100.0 * anteil);
    return text;
}

// What the geometry shows of the loads: a load that misses the slab wholly (refused) and one that
// reaches it only in part (its part inside is taken, said with the share lost). A point or
// geometric point load at a point outside every plate or inside a hole, an area, self-weight or
// temperature load on a hole, a line load on a line, a geometric line load along a polyline that
// lies wholly there: each misses. A line or geometric line load partly there is cut off.
struct LastenLage {
    std::vector<std::string> verfehlt;
    std::vector<std::string> teilweise;
};

LastenLage PruefeLastenLage(const CKelfEingabe& m) {
    LastenLage ergebnis;
    const auto punkt = [&](const std::string& wer, const std::string& was, double px, double py) {
        const Lage lage = LageDesPunkts(m, px, py);
        if (lage.aufPlatte) return;
        ergebnis.verfehlt.push_back(wer + ": " + was + " liegt " + WoAusserhalb(lage.loch) +
                                    "; die Last erreicht die Platte nicht");
    };
    const auto strecke = [&](const std::string& wer, const std::string& was, const Strecke& s) {
        if (s.innen <= 0.0 && s.laenge > 0.0)
            ergebnis.verfehlt.push_back(wer + ": " + was + " liegt " + WoAusserhalb(s.loch) +
                                        "; die Last erreicht die Platte nicht");
        else if (s.Anteil() < 1.0 - 1e-9)
            ergebnis.teilweise.push_back(wer + ": " + Prozent(1.0 - s.Anteil()) + " % der Länge von " + was +
                                         " liegen " + WoAusserhalb(s.loch) +
                                         "; dieser Teil der Last wird nicht angesetzt");
    };
    for (const CKelfLast& l : m.Lasten) {
        const std::string wer = "Last " + std::to_string(l.LastNummer);
        const std::vector<int> liste = CKelfEingabe::ParseListe(l.Liste);
        if (l.LastTyp == CKelfLast::kGeomLinienlast) {
            Strecke s;
            std::string was = "Linienzug";
            for (std::size_t i = 0; i < liste.size(); ++i) {
                was += (i == 0 ? " " : ", ") + std::to_string(liste[i]);
                if (i == 0) continue;
                const CKelfPunkt* a = m.GetPunkt(liste[i - 1]);
                const CKelfPunkt* b = m.GetPunkt(liste[i]);
                if (a != nullptr && b != nullptr)
                    StreckeHinzu(m, Wert(a->X), Wert(a->Y), Wert(b->X), Wert(b->Y), s);
            }
            strecke(wer, was, s);
            continue;
        }
        for (const int nr : liste) {
            switch (l.LastTyp) {
                case CKelfLast::kPunktlast:
                case CKelfLast::kGeomPunktlast:
                    if (const CKelfPunkt* pt = m.GetPunkt(nr))
                        punkt(wer, "Punkt " + std::to_string(nr), Wert(pt->X), Wert(pt->Y));
                    break;
                case CKelfLast::kLinienlast:
                    // Each line of the load carries its own part: one that misses the slab wholly
                    // leaves the load without it.
                    if (const CKelfLinie* li = m.GetLinie(nr);
                        li != nullptr && li->StartPunkt.Get() != nullptr && li->EndPunkt.Get() != nullptr) {
                        const CKelfPunkt& a = *li->StartPunkt.Get();
                        const CKelfPunkt& b = *li->EndPunkt.Get();
                        Strecke s;
                        StreckeHinzu(m, Wert(a.X), Wert(a.Y), Wert(b.X), Wert(b.Y), s);
                        strecke(wer, "Linie " + std::to_string(nr), s);
                    }
                    break;
                case CKelfLast::kFlaechenlast:
                case CKelfLast::kVolumenlast:
                case CKelfLast::kTemperaturlast:
                    if (const CKelfRegion* r = m.GetRegion(nr); r != nullptr && r->IstLoch())
                        ergebnis.verfehlt.push_back(wer + ": Bereich " + std::to_string(nr) +
                                                    " ist ein Loch; die Last erreicht die Platte nicht");
                    break;
                default:
                    break;
            }
        }
    }
    return ergebnis;
}

}  // namespace

std::string ErgebnisGroessenProblem(double bytes, double knoten, int faelle) {
    const double budget =
        std::min(std::floor(kErgebnisAnteil * Hauptspeicher() / (1024.0 * 1024.0)) * 1024.0 * 1024.0,
                 static_cast<double>(qxdom::kMaxBinaryBytes - kDokumentRest));
    if (!(bytes > budget)) return {};
    return "Ergebnisse zu groß: etwa " + Zahl(std::round(bytes / (1024.0 * 1024.0))) + " MiB für " +
           Zahl(std::round(knoten)) + " Knoten und " + std::to_string(faelle) + " Fälle, höchstens " +
           Zahl(budget / (1024.0 * 1024.0)) + " MiB sind möglich. Bitte die Netzgröße vergrößern.";
}

double MaxGeschaetzteKnoten() {
    return kSpeicherAnteil * Hauptspeicher() / kBytesProKnoten;
}

double EffektiveElementgroesse(const CKelfEingabe& m) {
    double h = m.Netzgroesse;
    if (!std::isfinite(h)) return h;
    if (h <= 0.0) {
        double duennste = 1000.0;  // cm, as the mesh set-up starts
        for (const CKelfRegion& r : m.Regionen)
            if (!r.IstLoch() && r.RegionDicke > 0.0f) duennste = std::min(duennste, double{r.RegionDicke});
        h = 0.03 * duennste;
    }
    for (const CKelfLinie& l : m.Linien) {
        const CKelfPunkt* a = l.StartPunkt.Get();
        const CKelfPunkt* b = l.EndPunkt.Get();
        if (a == nullptr || b == nullptr) continue;
        const double laenge = std::hypot(Wert(b->X) - Wert(a->X), Wert(b->Y) - Wert(a->Y));
        if (laenge > 0.0 && laenge < h) h = laenge;
    }
    return h;
}

double Plattenflaeche(const CKelfEingabe& m) {
    double summe = 0.0;
    std::vector<double> x, y;
    for (const CKelfRegion& r : m.Regionen) {
        double a = 0.0;
        if (Polygon(m, r, x, y)) {
            a = Betrag(x, y);
        } else if (!r.IstLoch()) {
            // No closed chain: the box of every point is an upper bound of the plate.
            double x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY;
            for (const CKelfPunkt& p : m.Punkte) {
                x0 = std::min(x0, Wert(p.X));
                x1 = std::max(x1, Wert(p.X));
                y0 = std::min(y0, Wert(p.Y));
                y1 = std::max(y1, Wert(p.Y));
            }
            a = x1 > x0 && y1 > y0 ? (x1 - x0) * (y1 - y0) : 0.0;
        }
        summe += r.IstLoch() ? -a : a;
    }
    return std::max(summe, 0.0);
}

std::vector<std::string> PruefeEingabe(const CKelfEingabe& m) {
    std::vector<std::string> probleme;
    Pruefer p(probleme);
    for (const std::string& v : m.FehlendeVerweise) p.Melde("Verweis auf nichts: " + v);
    // The document's fields outside their ranges, as the reader found them.
    for (const std::string& v : m.UngueltigeWerte) p.Melde(v);
    for (const std::string& g : m.UnbekannteGueten) p.Melde(g);
    if (CKelfEingabe::LKCodeAusNorm(m.Norm) < 0)
        p.Melde("Norm " + std::to_string(m.Norm) + " ist für die Platte nicht bekannt");
    // Combinations formed under another code than the slab's, whose actions cannot follow it.
    for (const std::string& h : m.LKNormHindernisse) p.Melde("Kombinationsnorm: " + h);
    p.Wert("Netzgröße", m.Netzgroesse);
    // Once the document named a field, the model's copy of it is not named again.
    if (m.UngueltigeWerte.empty()) {
        PruefeGeometrie(m, p);
        PruefeLagerUndBalken(m, p);
        PruefeLasten(m, p);
    }
    PruefeBettung(m, p);
    if (probleme.empty())
        for (std::string& v : PruefeLastenLage(m).verfehlt) p.Melde(std::move(v));
    if (probleme.empty()) PruefeGroessen(m, p);
    return probleme;
}

std::vector<std::string> TeilweiseAusserhalb(const CKelfEingabe& m) {
    return PruefeLastenLage(m).teilweise;
}

}  // namespace fem
