#include "punching/modell/durchstanz_lage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "model/editing/region_umriss.h"
#include "model/kelf_data.h"
#include "punching/modell/durchstanz_meldungen.h"
#include "punching/purn_aussparungen.h"
#include "punching/purn_daten.h"
#include "punching/purn_hilfen.h"
#include "punching/purn_norm.h"

namespace kelf::durchstanz {
namespace {

struct Platten {
    std::vector<Umriss> platten, loecher;

    explicit Platten(const CKelfData& m) {
        for (const CKelfRegion& r : m.Regionen) {
            Umriss u = UmrissVon(m, r);
            if (!u.Gueltig()) continue;
            (r.IstLoch() ? loecher : platten).push_back(std::move(u));
        }
    }
    bool Auf(const EbenenPunkt& p) const {
        bool auf = false;
        for (const Umriss& u : platten) auf = auf || u.Innen(p);
        for (const Umriss& u : loecher) auf = auf && !u.StrengInnen(p);
        return auf;
    }
    bool InLoch(const EbenenPunkt& p) const {
        for (const Umriss& u : loecher)
            if (u.StrengInnen(p)) return true;
        return false;
    }
};

// Whether (x, y) (m) lies inside one of the openings the record holds (cm, relative to the point).
bool InAussparung(const CPurnDaten& f, const EbenenPunkt& p) {
    const double dx = (p.x - f.X.GetValue()) * 100.0, dy = (p.y - f.Y.GetValue()) * 100.0;
    for (int i = 0; i < std::min(f.Naus, CPurnDaten::kMaxAussparungen); ++i) {
        const PurnAussparung& a = f.Aussparungen[static_cast<std::size_t>(i)];
        const double x = dx - a.Xaus.GetValue(), y = dy - a.Yaus.GetValue();
        const bool innen =
            a.Typaus != 0 ? std::hypot(x, y) < a.Baus.GetValue() / 2.0
                          : std::fabs(x) < a.Baus.GetValue() / 2.0 && std::fabs(y) < a.Daus.GetValue() / 2.0;
        if (innen) return true;
    }
    return false;
}

// Where the control perimeter of a point passes: on the slab, in an opening or off the slab. An
// opening (a hole of the slab, or a gap the plates leave that the record holds as its opening) is no
// free edge: the check takes off the part of the perimeter it shadows, seen from the column centre.
// A hole the record does not hold would not be taken off.
enum class Ort { Platte, Aussparung, LochNichtErfasst, Ausserhalb };

Ort OrtImRundschnitt(const Platten& platten, const CPurnDaten& f, const EbenenPunkt& p) {
    if (platten.Auf(p)) return Ort::Platte;
    if (InAussparung(f, p)) return Ort::Aussparung;
    if (platten.InLoch(p)) return Ort::LochNichtErfasst;
    return Ort::Ausserhalb;
}

// The four sides of a column in the punching chapter's words; model y points up ("oben").
enum Seite { kLinks = 0, kRechts = 1, kOben = 2, kUnten = 3 };
constexpr std::array<const char*, 4> kSeitenName = {"links", "rechts", "oben", "unten"};

// The sides the record's column type and position declare free, with an edge distance that cuts
// the perimeter (below 999 cm), as the perimeter takes them.
std::array<bool, 4> FreieSeiten(const CPurnDaten& f) {
    std::array<bool, 4> frei{};
    const int lage = f.Lage;
    const bool rd = f.Rd.GetValue() < 999.0, rb = f.Rb.GetValue() < 999.0;
    switch (f.Fall) {
        case 1:
            frei[lage == 1 ? kUnten : kOben] = rb;
            break;
        case 2:
            frei[lage == 0 ? kLinks : kRechts] = rd;
            break;
        case 3:
        case 6:
            frei[lage == 0 || lage == 2 ? kLinks : kRechts] = rd;
            frei[lage <= 1 ? kOben : kUnten] = rb;
            break;
        case 5:
            if (lage >= 0 && lage <= 3) frei[static_cast<std::size_t>(lage)] = rb;
            break;
        default:
            break;
    }
    return frei;
}

// The type as the punching chapter's list shows it, so that the hint can be followed as written.
std::string TypName(int fall) {
    return StuetzentypListenName(fall);
}

// A side's name with its edge distance, as the messages list them ("links 0.0 cm").
std::string MitAbstand(std::size_t seite, double abstand) {
    return std::string(kSeitenName[seite]) + " " + FormatFixed(abstand, 1) + " cm";
}

// Distance from the face (at `halb` from the point) to the slab's edge along direction `richtung`,
// searched up to `s` beyond the face (cm); 0 when the face itself is off the slab.
double RandAbstand(const Platten& platten, EbenenPunkt punkt, EbenenPunkt richtung, double halb, double s) {
    const auto auf = [&](double abstand) {
        const double r = (halb + abstand) / 100.0;
        return platten.Auf({punkt.x + richtung.x * r, punkt.y + richtung.y * r});
    };
    double innen = 0.0, aussen = s;
    if (!auf(0.0)) aussen = 0.0;
    for (int k = 0; k < 40 && aussen - innen > 0.01; ++k) {
        const double mitte = (innen + aussen) / 2.0;
        (auf(mitte) ? innen : aussen) = mitte;
    }
    return innen;
}

// The record's position of its edge or corner as the punching chapter lists it; "" for a type without one.
std::string LagenName(const CPurnDaten& f) {
    static constexpr std::array<const char*, 2> kRandY = {"oben", "unten"}, kRandX = {"links", "rechts"};
    static constexpr std::array<const char*, 4> kEcke = {"links/oben", "rechts/oben", "links/unten",
                                                         "rechts/unten"};
    const int lage = f.Lage;
    const auto i = static_cast<std::size_t>(lage);
    switch (f.Fall) {
        case 1:
            return lage == 0 || lage == 1 ? kRandY[i] : "";
        case 2:
            return lage == 0 || lage == 1 ? kRandX[i] : "";
        case 5:
            return lage >= 0 && lage <= 3 ? kSeitenName[i] : "";
        case 3:
        case 6:
            return lage >= 0 && lage <= 3 ? kEcke[i] : "";
        default:
            return "";
    }
}

// The edge distances the type takes for the sides its perimeter leaves the slab on, where they were
// not entered (999 cm and more stands for "no edge"): "der Randabstand b", "die Randabstände d und b".
std::string FehlendeRandabstaende(const CPurnDaten& f, const std::array<bool, 4>& raus,
                                  const std::array<bool, 4>& frei) {
    bool d = false, b = false;
    for (std::size_t i = 0; i < 4; ++i) {
        if (!raus[i] || frei[i]) continue;
        // The parallel edge column (Rand || d) and the circular edge column take b, the other (Rand || b)
        // takes d; a corner takes d for its side left or right and b for its side above or below.
        const bool nimmtD = f.Fall == 2 || ((f.Fall == 3 || f.Fall == 6) && (i == kLinks || i == kRechts));
        (nimmtD ? d : b) = true;
    }
    if (d && b) return Text("die Randabstände d und b");
    return Text(d ? "der Randabstand d" : "der Randabstand b");
}

// A perimeter that runs through a hole the record does not hold as an opening would be checked whole:
// the point is refused until its openings are searched again.
std::string LochNichtErfasstText(const CPurnDaten& f, const std::string& um, double a, double s,
                                 const char* rand, const std::vector<std::size_t>& seiten) {
    std::string namen;
    for (std::size_t k = 0; k < seiten.size(); ++k)
        namen += (k == 0 ? "" : " und ") + std::string(kSeitenName[seiten[k]]);
    return Text(
               "Durchstanzpunkt am Plattenpunkt %d: der Rundschnitt %s im Abstand %s·d = %s cm vom %s "
               "läuft %s durch ein Loch der Platte, das der Punkt nicht als Aussparung führt. ",
               {static_cast<long>(f.ipktnr), um, FormatFixed(a, 1), FormatFixed(s, 1), std::string(rand),
                namen}) +
           AussparungNeuBestimmen() + " " + Text("Der Nachweis wird nicht geführt.");
}

constexpr std::array<EbenenPunkt, 4> kRichtung = {EbenenPunkt{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
constexpr std::array<const char*, 4> kWandeckenLage = {"links/oben", "rechts/oben", "links/unten",
                                                       "rechts/unten"};

// Wall corners and wall ends. Their perimeter runs around the wall's end (over the end's side and
// both flanks) or around the walls' outer corner (over its two sides); on the other sides stands the
// wall itself. Each of the perimeter's sides is tested where it crosses the axis through the point,
// at the code's distance from the wall's face (half the wall's thickness from the point). A wall end
// that has the slab's edge along one flank stands as a wall corner does: slab only beyond its end
// and on the other flank. Where the end or the corner itself faces the edge, or the slab is
// narrower than the perimeter, no wall type fits.
std::string WandPasstNichtZurLage(const Platten& platten, const CPurnDaten& f, double a, double s) {
    const int lage = f.Lage;
    if (lage < 0 || lage > 3) return {};  // the check refuses the input itself
    const bool ende = f.Fall == 8;
    const double halb = f.Dst.GetValue() / 2.0;
    const EbenenPunkt p{f.X.GetValue(), f.Y.GetValue()};
    std::vector<std::size_t> seiten;
    if (ende) {
        const auto e = static_cast<std::size_t>(lage);
        seiten = {e};
        if (e == kLinks || e == kRechts)
            seiten.insert(seiten.end(), {kOben, kUnten});
        else
            seiten.insert(seiten.end(), {kLinks, kRechts});
    } else {
        seiten = {lage == 0 || lage == 2 ? std::size_t{kLinks} : std::size_t{kRechts},
                  lage <= 1 ? std::size_t{kOben} : std::size_t{kUnten}};
    }
    const auto ort = [&](std::size_t i) {
        const double r = (halb + s) / 100.0;
        return OrtImRundschnitt(platten, f, {p.x + kRichtung[i].x * r, p.y + kRichtung[i].y * r});
    };
    std::vector<std::size_t> draussen, loch;
    for (const std::size_t i : seiten) {
        const Ort o = ort(i);
        if (o == Ort::Ausserhalb) draussen.push_back(i);
        if (o == Ort::LochNichtErfasst) loch.push_back(i);
    }
    if (!loch.empty())
        return LochNichtErfasstText(f, Text(ende ? "um das %s" : "um die %s", {TypName(f.Fall)}), a, s,
                                    "Wandrand", loch);
    if (draussen.empty()) return {};

    std::string namen, abstaende;
    for (std::size_t k = 0; k < draussen.size(); ++k) {
        namen += (k == 0 ? "" : " und ") + std::string(kSeitenName[draussen[k]]);
        abstaende += (k == 0 ? "" : ", ") +
                     MitAbstand(draussen[k], RandAbstand(platten, p, kRichtung[draussen[k]], halb, s));
    }
    const std::string lageName = ende ? std::string(kSeitenName[static_cast<std::size_t>(lage)])
                                      : kWandeckenLage[static_cast<std::size_t>(lage)];
    std::string passend;
    if (ende && draussen.size() == 1 && draussen[0] != seiten[0]) {
        // The flank on the slab and the end's side make the wall corner's two sides.
        const std::size_t flanke = draussen[0] == seiten[1] ? seiten[2] : seiten[1];
        const std::size_t e = seiten[0];
        const bool eWaagrecht = e == kLinks || e == kRechts;
        const std::size_t waagrecht = eWaagrecht ? e : flanke, senkrecht = eWaagrecht ? flanke : e;
        const int eckLage = (waagrecht == kLinks ? 0 : 1) + (senkrecht == kOben ? 0 : 2);
        passend = Text(
            "Die Wand steht am Rand der Platte entlang: passend ist die %s (Lage der Wandecke %s, "
            "Randabstand %s).",
            {TypName(7), kWandeckenLage[static_cast<std::size_t>(eckLage)], abstaende});
    } else if (ende && draussen.size() == 2 && draussen[0] != seiten[0]) {
        passend = Text("Die Platte ist an dieser Stelle schmaler als der Rundschnitt; kein Wandtyp passt.");
    } else {
        passend = Text(ende ? "Das Wandende steht am Rand der Platte (Randabstände %s); kein Wandtyp passt."
                            : "Die Wandecke steht am Rand der Platte (Randabstände %s); kein Wandtyp passt.",
                       {abstaende});
    }
    return Text(ende ? "Durchstanzpunkt am Plattenpunkt %d: der Rundschnitt um das %s (Lage des Wandendes "
                       "%s) im "
                       "Abstand %s·d = %s cm vom Wandrand verlässt die Platte %s. "
                     : "Durchstanzpunkt am Plattenpunkt %d: der Rundschnitt um die %s (Lage der Wandecke %s) "
                       "im "
                       "Abstand %s·d = %s cm vom Wandrand verlässt die Platte %s. ",
                {static_cast<long>(f.ipktnr), TypName(f.Fall), lageName, FormatFixed(a, 1), FormatFixed(s, 1),
                 namen}) +
           passend + " " + Text("Der Nachweis wird nicht geführt.");
}

}  // namespace

std::string LageAusserhalbDerPlatte(const CKelfData& model, const CPurnDaten& fall) {
    const EbenenPunkt p{fall.X.GetValue(), fall.Y.GetValue()};
    const Platten platten(model);
    if (platten.platten.empty() || platten.Auf(p)) return {};
    return Text(
        "Durchstanzpunkt am Plattenpunkt %d: X = %s m, Y = %s m liegt nicht auf der Platte, der "
        "Nachweis wird nicht geführt.",
        {static_cast<long>(fall.ipktnr), FormatFixed(p.x, 2), FormatFixed(p.y, 2)});
}

std::string TypPasstNichtZurLage(const CKelfData& model, const CPurnDaten& f) {
    if (f.Fall < 0 || f.Fall > 8) return {};
    const double hm = f.D.GetValue() - (f.Dboksi.GetValue() + f.Dboeta.GetValue()) / 2.0;  // cm
    if (!(hm > 0.0) || !purn::GueltigeNorm(f.BemV)) return {};  // the check refuses the input itself
    const Platten platten(model);
    if (platten.platten.empty()) return {};
    const double x = f.X.GetValue(), y = f.Y.GetValue();
    if (!platten.Auf({x, y})) return {};

    const double a = purn::Abstandsfaktor(f.BemV);
    const double s = a * hm;  // cm from the column face
    if (purn::Wand(f.Fall)) return WandPasstNichtZurLage(platten, f, a, s);
    const Halbmasse h = StuetzenHalbmasse(f);
    const std::array<double, 4> halb = {h.hx, h.hx, h.hy, h.hy};
    const std::array<EbenenPunkt, 4> richtung = {EbenenPunkt{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
    const auto punkt = [&](std::size_t i, double abstand) {
        const double r = (halb[i] + abstand) / 100.0;
        return EbenenPunkt{x + richtung[i].x * r, y + richtung[i].y * r};
    };
    const std::array<bool, 4> frei = FreieSeiten(f);
    std::array<bool, 4> raus{};
    std::array<double, 4> rand{};  // distance of the slab's edge from the column face (cm)
    std::vector<std::size_t> loch;
    bool passt = true;
    for (std::size_t i = 0; i < 4; ++i) {
        const Ort ort = OrtImRundschnitt(platten, f, punkt(i, s));
        if (ort == Ort::LochNichtErfasst) loch.push_back(i);
        raus[i] = ort == Ort::Ausserhalb;
        if (!raus[i]) continue;
        rand[i] = RandAbstand(platten, {x, y}, richtung[i], halb[i], s);
        passt = passt && frei[i];
    }
    if (!loch.empty())
        return LochNichtErfasstText(f, Text("der %s", {TypName(f.Fall)}), a, s, "Stützenrand", loch);
    if (passt) return {};

    std::string seiten, abstaende;
    int anzahl = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        if (!raus[i]) continue;
        seiten += (anzahl == 0 ? "" : " und ") + std::string(kSeitenName[i]);
        abstaende +=
            (anzahl == 0 ? "" : ", ") + std::string(kSeitenName[i]) + " " + FormatFixed(rand[i], 1) + " cm";
        ++anzahl;
    }
    const bool kreis = purn::KreisStuetze(f.Fall);
    const bool x1 = raus[kLinks] || raus[kRechts], y1 = raus[kOben] || raus[kUnten];
    const bool gegenueber = (raus[kLinks] && raus[kRechts]) || (raus[kOben] && raus[kUnten]);
    std::string passend;
    if (gegenueber) {
        passend =
            Text("Die Platte ist an dieser Stelle schmaler als der Rundschnitt; kein Stützentyp passt.");
    } else if (x1 && y1) {
        const std::string ecke =
            std::string(raus[kLinks] ? "links" : "rechts") + "/" + (raus[kOben] ? "oben" : "unten");
        const int typ = kreis ? 6 : 3;
        const int lage = (raus[kLinks] ? 0 : 1) + (raus[kOben] ? 0 : 2);
        if (typ != f.Fall) {
            passend = Text(
                "Der Punkt liegt an einer Ecke der Platte: passend ist die %s (Lage der Ecke %s, "
                "Randabstände %s).",
                {TypName(typ), ecke, abstaende});
        } else if (f.Lage != lage) {
            passend = Text(
                "Der Punkt liegt an einer Ecke der Platte: die %s passt, die Lage der Ecke ist aber %s; "
                "einzugeben ist die Lage der Ecke %s (Randabstände %s).",
                {TypName(typ), LagenName(f), ecke, abstaende});
        } else {
            passend = Text(
                "Der Punkt liegt an einer Ecke der Platte: die %s mit der Lage der Ecke %s passt, es fehlt "
                "aber %s (Randabstände %s).",
                {TypName(typ), ecke, FehlendeRandabstaende(f, raus, frei), abstaende});
        }
    } else {
        const int typ = kreis ? 5 : (x1 ? 2 : 1);
        const std::size_t seite = raus[kLinks]    ? kLinks
                                  : raus[kRechts] ? kRechts
                                  : raus[kOben]   ? kOben
                                                  : kUnten;
        const int lage = typ == 5 ? static_cast<int>(seite) : (seite == kLinks || seite == kOben ? 0 : 1);
        if (typ != f.Fall) {
            passend = Text(
                "Der Punkt liegt an einem Rand der Platte: passend ist die %s (Lage des Randes %s, "
                "Randabstand %s).",
                {TypName(typ), seiten, abstaende});
        } else if (f.Lage != lage) {
            passend = Text(
                "Der Punkt liegt an einem Rand der Platte: die %s passt, die Lage des Randes ist aber %s; "
                "einzugeben ist die Lage des Randes %s (Randabstand %s).",
                {TypName(typ), LagenName(f), seiten, abstaende});
        } else {
            passend = Text(
                "Der Punkt liegt an einem Rand der Platte: die %s mit der Lage des Randes %s passt, es fehlt "
                "aber %s (Randabstand %s).",
                {TypName(typ), seiten, FehlendeRandabstaende(f, raus, frei), abstaende});
        }
    }
    return Text(
               "Durchstanzpunkt am Plattenpunkt %d: der Rundschnitt der %s im Abstand %s·d = %s cm vom "
               "Stützenrand verlässt die Platte %s. ",
               {static_cast<long>(f.ipktnr), TypName(f.Fall), FormatFixed(a, 1), FormatFixed(s, 1), seiten}) +
           passend + " " + Text("Der Nachweis wird nicht geführt.");
}

}  // namespace kelf::durchstanz
