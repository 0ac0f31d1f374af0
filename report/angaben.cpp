#include "report/angaben.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <utility>

#include "common/materials/mate_handler.h"
#include "common/materials/mate_quelle.h"
#include "design/material/material_gesetze.h"
#include "model/kelf_data.h"
#include "model/kelf_geometrie.h"
#include "model/kelf_norm_tabelle.h"
#include "platform/rtfx/rtfx.h"
#include "report/rtf_schreiber.h"

namespace kelf::bericht {

std::string NormFassung(int modellNorm) {
    // The editions whose rules the design follows. The punching check's upper limit at the column
    // face is 0.4·ν·fcd, the value the amendment A1:2014 recommends (0.5·ν·fcd under the British annex).
    switch (modellNorm) {
        case 0:
            return "DIN 1045-1:2008-08";
        case 1:
            return "EN 1992-1-1:2004 + AC:2010 + A1:2014 mit den empfohlenen Werten";
        case 2:
            return "SIA 262:2003";
        case 10:
            return "EN 1992-1-1:2004 + AC:2010 + A1:2014 mit DIN EN 1992-1-1/NA:2013-04";
        case 11:
            return "EN 1992-1-1:2004 + AC:2010 + A1:2014 mit NF EN 1992-1-1/NA:2007";
        case 12:
            return "EN 1992-1-1:2004 + AC:2010 mit NA to BS EN 1992-1-1:2004 (Durchstanzen: v{\\sub Rd,max} "
                   "= 0.5·ν·f{\\sub cd})";
        default:
            return {};
    }
}

std::string KombinationsFassung(int lknorm) {
    switch (lknorm) {
        case 0:
            return "DIN 1055-100:2001-03";
        case 1:
            return "DIN 18800-1:1990-11";
        case 2:
            return "SIA 260:2003";
        case 3:
            return "EN 1990:2002 + A1:2005";
        case 4:
            return "EN 1990:2002 + A1:2005 mit DIN EN 1990/NA:2010-12";
        case 5:
            return "EN 1990:2002 + A1:2005 mit NF EN 1990/NA:2011";
        default:
            return {};
    }
}

std::string UngueltigerFallText(int nummer, int lastfall) {
    // Only the iterative solution (tension springs switched off, torsion-soft) leaves cases invalid.
    return MitZahl(Tr(lastfall == 1 ? "Lastfall %d" : "Lastkollektiv %d"), nummer) + ": " +
           Tr("ungültig, ohne Ergebnisse (die Berechnung fand für ihn keinen Gleichgewichtszustand: "
              "kein wirksames Lager, instabil oder die Ausschaltung der Zugfedern konvergierte nicht); "
              "seine Tabellen und Bilder entfallen.");
}

Netzangabe BestimmeNetzangabe(const CKelfData& m) {
    // The rule of the mesh generator's set-up: the given size, else 0.03 × the thinnest plate in cm
    // read as m; a longer size than the shortest line is shortened to it.
    Netzangabe n;
    n.duennstePlatte = std::numeric_limits<double>::infinity();
    for (const CKelfRegion& r : m.Regionen)
        if (!r.IstLoch()) n.duennstePlatte = std::min(n.duennstePlatte, static_cast<double>(r.RegionDicke));
    if (!std::isfinite(n.duennstePlatte)) n.duennstePlatte = 0.0;
    double kuerzeste = std::numeric_limits<double>::infinity();
    for (const CKelfLinie& l : m.Linien) kuerzeste = std::min(kuerzeste, kelf::LinienLaenge(l));
    n.kuerzesteLinie = std::isfinite(kuerzeste) ? kuerzeste : 0.0;
    n.vorgegeben = m.Netzgroesse > 0.0;
    n.groesse = n.vorgegeben ? m.Netzgroesse : 0.03 * n.duennstePlatte;
    if (n.kuerzesteLinie > 0.0 && n.groesse > n.kuerzesteLinie) {
        n.groesse = n.kuerzesteLinie;
        n.gekuerzt = true;
    }
    return n;
}

namespace {

// The longest element side of the stored mesh [m]; 0 without a mesh.
double LaengsteElementseite(const CKelfData& m) {
    double laengste = 0.0;
    const auto knoten = [&m](std::int32_t k) -> const CKelfFEKnoten* {
        return k >= 0 && static_cast<std::size_t>(k) < m.FEKnoten.size()
                   ? &m.FEKnoten[static_cast<std::size_t>(k)]
                   : nullptr;
    };
    for (const CKelfFEElement& e : m.FEElemente)
        for (std::size_t i = 0; i < 4; ++i) {
            const CKelfFEKnoten* a = knoten(e.Knoten[i]);
            const CKelfFEKnoten* b = knoten(e.Knoten[(i + 1) % 4]);
            if (a != nullptr && b != nullptr)
                laengste = std::max(laengste, std::hypot(b->x - a->x, b->y - a->y));
        }
    return laengste;
}

std::string Netztext(const CKelfData& m) {
    const Netzangabe n = BestimmeNetzangabe(m);
    std::string t = Tr("Netz: größte Elementseitenlänge");
    t += ' ';
    t += Fest(n.groesse, 2);
    t += " m (";
    if (n.vorgegeben) {
        t += Tr("vom Anwender vorgegeben");
    } else {
        t += Tr("automatisch: 0.03 × kleinste Plattendicke");
        t += ' ';
        t += Fest(n.duennstePlatte, 0);
        t += " cm = ";
        t += Fest(0.03 * n.duennstePlatte, 2);
        t += " m";
    }
    if (n.gekuerzt) {
        t += ", ";
        if (n.vorgegeben) {
            t += Fest(m.Netzgroesse, 2);
            t += " m, ";
        }
        t += Tr("verkürzt auf die kürzeste Linie der Eingabe");
    }
    t += ')';
    if (!m.FEElemente.empty()) {
        t += "; ";
        t += Tr("das Netz der Ergebnisse hat");
        t += ' ';
        t += std::to_string(m.FEElemente.size());
        t += ' ';
        t += Tr("Elemente und");
        t += ' ';
        t += std::to_string(m.FEKnoten.size());
        t += ' ';
        t += Tr("Knoten, längste Elementseite");
        t += ' ';
        t += Fest(LaengsteElementseite(m), 2);
        t += " m";
    }
    t += '.';
    return t;
}

// The design strengths of every pair of grades the plates use, as the bending design takes them
// (persistent and transient situation).
std::vector<std::string> Festigkeiten(const CKelfData& m) {
    std::vector<std::string> zeilen;
    const kelf::NormEintrag* eintrag = kelf::NormVonModell(m.Norm);
    if (eintrag == nullptr) return zeilen;
    CMateHandler db(true);
    db.melde = m.m_melde;
    const CMateQuelle quelle(db);
    std::vector<std::string> betone, staehle;
    db.GetObjekte("Beton", "Normalbeton", eintrag->listenName, betone);
    db.GetObjekte("Stahl", "Betonstahl", eintrag->listenName, staehle);
    const auto name = [](const std::vector<std::string>& namen, int i) {
        return i >= 0 && static_cast<std::size_t>(i) < namen.size() ? namen[static_cast<std::size_t>(i)]
                                                                    : std::string("-");
    };
    const bool sia = eintrag->bemNorm == design::NORM_SIA262;
    std::set<std::pair<int, int>> gesehen;
    for (const CKelfRegion& r : m.Regionen) {
        if (r.IstLoch() || !gesehen.insert({r.RegionBetonID, r.RegionStahlID}).second) continue;
        std::string platten;
        for (const CKelfRegion& q : m.Regionen)
            if (!q.IstLoch() && q.RegionBetonID == r.RegionBetonID && q.RegionStahlID == r.RegionStahlID)
                platten += (platten.empty() ? "" : ", ") + std::to_string(q.RegionsNummer);
        design::BetonGesetz b;
        design::StahlGesetz s;
        double gammaC = 0.0;
        const bool ok =
            design::HoleBetondaten(quelle, eintrag->bemNorm, 0, r.RegionBetonID, 0.0, 0, b) ==
                design::MaterialStatus::Ok &&
            design::HoleBetonwert(quelle, eintrag->bemNorm, r.RegionBetonID, design::BETONWERT_GAMMA, 0.0, 0,
                                  gammaC) == design::MaterialStatus::Ok &&
            design::HoleStahldaten(quelle, eintrag->bemNorm, r.RegionStahlID, 0.0, 0, s) ==
                design::MaterialStatus::Ok &&
            b.fck > 0.0 && gammaC > 0.0 && s.fyd > 0.0;
        std::string t = (platten.find(',') == std::string::npos ? Tr("Platte") : Tr("Platten")) + " " +
                        platten + ": " + rtfx::Escape(name(betone, r.RegionBetonID)) + ", " +
                        rtfx::Escape(name(staehle, r.RegionStahlID)) + ": ";
        if (!ok) {
            zeilen.push_back(t + Tr("Bemessungswerte aus der Materialdatenbank nicht lesbar."));
            continue;
        }
        const double fck = b.fck / 1000.0;
        const double fcd = b.fcd / 1000.0;
        const double beiwert = fcd * gammaC / fck;  // αcc, under SIA 262 ηfc
        const double fyd = s.fyd / 1000.0;
        t += std::string(sia ? "{\\f2 h}{\\sub fc}" : "{\\f2 a}{\\sub cc}") + " = " + Fest(beiwert, 2) +
             ", f{\\sub cd} = " + (sia ? "{\\f2 h}{\\sub fc}" : "{\\f2 a}{\\sub cc}") +
             "·f{\\sub ck}/{\\f2 g}{\\sub c} = " + Fest(beiwert, 2) + "·" + Fest(fck, 2) + "/" +
             Fest(gammaC, 2) + " = " + Fest(fcd, 2) + " N/mm²";
        if (s.fyk > 0.0)
            t += ", f{\\sub yd} = f{\\sub yk}/{\\f2 g}{\\sub s} = " + Fest(s.fyk, 2) + "/" +
                 Fest(s.fyk / fyd, 2) + " = " + Fest(fyd, 2) + " N/mm²";
        else
            t += ", f{\\sub yd} = " + Fest(fyd, 2) + " N/mm²";
        zeilen.push_back(t + ".");
    }
    return zeilen;
}

// Crossing bars of one face cannot both lie at the same distance from it: the inner layer lies a bar
// diameter further in, and its effective depth is that much smaller than the design takes.
std::vector<std::string> Achsabstaende(const CKelfData& m) {
    std::vector<std::string> z;
    for (const CKelfRegion& r : m.Regionen) {
        if (r.IstLoch()) continue;
        std::string seiten;
        if (r.RegionCux == r.RegionCuy) {
            seiten += "d1u = d1v = ";
            seiten += Fest(r.RegionCux, 2);
            seiten += " cm ";
            seiten += Tr("(unten)");
        }
        if (r.RegionCox == r.RegionCoy) {
            if (!seiten.empty()) seiten += ", ";
            seiten += "d2u = d2v = ";
            seiten += Fest(r.RegionCox, 2);
            seiten += " cm ";
            seiten += Tr("(oben)");
        }
        if (seiten.empty()) continue;
        z.push_back(
            Tr("Platte") + " " + std::to_string(r.RegionsNummer) + ": " + seiten + ": " +
            Tr("die sich kreuzenden Lagen einer Seite haben gleiche Achsabstände; die innere Lage liegt um "
               "ihren Stabdurchmesser weiter innen. Bemessen ist mit den angegebenen Werten; bitte "
               "prüfen."));
    }
    return z;
}

std::string Risstext(const CKelfData& m) {
    std::set<std::int32_t> wahl;
    for (const CKelfVerlegebereich& b : m.Verlegebereiche) wahl.insert(b.wkid);
    if (wahl.empty()) return Tr("Rissbreite: kein Rissnachweis geführt (kein Verlegebereich).");
    std::string werte;
    for (const std::int32_t w : wahl) {
        if (!werte.empty()) werte += ", ";
        // The choice 0, 1, 2 is 0.2, 0.3, 0.4 mm; codes that name requirement classes keep the class.
        werte +=
            (w >= 0 && w <= 2) ? "w{\\sub k} = " + Fest(0.2 + 0.1 * w, 1) + " mm" : Tr("Anforderungsklasse");
    }
    return Tr("Rissbreite") + ": " + werte + " " +
           Tr("vom Anwender vorgegeben (nicht aus den Expositionsklassen abgeleitet; der Unterzeichner prüft "
              "sie gegen die Anforderung der Expositionsklasse).");
}

}  // namespace

std::vector<std::string> UnterzeichnerAngaben(const CKelfData& m) {
    std::vector<std::string> z;
    const std::string norm = NormFassung(m.Norm);
    const std::string kombi = KombinationsFassung(m.m_lkData.lknorm);
    z.push_back(Tr("Normen in der umgesetzten Fassung") + ": " + (norm.empty() ? Tr("unbekannt") : Tr(norm)) +
                "; " + Tr("Kombinationen") + ": " + (kombi.empty() ? Tr("keine") : Tr(kombi)) + ".");
    for (std::string& f : Festigkeiten(m)) z.push_back(std::move(f));
    for (std::string& a : Achsabstaende(m)) z.push_back(std::move(a));
    z.push_back(Risstext(m));
    // Without combinations every extremum runs over the load cases alone.
    const bool kollektive = m.AnzahlKollektive() > 1;
    z.push_back(
        Tr("Extremwerttabellen: \"Extremum alle Knotenwerte\" gibt je Knoten und Größe den Wert mit dem "
           "größten Betrag mit seinem Vorzeichen") +
        " (" +
        (kollektive ? Tr("über die gültigen Lastkollektive; bei den Lastfällen über die Summen der Lastfälle "
                         "jedes Lastkollektivs ohne Teilsicherheitsbeiwerte")
                    : Tr("über die gültigen Lastfälle")) +
        "); " +
        Tr("\"max/min pro Platte\" und \"max/min pro Lager\" geben den größten und den kleinsten Wert; die "
           "Bewehrung gibt je Knoten den größten erforderlichen Querschnitt."));
    z.push_back(
        Tr("Vorzeichen: Verschiebung Vz positiv nach unten (in Richtung der Schwerelast); Momente mxx, myy "
           "positiv bei Zug an der Plattenunterseite; Drillmoment mxy = -D·(1-ν)·∂²Vz/∂x∂y; Querkräfte "
           "vx = ∂mxx/∂x + ∂mxy/∂y und vy = ∂myy/∂y + ∂mxy/∂x, positiv am positiven Schnittufer nach unten; "
           "Auflagergrößen: Az < 0 ist Druck."));
    z.push_back(Netztext(m));
    return z;
}

}  // namespace kelf::bericht
