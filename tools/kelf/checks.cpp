#include "tools/kelf/checks.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <vector>

#include "chapters/nachweise/kelf_dlg_nachweise.h"
#include "common/materials/mate_handler.h"
#include "common/materials/mate_quelle.h"
#include "evaluation/nachweis_urteile.h"
#include "model/deckung.h"
#include "model/document/balken_urteile.h"
#include "model/document/ergebnisse_zur_eingabe.h"
#include "model/document/ungueltige_faelle.h"
#include "model/kelf_data.h"
#include "platform/qxdom/qxdom.h"
#include "punching/modell/durchstanz_urteile.h"
#include "report/bemessungsgrundlagen.h"
#include "tools/kelf/input.h"
#include "tools/kelf/modul_bibliothek.h"
#include "tools/kelf/modul_exporte.h"
#include "tools/kelf/positions_datei.h"

namespace kelf {

namespace {

constexpr int kFehler = 1;
constexpr int kOhneErgebnisse = 3;
constexpr int kNichtBemessen = 4;
constexpr int kNichtErfuellt = 5;

// What the position stores: its checks, whether they were run on its results, and the verdicts of
// those results (read from the file, whatever ran in this process).
struct Stand {
    bool gelesen = false;
    bool ergebnisse = false;  // results that belong to the input
    int bereiche = 0, bereicheGefuehrt = 0;
    std::vector<int> bereicheOffen;  // laying areas whose crack check was not run on these results
    bool verformung = false, verformungGefuehrt = false;
    bool robustheit = false, robustheitGefuehrt = false;
    int punkte = 0, punkteGeprueft = 0;      // punching points, and those the check could take
    std::vector<std::string> punkteOffen;    // why a punching point was not checked
    std::vector<std::string> nichtErfuellt;  // every stored check not fulfilled, punching among them
    std::vector<std::string> bedingt;        // punching checks met only on raised longitudinal steel
    std::string ungueltigeFaelle;            // "LF 3, LK 5": cases the calculation left without results
    std::vector<int> balkenVeraltet;         // beam lines designed on the results of an earlier input
    std::string nichtBemessen;               // the nodes not designed; "" when every node is
    std::vector<std::string> achsabstand;    // outer layers inside the cover (model/deckung.h)
};

Stand LiesStand(const std::string& path) {
    Stand s;
    const QXDOM_HANDLE doc = QXDOM_OpenDoc(path);
    if (doc == 0) return s;
    auto m = std::make_unique<CKelfData>();
    m->ErgebnisfelderLesen = true;
    s.gelesen = m->ReadData(doc) != 0;
    s.ergebnisse = s.gelesen && doc::ErgebnisseZurEingabe(*m, doc);
    if (s.ergebnisse) {
        const doc::UngueltigeFaelle u = doc::LiesUngueltigeFaelle(doc);
        for (const std::int32_t lf : u.lastfaelle)
            s.ungueltigeFaelle += (s.ungueltigeFaelle.empty() ? "LF " : ", LF ") + std::to_string(lf);
        for (const std::int32_t lk : u.kollektive)
            s.ungueltigeFaelle += (s.ungueltigeFaelle.empty() ? "LK " : ", LK ") + std::to_string(lk);
    }
    std::vector<std::string> balkenFehler;
    if (s.ergebnisse) {
        s.balkenVeraltet = doc::VeralteteBalken(*m, doc);
        balkenFehler = doc::FehlgeschlageneBalken(*m, doc, s.balkenVeraltet);
    }
    QXDOM_CloseDoc(doc);
    if (!s.gelesen) return s;
    CMateHandler db(true);
    db.melde = m->m_melde;
    const CMateQuelle quelle(db);
    s.achsabstand = nachweise::AchsabstandsFehler(nachweise::PruefeDeckung(*m, &m->Verlegebereiche, &quelle));
    for (const CKelfVerlegebereich& b : m->Verlegebereiche) {
        ++s.bereiche;
        s.bereicheGefuehrt += b.Gerechnet == 1 ? 1 : 0;
        if (b.Gerechnet != 1) s.bereicheOffen.push_back(b.Nummer);
    }
    s.verformungGefuehrt = !m->Verformungen.IsEmpty();
    s.verformung = s.verformungGefuehrt || m->VerformungNeuZuFuehren >= 0;
    s.robustheitGefuehrt = !m->Robustheit.empty();
    s.robustheit = s.robustheitGefuehrt || m->RobustheitNeuZuFuehren != 0;
    if (!s.ergebnisse) return s;
    for (nachweise::NichtErfuellt& n : nachweise::NichtErfuellteNachweise(*m))
        s.nichtErfuellt.push_back(std::move(n.text));
    for (std::string& t : balkenFehler) s.nichtErfuellt.push_back(std::move(t));
    // The punching results are not stored: the points are checked here as `kelf punch` and the report
    // check them, for the position's verdict is theirs too.
    if (s.achsabstand.empty())
        for (durchstanz::DurchstanzUrteil& u : durchstanz::DurchstanzUrteile(*m, quelle)) {
            ++s.punkte;
            if (!u.geprueft) {
                s.punkteOffen.push_back(std::move(u.nichtGeprueft));
                continue;
            }
            ++s.punkteGeprueft;
            if (!u.nichtErfuellt.empty()) s.nichtErfuellt.push_back(std::move(u.nichtErfuellt));
            if (!u.bedingung.empty()) s.bedingt.push_back(std::move(u.bedingung));
        }
    s.nichtBemessen = bericht::NichtBemesseneKnotenText(*m);
    return s;
}

// The checks the position holds that are not run on its results.
std::vector<std::string> NichtGefuehrt(const Stand& s) {
    std::vector<std::string> offen;
    for (const int b : s.bereicheOffen) offen.push_back("Rissnachweis Verlegebereich " + std::to_string(b));
    if (s.verformung && !s.verformungGefuehrt) offen.push_back("Verformungsnachweis");
    if (s.robustheit && !s.robustheitGefuehrt) offen.push_back("Robustheitsbewehrung");
    for (const int linie : s.balkenVeraltet) offen.push_back(doc::VeralteterBalkenText(linie));
    return offen;
}

}  // namespace

int Checks(const std::string& path, std::ostream& out, std::ostream& err) {
    if (const std::string fehlt = PositionsDateiFehlt(path); !fehlt.empty()) {
        err << "kelf checks: " << fehlt << '\n';
        return kFehler;
    }
    const Stand vorher = LiesStand(path);
    if (!vorher.gelesen) {
        err << "kelf checks: " << path << " kann nicht gelesen werden\n";
        return kFehler;
    }
    // The verdict `kelf calc` gives the slab: not designed with these axis distances.
    if (!vorher.achsabstand.empty()) {
        err << "kelf checks: Achsabstände unter cnom + Ø/2 der Expositionsklassen, bitte korrigieren:\n";
        for (const std::string& f : vorher.achsabstand) err << "  " << f << '\n';
        err << "kelf checks: " << path << " bleibt unverändert.\n";
        return kFehler;
    }
    if (!vorher.ergebnisse) {
        err << "kelf checks: " << path
            << " hat keine Ergebnisse, die zu ihrer Eingabe gehören (nicht berechnet oder danach "
               "geändert); zuerst kelf calc. Die Datei bleibt unverändert.\n";
        return kOhneErgebnisse;
    }
    const bool fuehren = vorher.bereiche > 0 || vorher.verformung || vorher.robustheit;
    // What the file holds after the run; without a run the file is the one read before.
    Stand nachher = vorher;
    if (fuehren) {
        ModulBibliothek lib;
        std::string grund;
        Modul m;
        if (!lib.Laden(grund) || !m.Binden(lib)) {
            err << "kelf: Modulbibliothek libkelf.so ohne Eingabedialog " << grund
                << "(KELF_MODULE setzen)\n";
            return kFehler;
        }
        // What the run says it left not fulfilled is said below from the saved results, with what an
        // earlier run left; the rest of its messages pass through.
        std::ostringstream lauf;
        std::istringstream skript("tab 7\npress " + std::to_string(nachweise::IDC_NW_ALLE) + "\nok\n");
        const int rc = Input(m, path, skript, lauf);
        if (rc != 0 && rc != kInputNichtErfuellt) {
            err << lauf.str();
            return rc;
        }
        nachher = LiesStand(path);
        std::set<std::string> urteile(nachher.nichtErfuellt.begin(), nachher.nichtErfuellt.end());
        urteile.insert(nachher.punkteOffen.begin(), nachher.punkteOffen.end());
        for (const int linie : nachher.balkenVeraltet) urteile.insert(doc::VeralteterBalkenText(linie));
        std::istringstream zeilen(lauf.str());
        for (std::string zeile; std::getline(zeilen, zeile);)
            if (!(zeile.rfind("kelf: ", 0) == 0 && urteile.contains(zeile.substr(6)))) err << zeile << '\n';
    }
    out << path << '\n';
    if (fuehren) {
        std::vector<std::string> gefuehrt;
        if (nachher.bereiche > 0)
            gefuehrt.push_back("Rissnachweis (" + std::to_string(nachher.bereicheGefuehrt) + " von " +
                               std::to_string(nachher.bereiche) + " Verlegebereichen)");
        if (nachher.verformungGefuehrt) gefuehrt.push_back("Verformungsnachweis");
        if (nachher.robustheitGefuehrt) gefuehrt.push_back("Robustheitsbewehrung");
        out << "  Nachweise neu geführt:";
        for (std::size_t i = 0; i < gefuehrt.size(); ++i) out << (i == 0 ? " " : ", ") << gefuehrt[i];
        out << (gefuehrt.empty() ? " keine\n" : "\n");
    } else if (nachher.punkte == 0) {
        out << "  keine Nachweise gespeichert\n";
    }
    if (nachher.punkte > 0)
        out << "  Durchstanznachweis geführt: " << nachher.punkteGeprueft << " von " << nachher.punkte
            << (nachher.punkte == 1 ? " Punkt\n" : " Punkten\n");
    // A check met only on raised steel is met on that condition, which stands with the verdict.
    for (const std::string& b : nachher.bedingt) out << "  " << b << '\n';
    // The verdict is that of the saved results, as `kelf report` gives it: whether anything ran again
    // does not enter.
    const std::vector<std::string> offen = NichtGefuehrt(nachher);
    for (const std::string& o : offen)
        err << "kelf checks: " << o << ": mit diesen Ergebnissen nicht geführt\n";
    for (const std::string& p : nachher.punkteOffen) err << "kelf checks: " << p << '\n';
    // As `kelf calc` and `kelf report`: a load case the calculation left without results is missing
    // from the design and from every check on it.
    if (!nachher.ungueltigeFaelle.empty())
        err << "kelf checks: Ungültige Lastfälle und Lastkollektive ohne Ergebnisse: "
            << nachher.ungueltigeFaelle << "; Bemessung und Nachweise sind ohne sie geführt\n";
    if (!nachher.nichtBemessen.empty()) err << "kelf checks: " << nachher.nichtBemessen << '\n';
    for (const std::string& n : nachher.nichtErfuellt) err << "kelf checks: " << n << '\n';
    int rc = 0;
    if (!offen.empty() || !nachher.punkteOffen.empty() || !nachher.ungueltigeFaelle.empty())
        rc = kOhneErgebnisse;
    else if (!nachher.nichtBemessen.empty())
        rc = kNichtBemessen;
    else if (!nachher.nichtErfuellt.empty())
        rc = kNichtErfuellt;
    if (rc == 0) {
        out << (fuehren || nachher.punkte > 0 ? "  Alle Nachweise erfüllt" : "  Alle Knoten bemessen")
            << (nachher.bedingt.empty() ? "\n" : ", Durchstanzen mit der genannten Bedingung\n");
        return rc;
    }
    std::vector<std::string> befund;
    if (!offen.empty() || !nachher.punkteOffen.empty()) befund.push_back("Nachweise nicht geführt");
    if (!nachher.ungueltigeFaelle.empty()) befund.push_back("Lastfälle ungültig");
    if (!nachher.nichtBemessen.empty()) befund.push_back("Knoten nicht bemessen");
    if (!nachher.nichtErfuellt.empty()) befund.push_back("Nachweise nicht erfüllt");
    out << "  ";
    for (std::size_t i = 0; i < befund.size(); ++i) out << (i == 0 ? "" : ", ") << befund[i];
    out << " (siehe Fehlerausgabe)\n";
    return rc;
}

}  // namespace kelf
