// The chapter "Bemessungsgrundlagen": what the design of the slab rests on,
// stated once after the model data (bemessungsgrundlagen.h).

#include "report/bemessungsgrundlagen.h"

#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "common/loadcomb/lk_data.h"
#include "common/loadcomb/lk_feldweise.h"
#include "common/materials/expositions_klassen.h"
#include "common/materials/mate_handler.h"
#include "common/materials/mate_quelle.h"
#include "design/material/bem_norm.h"
#include "design/plate/rechteck_bemessung.h"
#include "design/plate/schub_mindestdicke.h"
#include "evaluation/nicht_bemessene_knoten.h"
#include "model/deckung.h"
#include "model/kelf_data.h"
#include "model/kelf_norm_tabelle.h"
#include "model/kombinationen_bilden.h"
#include "report/angaben.h"
#include "report/rtf_ausgabe.h"

namespace kelf::bericht {

namespace {

const char* NormText(int norm) {
    switch (norm) {
        case 0:
            return "DIN 1045-1:2008";
        case 1:
            return "EN 1992-1-1 (EC2) mit den empfohlenen Werten";
        case 2:
            return "SIA 262:2003";
        case 10:
            return "EN 1992-1-1 (EC2) mit nationalem Anhang Deutschland";
        case 11:
            return "EN 1992-1-1 (EC2) mit nationalem Anhang Frankreich";
        case 12:
            return "EN 1992-1-1 (EC2) mit nationalem Anhang Großbritannien";
        default:
            return "";
    }
}

const char* GruppenText(int gruppe) {
    switch (gruppe) {
        case 0:
            return "ständig";
        case 1:
        case 2:
            return "veränderlich";
        case 3:
            return "außergewöhnlich";
        case 4:
            return "Vorspannung";
        default:
            return "-";
    }
}

std::string Name(const std::vector<std::string>& namen, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < namen.size()
               ? namen[static_cast<std::size_t>(index)]
               : std::string("-");
}

// The selected exposure classes ("XC1, XD1"); the class symbols only, as the tables name them.
std::string Expositionsklassen(const CKelfData& m) {
    const CExpositionsKlassen& k = m.ExpositionsKlassen;
    const int modus = m.Norm == 0 ? 1 : 0;
    const std::array<std::pair<const char*, int>, 8> gruppen{{{"x0", k.X0},
                                                              {"xC", k.XC},
                                                              {"xD", k.XD},
                                                              {"xS", k.XS},
                                                              {"xF", k.XF},
                                                              {"xA", k.XA},
                                                              {"xM", k.XM},
                                                              {"W", k.W}}};
    std::string text;
    for (const auto& [gruppe, index] : gruppen) {
        if (index <= 0) continue;
        std::vector<std::string> texte;
        CExpositionsKlassen::GetKlassenTexte(modus, gruppe, texte);
        if (static_cast<std::size_t>(index) >= texte.size()) continue;
        const std::string& t = texte[static_cast<std::size_t>(index)];
        if (!text.empty()) text += ", ";
        text += t.substr(0, t.find(' '));
    }
    return text;
}

}  // namespace

std::string KombinationsNormText(int lknorm) {
    return KombinationsRegelText(lknorm);
}

std::string KombinationsRegelSatz(const CKelfData& m) {
    const auto regel = [](int code) {
        return KombinationsNormText(code).empty() ? std::string("-") : Tr(KombinationsNormText(code));
    };
    // The rule the stored combinations were formed by, found by forming them again; the factors
    // below are those of the slab's code.
    const KombinationsAbgleich a = GleicheKombinationenAb(m);
    switch (a.stand) {
        case KombinationsAbgleich::Stand::Veraltet:
        case KombinationsAbgleich::Stand::BettungFehlt: {
            std::string text = a.regel >= 0 && a.regel != a.regelJetzt
                                   ? Tr("Kombinationen nach") + " " + regel(a.regel)
                                   : Tr("Kombinationen nach keiner Regel der Norm der Platte gebildet");
            if (a.stand == KombinationsAbgleich::Stand::BettungFehlt)
                text =
                    Tr("Kombinationen nach") + " " + regel(a.regelJetzt) + " " + Tr("ohne die der Bettung");
            return text + " (" + Tr("die Norm der Platte verlangt") + " " + regel(a.regelJetzt) + "; " +
                   Tr("die Lastkombinationen sind neu zu bilden") + ")";
        }
        case KombinationsAbgleich::Stand::VonHand:
            return Tr("Kombinationen von Hand geschrieben, Beiwerte nach") + " " + regel(m.m_lkData.lknorm);
        default:
            return Tr("Kombinationen nach") + " " + regel(m.m_lkData.lknorm);
    }
}

std::string UngueltigeFaelleText(const doc::UngueltigeFaelle& u) {
    if (u.Leer()) return {};
    const auto liste = [](const std::vector<std::int32_t>& nummern) {
        std::string t;
        for (const std::int32_t n : nummern) t += (t.empty() ? "" : ", ") + std::to_string(n);
        return t;
    };
    std::string faelle;
    if (!u.lastfaelle.empty())
        faelle = (u.lastfaelle.size() == 1 ? Tr("Lastfall") : Tr("Lastfälle")) + " " + liste(u.lastfaelle);
    if (!u.kollektive.empty())
        faelle += (faelle.empty() ? "" : "; ") +
                  (u.kollektive.size() == 1 ? Tr("Lastkollektiv") : Tr("Lastkollektive")) + " " +
                  liste(u.kollektive);
    return Tr("Ungültig und ohne Ergebnisse:") + " " + faelle + ". " +
           Tr("Bemessung, Umhüllende und Extremwerte sind ohne sie ermittelt; ihre Tabellen und Bilder "
              "zeigen keine Ergebnisse.");
}

std::string OhneKombinationenText() {
    return Tr(
        "Die Bemessung beruht auf den charakteristischen Lastfällen ohne Lastkombinationen: die "
        "Position hat keine Lastkombinationen.");
}

std::string NichtBemesseneKnotenText(const CKelfData& m) {
    const nachweise::NichtBemesseneKnoten n = nachweise::FindeNichtBemesseneKnoten(m);
    if (n.Leer()) return {};
    // "Biegung 2 (Knoten 3, 7)": the count and at most twenty nodes.
    const auto art = [](std::string& t, const std::string& name, const std::vector<int>& k) {
        t.append(" ")
            .append(name)
            .append(" ")
            .append(std::to_string(k.size()))
            .append(" (")
            .append(Tr("Knoten"));
        for (std::size_t i = 0; i < k.size() && i < 20; ++i)
            t.append(i == 0 ? " " : ", ").append(std::to_string(k[i]));
        if (k.size() > 20) t.append(", ...");
    };
    std::string text =
        Tr("Nicht bemessene Knoten (in den Bewehrungstabellen mit n. b. oder n. z. bezeichnet):");
    bool erste = true;
    const auto trenner = [&] {
        if (!erste) text.append(";");
        erste = false;
    };
    if (!n.biegung.empty()) {
        trenner();
        art(text, Tr("Biegung"), n.biegung);
        text.append(")");
    }
    if (!n.schub.empty()) {
        trenner();
        art(text, Tr("Querkraft"), n.schub);
        text.append("; ")
            .append(Tr("vEd > vRd,max oder innerer Hebelarm < 0: Plattendicke oder Beton erhöhen, "
                       "Last verteilen"))
            .append(")");
    }
    if (!n.duenneSchub.empty()) {
        trenner();
        art(text, Tr("Bügel nötig"), n.duenneSchub);
        text.append("; ")
            .append(Tr("Querkraftbewehrung erst ab einer Plattendicke von"))
            .append(" ")
            .append(Fest(n.schubMindestdickeCm, 0))
            .append(" cm ")
            .append(Tr("zulässig"))
            .append(", ")
            .append(n.schubMindestdickeQuelle)
            .append(": ")
            .append(Tr("Plattendicke erhöhen"))
            .append(")");
    }
    return text + ".";
}

std::string SchubBemessungsText(int norm) {
    std::string text = Tr("Querkraftbemessung der Platte je Meter Breite:") + " ";
    switch (norm) {
        case design::NORM_EC2:
        case design::NORM_EC2_NA_F:
        case design::NORM_EC2_NA_GB:
            text +=
                Tr("Druckstrebenneigung cot θ = 2.50 (θ = 21.8°), innerer Hebelarm z = 0.9·d (EN 1992-1-1, "
                   "6.2.3)");
            break;
        case design::NORM_EC2_NA_DE:
            text +=
                Tr("cot θ = (1.2 + 1.4·σcp/fcd) / (1 − VRd,cc/VEd) mit VRd,cc = 0.5·0.48·fck^(1/3)·(1 − "
                   "1.2·σcp/fcd)·z und 1.0 ≤ cot θ ≤ 3.0 je Knoten, innerer Hebelarm z = 0.9·d (EN 1992-1-1 "
                   "mit NA Deutschland, 6.2.3(2))");
            break;
        case design::NORM_DIN1045_1:
            text +=
                Tr("cot θ = (1.2 − 1.4·σcd/fcd) / (1 − VRd,c/VEd) mit 0.58 ≤ cot θ ≤ 3.0 je Knoten, innerer "
                   "Hebelarm z = Hebelarm der Biegebemessung (d, wo er kleiner als 0.5·d ist), höchstens "
                   "max(d − 2·cv; d − cv − 3 cm) (DIN 1045-1, 10.3.4)");
            break;
        case design::NORM_SIA262:
            text += Tr(
                "Druckfeldneigung α = 25° (cot α = 2.14), innerer Hebelarm z = Hebelarm der Biegebemessung "
                "(d, wo er kleiner als 0.5·d ist), höchstens d − 2·cv (SIA 262, 4.3.3)");
            break;
        default:
            return {};
    }
    // The node design hands the shear design no bending steel and no moment: every code takes d of
    // the bottom layer in u, whichever face the node's moment puts in tension.
    text += "; " + Tr("statische Höhe d = h − Achsabstand der unteren Lage in Richtung u");
    text += "; " + Tr("Querkraftbewehrung als senkrechte Bügel");
    if (const double h = design::MindestdickeMitSchubbewehrungCm(norm); h > 0.0)
        text += ", " + Tr("in Platten erst ab h =") + " " + Fest(h, 0) + " cm (" +
                design::MindestdickeMitSchubbewehrungQuelle(norm) + "); " +
                Tr("wo eine Längsbewehrung vRd,c ausreichen lässt, ist sie angegeben (Index l)");
    else if (norm == design::NORM_SIA262)
        // Where EN 1992-1-1, 9.3.2(1) and DIN 1045-1, 13.3.1 ask 200 mm, the reader is told why no
        // node of a thin slab is refused for its stirrups.
        text += ", " + Tr("in jeder Plattendicke: SIA 262 nennt keine Mindestdicke von Platten mit "
                          "Querkraftbewehrung, keine ist angewandt (EN 1992-1-1 und DIN 1045-1: 200 mm)");
    if (norm == design::NORM_SIA262)
        text += "; " + Tr("wo vd > vRd, erhält die Platte asw = max(vd/(z·fsd·cot α); ρw,min) mit "
                          "ρw,min = 0.001·√(fck/30)·500/fsk (SIA 262, 5.5.2.2)");
    // The stirrups of a node are one amount for the resultant shear force; the tables print it
    // split into the two directions, and a hand check of either column alone falls short of it.
    text += "; " + Tr("die Bügel eines Knotens (asw für die Bemessungsquerkraft ved, in cm²/m je m Platte) "
                      "stehen in den Tabellen nach Richtung geteilt, Rtg. u asw·vx²/(vx² + vy²) und Rtg. v "
                      "asw·vy²/(vx² + vy²): einzulegen ist je Knoten die Summe beider");
    return text + ".";
}

std::vector<std::string> BemessungsHinweise(const CKelfData& m, const doc::UngueltigeFaelle& ungueltig) {
    std::vector<std::string> zeilen;
    if (m.AnzahlKollektive() <= 1) {
        // Each load case is designed alone at its characteristic value: the factors above do not enter.
        zeilen.push_back(OhneKombinationenText() + " " +
                         Tr("Jeder Lastfall ist für sich bemessen; die Teilsicherheits- und "
                            "Kombinationsbeiwerte oben gehen nicht ein."));
    } else {
        // Every combination is solved and designed on its own, whatever rule the position stores:
        // the stored rule is printed only where it says otherwise, and that it is not applied.
        std::string bildung = Tr("Bildung der Kombinationen") + ": " + Tr("exakt") + " (" +
                              Tr("jede Lastkombination für sich berechnet und bemessen") + ").";
        if (m.Bildungsart == 0 || m.Bildungsart == 1)
            bildung.append(" ").append(
                Tr(m.Bildungsart == 0 ? "Die gespeicherte Einstellung „vereinfacht“ wird nicht angewandt."
                                      : "Die gespeicherte Einstellung „nach Gruppen“ wird nicht angewandt."));
        zeilen.push_back(bildung);
        // The combinations tell which actions were split field by field: combinations made before
        // the split, or with the flag set, hold each action with all its load cases or none.
        std::vector<LKKombination> gebildet;
        for (std::size_t k = 1; k < m.Kollektive.size(); ++k)
            gebildet.push_back({m.Kollektive[k].Name, m.Kollektive[k].Formel, "", ""});
        const std::vector<LKFeldweiseEinwirkung> feldweise =
            FeldweiseBilanz(gebildet, FeldweiseEinwirkungen(m.m_lkData)).aufgeteilt;
        if (!feldweise.empty()) {
            zeilen.push_back(
                Tr("Feldweise aufgeteilte Einwirkungen (jeder ihrer Lastfälle mit seinem Faktor oder nicht "
                   "angesetzt, jede Variante eine eigene Lastkombination):"));
            for (const LKFeldweiseEinwirkung& a : feldweise) zeilen.push_back(FeldweiseBeschreibung(a));
        }
    }
    // The limit of the compression zone the bending design keeps, and what it lays beyond it.
    if (const int norm = kelf::BemNormVonModell(m.Norm); norm >= 0 && norm != design::NORM_DIN1045) {
        const double bis50 = design::DruckzonenGrenze(norm, 50000.0),
                     darueber = design::DruckzonenGrenze(norm, 55000.0);
        std::string grenze = Tr("Biegebemessung: Druckzonenhöhe begrenzt auf x/d ≤ ");
        grenze.append(Fest(bis50, 2));
        if (darueber != bis50)
            grenze.append(" ").append(Tr("(ab C55/67")).append(" ").append(Fest(darueber, 2)).append(")");
        grenze.append("; ").append(
            Tr("wo das Moment mehr verlangt, erhält die Druckseite Druckbewehrung (doppelt "
               "bewehrter Querschnitt, in den Bewehrungstabellen mit D markiert)."));
        zeilen.push_back(std::move(grenze));
    }
    if (const int norm = kelf::BemNormVonModell(m.Norm); norm >= 0)
        if (std::string text = SchubBemessungsText(norm); !text.empty()) zeilen.push_back(std::move(text));
    if (std::string text = UngueltigeFaelleText(ungueltig); !text.empty()) zeilen.push_back(std::move(text));
    if (std::string text = NichtBemesseneKnotenText(m); !text.empty()) zeilen.push_back(std::move(text));
    return zeilen;
}

void Crtf_Ausgabe::WriteBemessungsgrundlagen() {
    const CKelfData& m = *m_pKelfData;
    const CLKData& lk = m.m_lkData;
    m_rtf.Absatz(-3, "Bemessungsgrundlagen");
    const std::string norm = NormText(m.Norm);
    m_rtf.BenutzerAbsatz(0, Tr("Bemessung nach") + " " + (norm.empty() ? Tr("unbekannter Norm") : Tr(norm)) +
                                ", " + KombinationsRegelSatz(m) + ".");

    // The partial factors the combinations were formed with, and those of the plates' materials.
    m_rtf.Absatz(-4, "Teilsicherheitsbeiwerte");
    m_rtf.Tabelle(std::array{5.0, 2.2, 2.2});
    m_rtf.Kopf(true);
    for (const char* t : {"Einwirkung / Baustoff", "ungünstig", "günstig"}) m_rtf.Zelle(t);
    m_rtf.Kopf(false);
    m_rtf.Zelle("ständige Einwirkungen {\\f2 g}{\\sub G}");
    m_rtf.ZelleZahl(lk.gamma_g_unguenstig);
    m_rtf.ZelleZahl(lk.gamma_g_guenstig);
    m_rtf.Zelle("veränderliche Einwirkungen {\\f2 g}{\\sub Q}");
    m_rtf.ZelleZahl(lk.gamma_q_unguenstig);
    m_rtf.ZelleZahl(lk.gamma_q_guenstig);
    m_rtf.TabellenEnde();

    // Combination factors of every action, as the generator took them from the stored table.
    m_rtf.Absatz(-4, "Einwirkungen und Kombinationsbeiwerte");
    m_rtf.Tabelle(std::array{1.0, 1.8, 2.2, 6.2, 1.3, 1.3, 1.3});
    m_rtf.Kopf(true);
    for (const char* t : {"Nr.", "Lastfälle", "Art", "Kategorie"}) m_rtf.Zelle(t);
    for (const char* t : {"{\\f2 y}{\\sub 0}", "{\\f2 y}{\\sub 1}", "{\\f2 y}{\\sub 2}"}) m_rtf.ZelleRoh(t);
    m_rtf.Kopf(false);
    for (const LKEinwirkung& a : lk.einwirkungen) {
        m_rtf.ZelleInt(a.einw);
        // The load cases as the generator assigns them; the action's own text is only what the
        // dialog last showed, and a position written by hand has none.
        std::string faelle;
        for (const LKLastfall& l : lk.lastfaelle)
            if (l.einw == a.einw) faelle += (faelle.empty() ? "" : ", ") + std::to_string(l.lf);
        if (faelle.empty()) faelle = a.lastfaelle;
        while (!faelle.empty() && faelle.back() == ' ') faelle.pop_back();
        m_rtf.BenutzerZelle(faelle.empty() ? "-" : faelle);
        m_rtf.Zelle(GruppenText(a.indexGruppeHHHH));
        const bool veraenderlich = a.indexGruppeHHHH == 1 || a.indexGruppeHHHH == 2;
        if (veraenderlich && a.indexKategorie >= 0 &&
            static_cast<std::size_t>(a.indexKategorie) < lk.beiwerte.size()) {
            const LKBeiwert& b = lk.beiwerte[static_cast<std::size_t>(a.indexKategorie)];
            m_rtf.BenutzerZelle(b.name);
            m_rtf.ZelleZahl(b.psi0);
            m_rtf.ZelleZahl(b.psi1);
            m_rtf.ZelleZahl(b.psi2);
        } else {
            m_rtf.ZelleRoh("-");
            for (int i = 0; i < 3; ++i) m_rtf.ZelleRoh(veraenderlich ? "?" : "-");
        }
    }
    m_rtf.TabellenEnde();
    if (lk.einwirkungen.empty())
        m_rtf.Absatz(0,
                     "Die Position hat keine Einwirkungen: die Lastfälle sind keinen Kombinationsregeln "
                     "zugeordnet.");

    // Per plate: grades with their partial factors, the cover the exposure classes require and the
    // axis distances the design takes.
    m_rtf.Absatz(-4, "Platten: Baustoffe, Expositionsklassen und Achsabstände");
    const kelf::NormEintrag* eintrag = kelf::NormVonModell(m.Norm);
    CMateHandler db(true);
    db.melde = m.m_melde;
    std::vector<std::string> betone, staehle;
    if (eintrag != nullptr && !eintrag->listenName.empty()) {
        db.GetObjekte("Beton", "Normalbeton", eintrag->listenName, betone);
        db.GetObjekte("Stahl", "Betonstahl", eintrag->listenName, staehle);
    }
    m_rtf.Tabelle(std::array{1.1, 1.3, 1.8, 1.8, 1.1, 1.1, 1.35, 1.35, 1.35, 1.35, 2.2});
    m_rtf.Kopf(true);
    for (const char* t : {"Platte", "Dicke", "Beton", "Betonstahl"}) m_rtf.Zelle(t);
    for (const char* t : {"{\\f2 g}{\\sub c}", "{\\f2 g}{\\sub s}", "d1u", "d1v", "d2u", "d2v"})
        m_rtf.ZelleRoh(t);
    m_rtf.Zelle("Expositions-{\\par klassen}");
    for (const char* t : {"Nr.", "[cm]", "-", "-", "-", "-", "[cm]", "[cm]", "[cm]", "[cm]", "-"})
        m_rtf.ZelleRoh(t);
    m_rtf.Kopf(false);
    const std::string klassen = Expositionsklassen(m);
    const CMateQuelle quelle(db);
    const kelf::nachweise::DeckungsPruefung deckung =
        kelf::nachweise::PruefeDeckung(m, &m.Verlegebereiche, &quelle);
    const auto unterschritten = [&deckung](int platte, bool oben, char richtung) {
        return std::any_of(deckung.befunde.begin(), deckung.befunde.end(),
                           [&](const kelf::nachweise::DeckungsBefund& b) {
                               return b.platte == platte && b.oben == oben && b.richtung == richtung;
                           });
    };
    for (const CKelfRegion& r : m.Regionen) {
        if (r.IstLoch()) continue;
        m_rtf.ZelleInt(r.RegionsNummer);
        m_rtf.ZelleZahl(r.RegionDicke);
        m_rtf.BenutzerZelle(Name(betone, r.RegionBetonID));
        m_rtf.BenutzerZelle(Name(staehle, r.RegionStahlID));
        m_rtf.ZelleZahl(r.Material.GammaC);
        m_rtf.ZelleZahl(r.Material.GammaS);
        const std::array<std::tuple<float, bool, char>, 4> lagen{{{r.RegionCux, false, 'u'},
                                                                  {r.RegionCuy, false, 'v'},
                                                                  {r.RegionCox, true, 'u'},
                                                                  {r.RegionCoy, true, 'v'}}};
        for (const auto& [d, oben, richtung] : lagen) {
            // A distance below what the cover asks for is marked where it stands.
            if (unterschritten(r.RegionsNummer, oben, richtung))
                m_rtf.BenutzerZelle(Fest(d, 2) + " *");
            else
                m_rtf.ZelleZahl(d);
        }
        m_rtf.BenutzerZelle(klassen.empty() ? "-" : klassen);
    }
    m_rtf.TabellenEnde();
    m_rtf.Absatz(0,
                 "d1u, d1v: Abstand der Stabachsen der unteren Bewehrung (Richtung u, v) von der Unterseite, "
                 "d2u, d2v: der oberen Bewehrung von der Oberseite; mit ihnen ist bemessen.");
    if (!klassen.empty()) {
        const double cnom = deckung.cnomMm;
        std::string satz = Tr("Betondeckung nach den Expositionsklassen") + " " + klassen +
                           ": c{\\sub nom} = " + Fest(cnom, 0) + " mm " +
                           Tr("(bis zur Oberfläche der Stäbe)");
        // Under the UK annex and the recommended values the cover is composed differently and grows
        // with a thick bar: say how.
        if (deckung.bs8500)
            satz += " = max(ø; c{\\sub min,dur}; 10 mm) + Δc{\\sub dev} mit c{\\sub min,dur} = " +
                    Fest(deckung.cminDurMm, 0) + " mm " + Tr("für XC1 nach BS 8500-1") +
                    ", Δc{\\sub dev} = " + Fest(deckung.deltaCMm, 0) + " mm " + Tr("(NA GB)") + "; " +
                    Tr("für Stäbe über") + " " + Fest(deckung.cminDurMm, 0) + " mm " +
                    Tr("c{\\sub nom} = ø + ") + Fest(deckung.deltaCMm, 0) + " mm";
        else if (deckung.en1992)
            satz += " = max(ø; c{\\sub min,dur}; 10 mm) + Δc{\\sub dev} mit c{\\sub min,dur} = " +
                    Fest(deckung.cminDurMm, 0) + " mm " +
                    Tr("nach EN 1992-1-1, Tabelle 4.4N (Anforderungsklasse S4)") +
                    ", Δc{\\sub dev} = " + Fest(deckung.deltaCMm, 0) + " mm " + Tr("(empfohlener Wert)") +
                    "; " + Tr("für Stäbe über") + " " + Fest(deckung.cminDurMm, 0) + " mm " +
                    Tr("c{\\sub nom} = ø + ") + Fest(deckung.deltaCMm, 0) + " mm";
        satz += ".";
        if (deckung.befunde.empty())
            satz.append(" ").append(
                Tr("Die Achsabstände enthalten dazu den halben Stabdurchmesser (die innere "
                   "Lage einer Seite auch den Stab der äußeren)."));
        m_rtf.Absatz(0, satz);
        if (!deckung.befunde.empty()) {
            m_rtf.Absatz(
                0, Tr("Warnung: Die mit * markierten Achsabstände sind kleiner als c{\\sub nom} + halber "
                      "Stabdurchmesser (die innere Lage einer Seite zusätzlich + Stab der äußeren Lage); "
                      "bemessen ist mit ihnen:"));
            for (const kelf::nachweise::DeckungsBefund& b : deckung.befunde)
                m_rtf.BenutzerAbsatz(0, kelf::nachweise::BefundText(b));
        }
    } else {
        m_rtf.Absatz(0,
                     "Expositionsklassen: keine angegeben. Die Betondeckung ist nicht nachgewiesen: ohne "
                     "Expositionsklasse ist c{\\sub nom} unbekannt; bemessen ist mit den Achsabständen wie "
                     "eingegeben.");
    }
    // The invalid cases only while the results they belong to are read.
    const doc::UngueltigeFaelle ungueltig =
        m_ungueltigeFaelle ? doc::LiesUngueltigeFaelle(m_doc) : doc::UngueltigeFaelle{};
    for (const std::string& z : BemessungsHinweise(m, ungueltig)) m_rtf.BenutzerAbsatz(0, z);
    SchreibeAngaben();
}

void Crtf_Ausgabe::SchreibeAngaben() {
    m_rtf.Absatz(-4, "Angaben zu Bemessung und Ergebnissen");
    for (const std::string& z : UnterzeichnerAngaben(*m_pKelfData)) m_rtf.Absatz(0, z);
}

}  // namespace kelf::bericht
