// The check chapters: crack-width check per node (610000) and per laying area
// (620000), deflection check by slenderness (630000 table, 630001 picture),
// robustness reinforcement (640000).
//
// Node entries of a laying area hold, for j = 0 bottom u, 1 bottom v, 2 top u,
// 3 top v: a_s,riss (cm²/m) at value j, the largest admissible bar spacing and
// diameter (mm) at 4 + 2j and 5 + 2j, the magnitude of the governing moment at
// 12 + j, the crack moments mxx, myy, mxy (kNm/m) at 16 + j, 20 + j, 24 + j and
// the governing combination at int j.

#include "report/nachweise.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <span>
#include <system_error>

#include "evaluation/nachweis_flags.h"
#include "evaluation/nachweis_urteile.h"
#include "model/kelf_data.h"
#include "model/region_dicke.h"
#include "platform/rtfx/rtf_picture.h"
#include "report/rissbreiten.h"
#include "report/rtf_schreiber.h"

namespace kelf::bericht {

namespace fs = std::filesystem;

namespace {

constexpr double kRissGrenze = 0.01;     // a_s,riss at or below this needs no crack reinforcement
constexpr double kDuenneDeckeCm = 20.0;  // EN 1992-1-1, 7.3.3(1): slabs up to 200 mm

constexpr std::array<const char*, 4> kLage = {"unten", "unten", "oben", "oben"};
constexpr std::array<const char*, 4> kRichtung = {"u", "v", "u", "v"};

double AsRiss(const CKelfVerlegeKnoten& e, int j) {
    return e.Werte[static_cast<std::size_t>(j)];
}
double MaxAbstand(const CKelfVerlegeKnoten& e, int j) {
    return e.Werte[static_cast<std::size_t>(4 + 2 * j)];
}
double MaxDurchmesser(const CKelfVerlegeKnoten& e, int j) {
    return e.Werte[static_cast<std::size_t>(5 + 2 * j)];
}
double MassgebendesMoment(const CKelfVerlegeKnoten& e, int j) {
    return e.Werte[static_cast<std::size_t>(12 + j)];
}
double Rissmoment(const CKelfVerlegeKnoten& e, int komponente, int j) {
    return e.Werte[static_cast<std::size_t>(16 + 4 * komponente + j)];
}

// The chosen bar of layer j of an area: bar index and spacing (mm).
std::pair<int, int> GewaehlterStab(const CKelfVerlegebereich& b, int j) {
    switch (j) {
        case 0:
            return {b.asu_idDurch_u, b.asu_abst_u};
        case 1:
            return {b.asu_idDurch_v, b.asu_abst_v};
        case 2:
            return {b.aso_idDurch_u, b.aso_abst_u};
        default:
            return {b.aso_idDurch_v, b.aso_abst_v};
    }
}

class Schreiber {
public:
    explicit Schreiber(const NachweisKapitel& k) : k_(k), r_(*k.rtf), m_(*k.model) {}

    void RissKnoten() {
        if (m_.Verlegebereiche.IsEmpty()) return;
        Vorspann("Rissnachweis für Einzelknoten");
        const std::array<double, 8> breiten = {2.0, 2.0, 2.0, 2.0, 2.0, 2.0, 2.0, 2.0};
        r_.Tabelle(breiten);
        Kopfzeilen({"Verlege-", "Start X", "Start Y", "Breite", "Höhe", "Knoten", "X-Koor.", "Y-Koor."},
                   {"bereich", "m", "m", "m", "m", "Nr.", "m", "m"});
        for (const CKelfVerlegebereich& b : m_.Verlegebereiche) {
            bool erster = true;
            for (const CKelfVerlegeKnoten& e : b.Knotendaten) {
                r_.ZelleInt(b.Nummer);
                if (erster) {
                    for (const double v : {b.StartX, b.StartY, b.DeltaX, b.DeltaY}) r_.ZelleZahl(v);
                } else {
                    for (int i = 0; i < 4; ++i) r_.ZelleRoh(" ");
                }
                erster = false;
                r_.ZelleInt(e.Knoten);
                if (e.Knoten >= 0 && static_cast<std::size_t>(e.Knoten) < m_.FEKnoten.size()) {
                    const CKelfFEKnoten& n = m_.FEKnoten[static_cast<std::size_t>(e.Knoten)];
                    r_.ZelleZahl(n.x);
                    r_.ZelleZahl(n.y);
                } else {
                    r_.ZelleRoh("-");
                    r_.ZelleRoh("-");
                }
            }
        }
        r_.TabellenEnde();

        r_.Absatz(0, " ");
        // The spacings' heads are the widest of the row: at 1.5 cm "max.Abst." broke before its stop.
        const std::array<double, 14> werte = {0.75, 0.75, 1.1, 0.7, 0.7, 1.3, 1.3,
                                              1.3,  1.1,  1.6, 1.3, 1.3, 1.1, 1.8};
        r_.Tabelle(werte);
        Kopfzeilen(
            {"VB", "Kn.", "Lage", "Rtg.", "Lk.", "mxx,{\\sub riss}", "myy,{\\sub riss}", "mxy,{\\sub riss}",
             "gew. ø", "gew.Abst.", "a{\\sub s,vorh}", "a{\\sub s,riss}", "max. ø", "max.Abst."},
            {"-", "Nr.", "-", "-", "-", "kNm/m", "kNm/m", "kNm/m", "mm", "mm", "cm²/m", "cm²/m", "mm", "mm"});
        for (const CKelfVerlegebereich& b : m_.Verlegebereiche)
            for (const CKelfVerlegeKnoten& e : b.Knotendaten)
                for (int j = 0; j < 4; ++j) {
                    r_.ZelleInt(b.Nummer);
                    r_.ZelleInt(e.Knoten);
                    Werte(b, &e, j);
                }
        r_.TabellenEnde();
        Legende();
        Urteile(Breiten());
    }

    void RissGlobal() {
        if (m_.Verlegebereiche.IsEmpty()) return;
        Vorspann("Rissnachweis Global");
        const std::array<double, 5> breiten = {3.0, 3.25, 3.25, 3.25, 3.25};
        r_.Tabelle(breiten);
        Kopfzeilen({"Verlegebereich", "Startpunkt X", "Startpunkt Y", "Breite", "Höhe"},
                   {"Nr", "m", "m", "m", "m"});
        for (const CKelfVerlegebereich& b : m_.Verlegebereiche) {
            r_.ZelleInt(b.Nummer);
            for (const double v : {b.StartX, b.StartY, b.DeltaX, b.DeltaY}) r_.ZelleZahl(v);
        }
        r_.TabellenEnde();

        r_.Absatz(0, " ");
        const std::array<double, 13> werte = {1.5, 1.1, 0.7, 0.7, 1.3, 1.3, 1.3,
                                              1.1, 1.6, 1.3, 1.3, 1.1, 1.8};
        r_.Tabelle(werte);
        Kopfzeilen(
            {"Verlege-", "Lage", "Rtg.", "Lk.", "mxx,{\\sub riss}", "myy,{\\sub riss}", "mxy,{\\sub riss}",
             "gew. ø", "gew.Abst.", "a{\\sub s,vorh}", "a{\\sub s,riss}", "max. ø", "max.Abst."},
            {"bereich", "-", "-", "-", "kNm/m", "kNm/m", "kNm/m", "mm", "mm", "cm²/m", "cm²/m", "mm", "mm"});
        for (const CKelfVerlegebereich& b : m_.Verlegebereiche) {
            // An area without nodes has nothing to check; it is named in the preface.
            if (b.Knotendaten.empty()) continue;
            for (int j = 0; j < 4; ++j) {
                // The first of equal maxima governs; a magnitude of 0 never does.
                const CKelfVerlegeKnoten* massgebend = nullptr;
                double groesste = 0.0;
                for (const CKelfVerlegeKnoten& e : b.Knotendaten) {
                    if (!(AsRiss(e, j) > kRissGrenze)) continue;
                    if (MassgebendesMoment(e, j) > groesste) {
                        groesste = MassgebendesMoment(e, j);
                        massgebend = &e;
                    }
                }
                r_.ZelleInt(b.Nummer);
                Werte(b, massgebend, j);
            }
        }
        r_.TabellenEnde();
        Legende();
        Urteile(Breiten());
    }

private:
    // What the column a_s,riss holds: the check raises the laid steel until the crack limits hold,
    // so a value equal to a_s,vorh says that the steel laid is enough, not that it was asked for.
    void Legende() {
        r_.Absatz(0,
                  Tr("a{\\sub s,riss}: die Bewehrung, mit der die Begrenzung von Stahlspannung und") + " " +
                      Tr(Stabgrenzen()) + " " +
                      Tr("eingehalten ist, ausgehend von der verlegten a{\\sub s,vorh}; a{\\sub s,riss} = "
                         "a{\\sub s,vorh}: die verlegte Bewehrung genügt; mit * markiert: a{\\sub s,riss} > "
                         "a{\\sub s,vorh}."));
    }

    // The bar limits of the code's tables: SIA 262 limits the spacing alone.
    const char* Stabgrenzen() const {
        return m_.Norm == 2 ? "Stababstand" : "Stabdurchmesser und Stababstand";
    }

    // The computed widths that decided the check, per area, layer and direction.
    std::vector<Rissbreite> Breiten() {
        if (k_.rissRechner == nullptr) return {};
        std::vector<Rissbreite> zeilen = Rissbreiten(m_, *k_.rissRechner);
        if (zeilen.empty()) return zeilen;
        r_.Absatz(0, " ");
        r_.Absatz(0, "Rechnerische Rissbreiten der maßgebenden Lastkollektive");
        const std::array<double, 9> breiten = {1.5, 1.2, 0.8, 0.8, 1.2, 1.8, 1.8, 1.8, 2.4};
        r_.Tabelle(breiten);
        Kopfzeilen(
            {"Verlege-", "Lage", "Rtg.", "Lk.", "Knoten", "|m|", "w{\\sub k}", "w{\\sub k,zul}", "Nachweis"},
            {"bereich", "-", "-", "-", "Nr.", "kNm/m", "mm", "mm", "-"});
        for (const Rissbreite& z : zeilen) {
            const auto j = static_cast<std::size_t>(z.j);
            r_.ZelleInt(z.bereich);
            r_.Zelle(kLage[j]);
            r_.Zelle(kRichtung[j]);
            if (z.knoten < 0) {
                // Never in tension here (or not computable: named in the last cell).
                for (int i = 0; i < 2; ++i) r_.ZelleRoh("-");
                r_.ZelleZahl(0.0);
                r_.ZelleZahl(0.0, "@3");
                if (z.berechnet)
                    r_.ZelleRoh("-");
                else
                    r_.Zelle("nicht berechenbar");
                r_.ZelleRoh("-");
                continue;
            }
            r_.ZelleInt(z.lk);
            r_.ZelleInt(z.knoten);
            r_.ZelleZahl(z.moment);
            if (std::isfinite(z.wk))
                r_.ZelleZahl(z.wk, "@3");
            else
                r_.Zelle("ohne Stäbe");
            if (z.berechnet)
                r_.ZelleZahl(z.wkZul, "@3");
            else
                r_.Zelle("nicht berechenbar");
            // A width over its limit is marked on its row, not left to be found by comparing columns.
            if (!z.berechnet)
                r_.ZelleRoh("-");
            else
                r_.Zelle(Ueberschritten(z) ? "> w{\\sub k,zul}" : "eingehalten");
        }
        r_.TabellenEnde();
        return zeilen;
    }

    // The same bound as the check's: a width at its limit passes.
    static bool Ueberschritten(const Rissbreite& z) {
        return z.knoten >= 0 && z.berechnet && !(z.wk <= z.wkZul + 0.00001);
    }

    void Kopfzeilen(std::initializer_list<const char*> oben, std::initializer_list<const char*> unten) {
        r_.Kopf(true);
        for (const char* t : oben) r_.Zelle(t);
        for (const char* t : unten) r_.Zelle(t);
        r_.Kopf(false);
    }

    // The cells from "Lage" on of layer j; an absent entry prints its values as 0.
    void Werte(const CKelfVerlegebereich& b, const CKelfVerlegeKnoten* e, int j) {
        static const CKelfVerlegeKnoten kLeer{};
        const CKelfVerlegeKnoten& w = e != nullptr ? *e : kLeer;
        r_.Zelle(kLage[static_cast<std::size_t>(j)]);
        r_.Zelle(kRichtung[static_cast<std::size_t>(j)]);
        // Combinations count from 1: a layer never in tension has none, and a 0 there would read as
        // a combination of that number.
        if (const int lk = w.IntWerte[static_cast<std::size_t>(j)]; lk >= 1)
            r_.ZelleInt(lk);
        else
            r_.ZelleRoh("-");
        for (int c = 0; c < 3; ++c) r_.ZelleZahl(Rissmoment(w, c, j));
        const auto [index, abstand] = GewaehlterStab(b, j);
        if (const auto d = StabDurchmesser(index, k_.staebe)) {
            r_.ZelleInt(*d);
        } else {
            r_.ZelleRoh("-");
        }
        if (abstand >= 0) {
            r_.ZelleInt(abstand);
        } else {
            r_.ZelleRoh("-");
        }
        // The steel laid: π·ø²/4 per bar over the spacing.
        if (const auto laid = Verlegt(b, j))
            r_.ZelleZahl(*laid);
        else
            r_.ZelleRoh("-");
        // A face in compression has no crack to limit: zeros there would read as "no bar allowed".
        if (!(AsRiss(w, j) > kRissGrenze)) {
            for (int i = 0; i < 3; ++i) r_.ZelleRoh("-");
            return;
        }
        const std::optional<double> laid = Verlegt(b, j);
        if (AsRiss(w, j) > laid.value_or(0.0) + 0.005)
            r_.BenutzerZelle(Fest(AsRiss(w, j), 2) + " *");
        else
            r_.ZelleZahl(AsRiss(w, j));
        r_.ZelleZahl(MaxDurchmesser(w, j), "@0");
        r_.ZelleZahl(MaxAbstand(w, j), "@0");
    }

    std::optional<double> Verlegt(const CKelfVerlegebereich& b, int j) const {
        const auto [index, abstand] = GewaehlterStab(b, j);
        const auto d = StabDurchmesser(index, k_.staebe);
        if (!d) return std::nullopt;
        return nachweise::VerlegteFlaeche(*d, abstand);
    }

    // Per area the verdict of the check, and every layer whose crack reinforcement exceeds the steel
    // laid: the table's numbers alone would leave the engineer to find it.
    void Urteile(const std::vector<Rissbreite>& breiten) {
        if (!HatNachweis(m_, nachweise::NachweisArt::Riss)) return;
        r_.Absatz(0, " ");
        for (const CKelfVerlegebereich& b : m_.Verlegebereiche) {
            if (b.Knotendaten.empty()) continue;
            const std::string bereich = MitZahl(Tr("Verlegebereich %d"), b.Nummer);
            if (b.Gerechnet != 1) {
                r_.Absatz(0, bereich + ": " + Tr("Rissnachweis mit diesen Ergebnissen nicht geführt"));
                continue;
            }
            // Two limits decide the check: the computed width and the code's bar limits (a_s,riss
            // against the steel laid). The verdict says which of them fails.
            bool tabelle = false, breite = false;
            for (int j = 0; j < 4; ++j) {
                double erforderlich = 0.0;
                for (const CKelfVerlegeKnoten& e : b.Knotendaten)
                    erforderlich = std::max(erforderlich, AsRiss(e, j));
                const double laid = Verlegt(b, j).value_or(0.0);
                if (!(erforderlich > kRissGrenze) || !(erforderlich > laid + 0.005)) continue;
                tabelle = true;
                r_.Absatz(0, bereich + ", " + kLage[static_cast<std::size_t>(j)] + " " +
                                 kRichtung[static_cast<std::size_t>(j)] +
                                 ": a{\\sub s,riss} = " + Fest(erforderlich, 2) + " cm²/m " +
                                 Tr("erforderlich") + ", a{\\sub s,vorh} = " + Fest(laid, 2) + " cm²/m " +
                                 Tr("verlegt") + " (" + Tr("Begrenzung von") + " " + Tr(Stabgrenzen()) + ")");
            }
            for (const Rissbreite& z : breiten) {
                if (z.bereich != b.Nummer || !Ueberschritten(z)) continue;
                breite = true;
                const auto j = static_cast<std::size_t>(z.j);
                r_.Absatz(0, bereich + ", " + kLage[j] + " " + kRichtung[j] + ": w{\\sub k} = " +
                                 (std::isfinite(z.wk) ? Fest(z.wk, 3) + " mm" : Tr("ohne Stäbe")) +
                                 " > w{\\sub k,zul} = " + Fest(z.wkZul, 3) + " mm (" +
                                 MitZahl(Tr("Knoten %d"), z.knoten) + ", " + MitZahl(Tr("Lk. %d"), z.lk) +
                                 ")");
            }
            std::string urteil = Tr(b.Fertig == 1 ? "Rissnachweis erfüllt" : "Rissnachweis nicht erfüllt");
            if (b.Fertig != 1 && !breiten.empty()) {
                if (tabelle && !breite)
                    urteil +=
                        "; " + Tr("maßgebend ist die Begrenzung von Stabdurchmesser und Stababstand, die "
                                  "rechnerische Rissbreite ist eingehalten");
                else if (breite && !tabelle)
                    urteil += "; " + Tr("maßgebend ist die rechnerische Rissbreite");
                else if (breite && tabelle)
                    urteil += "; " + Tr("weder die rechnerische Rissbreite noch die Begrenzung von "
                                        "Stabdurchmesser und Stababstand ist eingehalten");
            }
            r_.Absatz(0, "\\b " + bereich + ": " + urteil);
        }
    }

    // The heading, the directions and the crack-width texts of the design code: one text per
    // crack-width class in use, naming its laying areas when the areas do not all agree.
    void Vorspann(const char* titel) {
        r_.Absatz(-3, titel);
        r_.Absatz(0, "Winkel x-u=  0.0 Grad");
        r_.Absatz(0, "Winkel x-v= 90.0 Grad");

        struct Klasse {
            std::int32_t wkid;
            std::string bereiche;
        };
        std::vector<Klasse> klassen;
        for (const CKelfVerlegebereich& b : m_.Verlegebereiche) {
            if (b.Knotendaten.empty())
                Hinweis(MitZahl(Tr("Verlegebereich %d enthält keine Knoten und wird nicht nachgewiesen."),
                                b.Nummer));
            auto it = std::find_if(klassen.begin(), klassen.end(),
                                   [&](const Klasse& k) { return k.wkid == b.wkid; });
            if (it == klassen.end()) {
                klassen.push_back({b.wkid, std::to_string(b.Nummer)});
            } else {
                it->bereiche += ", " + std::to_string(b.Nummer);
            }
        }

        const char* tabDurchmesser = nullptr;
        const char* tabAbstand = nullptr;
        switch (m_.Norm) {
            case 0:
                tabDurchmesser = "nach Tab. 20 DIN 1045-1:2008";
                tabAbstand = "nach Tab. 21 DIN 1045-1:2008";
                break;
            case 1:
                tabDurchmesser = "nach Tab. 7.2 EC2:2005";
                tabAbstand = "nach Tab. 7.3 EC2:2005";
                break;
            case 10:
                tabDurchmesser = "nach Tab. 7.2 EC2 NA (DE)";
                tabAbstand = "nach Tab. 7.3 EC2 NA (DE)";
                break;
            case 11:
                tabDurchmesser = "nach Tab. 7.2 EC2 NA (F)";
                tabAbstand = "nach Tab. 7.3 EC2 NA (F)";
                break;
            case 12:
                tabDurchmesser = "nach Tab. 7.2 EC2 NA (GB)";
                tabAbstand = "nach Tab. 7.3 EC2 NA (GB)";
                break;
            case 2:
                break;
            default:
                r_.Absatz(0, " ");
                return;
        }
        for (const Klasse& k : klassen) {
            std::string text;
            if (k.wkid < 0 || k.wkid > 2) {
                Hinweis(Tr("Unbekannte Rissbreitenklasse der Verlegebereiche: ") + k.bereiche);
                continue;
            }
            if (m_.Norm == 2) {
                text = Tr(k.wkid == 0   ? "Verwendete Anforderung: A"
                          : k.wkid == 1 ? "Verwendete Anforderung: B"
                                        : "Verwendete Anforderung: C");
            } else {
                text = MitZahl(Tr("Verwendete Rissbreite: w{\\sub k} = 0.%d mm"), k.wkid + 2);
            }
            if (klassen.size() > 1)
                text.append(" ").append(Tr("für Verlegebereich")).append(" ").append(k.bereiche);
            r_.Absatz(0, text);
        }
        r_.Absatz(0, "Begrenzung der Stahlspannung und des Stababstandes mit Risslastschnittgrößen");
        if (tabDurchmesser != nullptr) {
            r_.Absatz(0, "Der max. Stabdurchmesser ergibt sich aus der Interpolation der Stahlspannungen");
            r_.Absatz(0, tabDurchmesser);
        }
        r_.Absatz(0, "Der max. Stababstand ergibt sich aus der Interpolation der Stahlspannungen");
        r_.Absatz(0, tabAbstand != nullptr ? tabAbstand : "nach Fig. 31 SIA 262 4.4.2.3.10");
        DuenneDecken();
        r_.Absatz(0, " ");
    }

    // EN 1992-1-1, 7.3.3(1): slabs of buildings up to 200 mm thick without significant axial tension
    // need no measures to control cracking where 9.3 is applied. The program cannot see the last
    // two conditions, so it states them and checks as asked.
    void DuenneDecken() {
        if (m_.Norm != 1 && m_.Norm != 10 && m_.Norm != 11 && m_.Norm != 12) return;
        std::set<int> knoten;
        for (const CKelfVerlegebereich& b : m_.Verlegebereiche)
            for (const CKelfVerlegeKnoten& e : b.Knotendaten) knoten.insert(e.Knoten);
        std::set<int> platten;
        for (const CKelfFEElement& el : m_.FEElemente)
            for (const int k : el.Knoten)
                if (knoten.count(k) != 0) platten.insert(el.RegionsNummer);
        std::string liste;
        for (const int nummer : platten) {
            const CKelfRegion* p = m_.GetRegion(nummer);
            if (p == nullptr || !(p->RegionDicke <= kDuenneDeckeCm + 1e-6)) continue;
            liste += (liste.empty() ? "" : ", ") + std::to_string(nummer) +
                     " (h = " + Fest(p->RegionDicke, 1) + " cm)";
        }
        if (liste.empty()) return;
        r_.Absatz(0,
                  Tr("Hinweis: Nach EN 1992-1-1, 7.3.3(1) sind bei Deckenplatten im Hochbau mit h ≤ 200 mm "
                     "ohne wesentlichen zentrischen Zug keine besonderen Maßnahmen zur Begrenzung der "
                     "Rissbreite erforderlich, wenn die Konstruktionsregeln nach 9.3 eingehalten sind.") +
                      " " + Tr("Die Dicke erfüllt Platte") + " " + liste + "; " +
                      Tr("ob es eine Hochbaudecke ohne wesentlichen zentrischen Zug ist und 9.3 eingehalten "
                         "ist, prüft der Aufsteller. Der Rissnachweis ist wie verlangt geführt."));
    }

    void Hinweis(const std::string& text) {
        if (k_.hinweis) k_.hinweis(text);
    }

    const NachweisKapitel& k_;
    RtfSchreiber& r_;
    const CKelfData& m_;
};

bool Bereit(const NachweisKapitel& k) {
    return k.rtf != nullptr && k.model != nullptr;
}

}  // namespace

std::optional<int> StabDurchmesser(int index, const std::vector<std::string>& staebe) {
    static constexpr std::array<int, 9> kDurchmesser = {6, 8, 10, 12, 14, 16, 20, 25, 28};
    if (staebe.empty()) {
        if (index < 0 || index >= static_cast<int>(kDurchmesser.size())) return std::nullopt;
        return kDurchmesser[static_cast<std::size_t>(index)];
    }
    if (index < 0 || index >= static_cast<int>(staebe.size())) return std::nullopt;
    const std::string& name = staebe[static_cast<std::size_t>(index)];
    int d = 0;
    const auto [ende, fehler] = std::from_chars(name.data(), name.data() + name.size(), d);
    if (fehler != std::errc() || ende != name.data() + name.size() || d <= 0) return std::nullopt;
    return d;
}

void SchreibeRissnachweisKnoten(const NachweisKapitel& k) {
    if (Bereit(k)) Schreiber(k).RissKnoten();
}

void SchreibeRissnachweisGlobal(const NachweisKapitel& k) {
    if (Bereit(k)) Schreiber(k).RissGlobal();
}

std::optional<std::string> VerformungsErgebnis(const VerformungsZeile& z) {
    if (!(z.li > 0.0) || !(z.dicke > 0.0)) return std::nullopt;
    const double r = z.li / kelf::CmInMetern(z.dicke);
    const std::string grenze = std::isinf(z.grenze) ? std::string("∞") : Fest(z.grenze, 2);
    return Fest(r, 2) + (z.erfuellt ? " < " : " > ") + grenze + (z.erfuellt ? "" : " nicht erfüllt");
}

void SchreibeVerformungsnachweis(const NachweisKapitel& k, const std::vector<VerformungsZeile>& zeilen) {
    if (!Bereit(k) || zeilen.empty()) return;
    RtfSchreiber& r = *k.rtf;
    r.Absatz(-3, "Verformungsberechnung");
    r.Absatz(0, "\\b Die Verformungsberechnung basiert auf der Biegeschlankheit");
    r.Absatz(0, "\\b und dient nur als Richtwert. Diese Berechnung liefert nicht");
    r.Absatz(0, "\\b die realen Verformungen nach Zustand II und die K+S-Einflüsse.");
    // The span is measured the way the slab carries its load: a strip between two short supported
    // edges spans its length, whatever its width; a square field its side.
    r.Absatz(0, "li ist der Abstand der Momentennullpunkte durch den Punkt des größten Hauptmoments m1,");
    r.Absatz(0, "gemessen in der Bewehrungsrichtung (u oder v) mit dem größeren Moment.");
    r.Absatz(0, " ");
    // The plate's thickness h beside the static depth d the slenderness is taken on, and for EC2
    // the ratios the limit is computed from.
    // Beside the span the direction it was measured in and the depth d of that direction; under EC2 the
    // field's steel in that direction the ratio ρ is taken from.
    const std::array<double, 11> breiten = {1.1, 2.8, 1.3, 1.1, 0.7, 1.0, 1.0, 1.2, 1.2, 1.2, 3.4};
    r.Tabelle(breiten);
    r.Kopf(true);
    for (const char* t : {"Platte", "Anforderung", "M-Fläche", "li", "Ri.", "h", "d", "a\\sub s,erf", "ρ",
                          "ρ\\sub 0", "Ergebnis li/d"})
        r.Zelle(t);
    for (const char* t : {"-", "-", "m²", "m", "-", "cm", "cm", "cm²/m", "%", "%", "-"}) r.Zelle(t);
    r.Kopf(false);
    std::vector<std::int32_t> ohne;
    bool ec2 = false, din = false, kappen = false;
    for (const VerformungsZeile& z : zeilen) {
        r.ZelleInt(z.nummer);
        if (!z.nachDin)
            r.Zelle(!z.kappen    ? "li/d < EC2 (7.16)"
                    : z.typ == 0 ? "li/d < EC2 (7.16), ≤ 35"
                                 : "li/d < EC2 (7.16), ≤ 35, ≤ 150/li");
        else
            r.Zelle(z.typ == 0 ? "li/d < 35.0" : "li/d < 150.0/li");
        r.ZelleZahl(z.moflaeche);
        r.ZelleZahl(z.li);
        r.ZelleRoh(z.richtung == 1 ? "u" : z.richtung == 2 ? "v" : "-");
        if (z.h > 0.0)
            r.ZelleZahl(z.h);
        else
            r.ZelleRoh("-");
        r.ZelleZahl(z.dicke);
        if (z.nachDin) {
            r.ZelleRoh("-");
            r.ZelleRoh("-");
            r.ZelleRoh("-");
        } else {
            if (z.richtung == 1 || z.richtung == 2)
                r.ZelleZahl(z.asFeld);
            else
                r.ZelleRoh("-");
            // Without a span there is no steel of a span to take ρ from.
            if (z.li > 0.0)
                r.ZelleZahl(100.0 * z.rho, "@3");
            else
                r.ZelleRoh("-");
            r.ZelleZahl(100.0 * z.rho0, "@3");
        }
        (z.nachDin ? din : ec2) = true;
        kappen |= z.kappen;
        const auto ergebnis = VerformungsErgebnis(z);
        r.ZelleRoh(ergebnis ? *ergebnis : "-");
        if (!ergebnis) ohne.push_back(z.nummer);
    }
    r.TabellenEnde();
    if (din) r.Absatz(0, "Grenze: li/d ≤ 35; bei erhöhter Anforderung auch li/d ≤ 150/li (li in m).");
    if (ec2) {
        r.Absatz(0,
                 "Grenze nach EC2 (7.16) mit K = 1.0 (li ist schon der Abstand der Momentennullpunkte), "
                 "ρ\\sub 0\\nosupersub  = 10\\super −3\\nosupersub ·√f\\sub ck\\nosupersub :");
        r.Absatz(
            0,
            "ρ ≤ ρ\\sub 0\\nosupersub : li/d ≤ K·[11 + 1.5·√f\\sub ck\\nosupersub ·ρ\\sub 0\\nosupersub /ρ + "
            "3.2·√f\\sub ck\\nosupersub ·(ρ\\sub 0\\nosupersub /ρ − 1)\\super 1.5\\nosupersub ]");
        r.Absatz(
            0,
            "ρ > ρ\\sub 0\\nosupersub : li/d ≤ K·[11 + 1.5·√f\\sub ck\\nosupersub ·ρ\\sub 0\\nosupersub /ρ]; "
            "ρ = a\\sub s,erf\\nosupersub /(100·d) mit der erforderlichen Bewehrung unten in der Richtung "
            "der "
            "Spannweite (Ri.) am Punkt ihres größten Moments (Extremum der Lastkollektive) und d dieser "
            "Richtung; ohne sie keine Grenze (∞).");
        if (kappen)
            r.Absatz(0,
                     "Nach NA (DE) höchstens li/d ≤ 35; bei erhöhter Anforderung auch li/d ≤ 150/li "
                     "(li in m).");
    }
    // A plate without a span is a check not made: named under the table, as the first page lists it.
    for (const std::int32_t nr : ohne) {
        const std::string t = MitZahl(
            Tr("Platte %d: keine geschlossene Momentennullinie oder keine Dicke, der Nachweis ist nicht "
               "geführt."),
            nr);
        if (k.hinweis) k.hinweis(t);
    }
}

void SchreibeVerformungsBild(const NachweisKapitel& k, const std::vector<std::uint8_t>& bild,
                             const std::string& datei, double breiteCm) {
    if (!Bereit(k) || bild.empty()) return;
    std::string fehler;
    if (!rtfx::ProbePicture(bild, fehler)) {
        if (k.hinweis)
            k.hinweis(Tr("Das gespeicherte Bild des Verformungsnachweises ist unlesbar: ") + fehler);
        return;
    }
    {
        std::ofstream aus(datei, std::ios::binary);
        aus.write(reinterpret_cast<const char*>(bild.data()), static_cast<std::streamsize>(bild.size()));
        aus.flush();  // a full folder shows when the buffer is written, not before
        if (!aus) {
            k.rtf->Melde(Tr("Das Bild des Verformungsnachweises konnte nicht geschrieben werden: ") + datei);
            return;
        }
    }
    k.rtf->Bild(datei, breiteCm, 0.0);
    k.rtf->Absatz(-12, "Übergang rot/blau Hauptmomentennullinie");
    // The picture has no legend of its own: what its two colours stand for.
    k.rtf->Absatz(0,
                  "Rot: beide Hauptmomente positiv (Zug unten, Feldbereich); Blau: ein Hauptmoment negativ "
                  "(Stützbereich) und die Plattenränder. Die Grenze ist die Nulllinie des kleineren "
                  "Hauptmoments, zwischen deren Punkten l{\\sub i} gemessen ist.");
    std::error_code ec;
    fs::remove(datei, ec);
}

void SchreibeRobustheit(const NachweisKapitel& k) {
    if (!Bereit(k) || k.model->Robustheit.empty()) return;
    RtfSchreiber& r = *k.rtf;
    r.Absatz(-3, "Robustheitsbewehrung");
    // The formula as the value is computed, and beside each result the values it takes, so that the
    // printed formula evaluated with the printed values gives the printed result.
    switch (k.model->Norm) {
        case 0:
        case 10:
            r.Absatz(0, "a{\\sub s,min}=(f{\\sub ctm} * b * h²)/(6 * 0.9 * d * f{\\sub yk}), b = 100 cm");
            break;
        case 1:
        case 11:
        case 12:
            r.Absatz(0,
                     "a{\\sub s,min}=max(0.26*f{\\sub ctm}/f{\\sub yk} * b{\\sub t} * d, 0.0013 * b{\\sub t} "
                     "* d), b{\\sub t} = 100 cm");
            break;
        case 2:
            r.Absatz(0,
                     "a{\\sub s,min}=h² * f{\\sub ctm}/(1 + h/600)/600 (h in cm, f{\\sub ctm} in N/mm², "
                     "a{\\sub s,min} in cm²/m)");
            break;
        default:
            break;
    }
    r.Absatz(0, " ");
    const auto& werte = k.robustheitsWerte;
    const bool mitWerten =
        werte.size() == k.model->Robustheit.size() &&
        std::all_of(werte.begin(), werte.end(), [](const auto& w) { return w.has_value(); });
    // Beside the demand the least steel laid and the verdict, so that the page answers whether the
    // plate is robust, not only what it asks for. With the values each layer has its own row: its own
    // effective depth gives its own demand, compared with the steel laid in that layer.
    if (mitWerten) {
        const std::array<double, 10> breiten = {1.3, 1.5, 1.3, 1.3, 1.5, 1.5, 1.6, 1.6, 1.0, 2.4};
        r.Tabelle(breiten);
        r.Kopf(true);
        for (const char* t : {"Platte", "Lage", "h", "d", "f{\\sub ctm}", "f{\\sub yk}", "a{\\sub s,min}",
                              "a{\\sub s,vorh}", "VB", "Nachweis"})
            r.ZelleRoh(t);
        for (const char* t : {"-", "-", "cm", "cm", "N/mm²", "N/mm²", "cm²/m", "cm²/m", "-", "-"})
            r.ZelleRoh(t);
    } else {
        const std::array<double, 5> breiten = {2.0, 2.0, 2.0, 2.2, 2.6};
        r.Tabelle(breiten);
        r.Kopf(true);
        for (const char* t : {"Platte", "a{\\sub s,min}", "a{\\sub s,vorh}", "Stelle", "Nachweis"})
            r.ZelleRoh(t);
        for (const char* t : {"-", "cm²/m", "cm²/m", "VB, Lage", "-"}) r.ZelleRoh(t);
    }
    r.Kopf(false);
    static constexpr std::array<const char*, 4> kLagen = {"unten u", "unten v", "oben u", "oben v"};
    // The steel of the bars as the crack tables print it: π·ø²/4 per bar over the spacing.
    const auto flaeche = [&](const CKelfVerlegebereich& b, int j) -> std::optional<double> {
        const auto [index, abstand] = GewaehlterStab(b, j);
        const auto d = StabDurchmesser(index, k.staebe);
        if (!d) return std::nullopt;
        return nachweise::VerlegteFlaeche(*d, abstand);
    };
    bool ohneVerlegung = false;
    // The least steel laid, where it lies and the verdict; "-" and "nicht geführt" without bars.
    const auto vergleich = [&](double asMin, const std::optional<nachweise::KleinsteVerlegung>& laid,
                               bool mitLage) {
        if (!laid) {
            ohneVerlegung = true;
            r.ZelleRoh("-");
            r.ZelleRoh("-");
            r.Zelle("nicht geführt");
            return;
        }
        r.ZelleZahl(laid->as);
        r.BenutzerZelle(mitLage
                            ? std::to_string(laid->bereich) + ", " + kLagen[static_cast<std::size_t>(laid->j)]
                            : std::to_string(laid->bereich));
        // The same tolerance as the verdicts of the first page: areas print with two decimals.
        r.Zelle(asMin > laid->as + 0.005 ? "nicht erfüllt" : "erfüllt");
    };
    for (std::size_t i = 0; i < k.model->Robustheit.size(); ++i) {
        const CKelfRobustheit& e = k.model->Robustheit[i];
        if (!mitWerten) {
            r.ZelleInt(e.nummer);
            r.ZelleZahl(e.as);
            vergleich(e.as, nachweise::KleinsteVerlegungDerPlatte(*k.model, e.nummer, flaeche), true);
            continue;
        }
        const nachweise::RobustheitsWerte& w = *werte[i];
        for (int j = 0; j < 4; ++j) {
            r.ZelleInt(e.nummer);
            r.Zelle(kLagen[static_cast<std::size_t>(j)]);
            r.ZelleZahl(w.h);
            r.ZelleZahl(w.d[static_cast<std::size_t>(j)]);
            r.ZelleZahl(w.fctm, "@3");
            r.ZelleZahl(w.fyk, "@1");
            r.ZelleZahl(e.AsDerLage(j));
            vergleich(e.AsDerLage(j), nachweise::KleinsteVerlegungDerPlatte(*k.model, e.nummer, flaeche, j),
                      false);
        }
    }
    r.TabellenEnde();
    if (mitWerten)
        r.Absatz(
            0,
            "d = h − Achsabstand der Lage; a{\\sub s,vorh}: die kleinste verlegte Bewehrung der Lage in den "
            "Verlegebereichen der Platte (mit gewählten Stäben); VB: ihr Verlegebereich.");
    else
        r.Absatz(
            0,
            "a{\\sub s,vorh}: die kleinste verlegte Bewehrung der Verlegebereiche der Platte (jede Lage mit "
            "gewählten Stäben); Stelle: ihr Verlegebereich und ihre Lage.");
    if (ohneVerlegung)
        r.Absatz(0,
                 "Nicht geführt: in der Platte liegt kein Verlegebereich mit gewählten Stäben; die "
                 "verlegte Bewehrung ist mit a{\\sub s,min} zu vergleichen.");
}

}  // namespace kelf::bericht
