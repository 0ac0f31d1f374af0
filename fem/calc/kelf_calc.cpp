#include "fem/calc/kelf_calc.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "common/materials/mate_handler.h"
#include "common/materials/mate_quelle.h"
#include "fem/calc/balken_setup.h"
#include "fem/calc/eingabe_pruefung.h"
#include "fem/calc/rechen_hinweise.h"
#include "fem/calc/verweise.h"
#include "fem/driver/fem_berechnen.h"
#include "fem/driver/fem_kontext.h"
#include "fem/postproc/nachlauf_schritte.h"
#include "foundation/controls/progress_dlg.h"
#include "model/deckung.h"
#include "model/document/rechen_position.h"
#include "model/document/ungueltige_faelle.h"
#include "model/editing/verlegebereich_netz.h"
#include "model/results/ergebnis_feld.h"
#include "model/results/ergebnis_komponenten.h"
#include "platform/qxmate/qxmate.h"
#include "platform/tramo/tramo.h"

namespace fem {

namespace {

constexpr int kTitelFortschritt = 41004;  // "Fortschrittsanzeige"
constexpr int kBettungsKomponenten = 4;   // the bedding's result values per node and case

std::string Tr(std::string_view text) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "CKelfCalc", text);
}

// The progress dialog of one run; absent when the input asks for a silent calculation.
class Fortschritt {
public:
    explicit Fortschritt(bool still) {
        if (still) return;
        dlg_ = std::make_unique<ProgressDlg>(kTitelFortschritt);
        if (!dlg_->Create(nullptr)) dlg_.reset();
    }
    ~Fortschritt() { Schliesse(); }
    ProgressDlg* Dialog() { return dlg_.get(); }
    void Text(std::string_view text) {
        if (dlg_) dlg_->SetText(Tr(text));
    }
    void Schritt() {
        if (dlg_) dlg_->StepIt();
    }
    void Schliesse() {
        if (dlg_) dlg_->DestroyWindow();
        dlg_.reset();
    }

private:
    std::unique_ptr<ProgressDlg> dlg_;
};

double Sekunden(std::chrono::steady_clock::time_point seit) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - seit).count();
}

bool Schreibe(kelf::RechenPosition& position, QXDOM_HANDLE doc,
              KelfCalcZusammenfassung* zusammenfassung = nullptr) {
    const auto start = std::chrono::steady_clock::now();
    const bool ok = position.Schreiben(doc);
    if (zusammenfassung != nullptr) zusammenfassung->zeitSpeichern += Sekunden(start);
    return ok;
}

// The mark a message of the position's document carries among the run's messages: the sign it
// has where the host shows the position's messages itself.
Schwere SchwereDerArt(MeldungsArt art) {
    switch (art) {
        case MeldungsArt::Hinweis:
            return Schwere::Hinweis;
        case MeldungsArt::Warnung:
            return Schwere::Warnung;
        case MeldungsArt::Fehler:
            return Schwere::Fehler;
        case MeldungsArt::Meldung:
            break;
    }
    return Schwere::Meldung;
}

// The checks stored with the results: they go with the results they were made on, and the
// engineer has to run them again.
std::vector<std::string> GespeicherteNachweise(const CKelfErgebnisse& ergebnisse) {
    std::vector<std::string> nachweise;
    // The laying areas and their bars stay (input); their crack check is to be run again.
    if (!ergebnisse.Verlegebereiche.IsEmpty()) {
        std::string nummern;
        for (const CKelfVerlegebereich& b : ergebnisse.Verlegebereiche)
            nummern += (nummern.empty() ? "" : ", ") + std::to_string(b.Nummer);
        nachweise.push_back("Rissnachweis (Verlegebereich" +
                            std::string(ergebnisse.Verlegebereiche.GetCount() > 1 ? "e " : " ") + nummern +
                            " mit den gewählten Stäben behalten)");
    }
    // A check not run again since an earlier calculation is still the engineer's to run.
    if (!ergebnisse.Verformungen.IsEmpty() || ergebnisse.VerformungNeuZuFuehren >= 0)
        nachweise.push_back("Verformungsnachweis");
    if (!ergebnisse.Robustheit.empty() || ergebnisse.RobustheitNeuZuFuehren != 0)
        nachweise.push_back("Robustheitsbewehrung");
    return nachweise;
}

// After a run that ended by an exception: the document keeps its input, without the results of
// any earlier calculation (which would otherwise be read back as current). False when even that
// fails.
bool OhneErgebnisse(QXDOM_HANDLE doc, const MeldungsSenke& melde) {
    try {
        kelf::RechenPosition position(melde);
        if (!position.Lesen(doc)) return false;
        position.ErgebnisseEntfernen();
        return Schreibe(position, doc);
    } catch (...) {
        return false;
    }
}

// The engineer assigned load cases to actions, so he meant them to be combined, but no combination
// was formed: every load case is designed alone at its characteristic value.
bool OhneKombinationen(const CKelfEingabe& eingabe, const CLKData& lk) {
    const bool zugeordnet = std::any_of(lk.lastfaelle.begin(), lk.lastfaelle.end(),
                                        [](const LKLastfall& l) { return l.einw > 0; });
    return zugeordnet && eingabe.AnzahlKollektive() <= 1;
}

KelfCalcStatus Rechne(QXDOM_HANDLE doc, const KelfCalcOptionen& optionen,
                      KelfCalcZusammenfassung* zusammenfassung, Diagnosen& meldungen) {
    const auto Zeige = [&meldungen](std::string_view text) { Melde(meldungen, Tr(text), Schwere::Warnung); };
    // What the position's document and the material databases tell as the run reads them.
    const MeldungsSenke dokument = optionen.melde ? optionen.melde : [&meldungen](const PositionsMeldung& m) {
        Melde(meldungen, m.text, SchwereDerArt(m.art));
    };
    try {
        kelf::RechenPosition position(dokument);
        if (!position.Lesen(doc)) {
            Zeige("Das Dokument der Position kann nicht gelesen werden.");
            return KelfCalcStatus::DokumentFehler;
        }
        // The calculation reads the input and makes the mesh and the results anew. The input comes
        // with an entry in its load-case table for every load case its loads use (the document
        // reader completes it), so that the results read back against as many load cases as they
        // hold.
        const CKelfEingabe& eingabe = position.Eingabe();
        CKelfNetz& fe = position.Netz();
        CKelfErgebnisse& ergebnisse = position.Ergebnisse();
        // Input that cannot be calculated is refused before anything is meshed, sized or written:
        // the document stays as it was read.
        if (const std::vector<std::string> probleme = PruefeEingabe(eingabe); !probleme.empty()) {
            std::string text = Tr("Die Position kann nicht berechnet werden:");
            for (const std::string& p : probleme) text += "\n" + p;
            Melde(meldungen, std::move(text), Schwere::Fehler);
            return KelfCalcStatus::EingabeAbgewiesen;
        }
        // An outer layer inside the cover the exposure classes ask for: the slab would be designed with
        // a depth it does not have. Refused as the checks and the report refuse it (model/deckung.h).
        {
            CMateHandler db;
            db.melde = dokument;
            const CMateQuelle quelle(db);
            if (const std::vector<std::string> fehler = kelf::nachweise::AchsabstandsFehler(
                    kelf::nachweise::PruefeDeckung(eingabe, &ergebnisse.Verlegebereiche, &quelle));
                !fehler.empty()) {
                std::string text = Tr("Die Position kann nicht berechnet werden:");
                for (const std::string& f : fehler) text.append("\n").append(f);
                text.append("\n").append(
                    Tr("Achsabstand der äußeren Lage = cnom + Ø/2 angeben (oder die Expositionsklassen "
                       "prüfen)"));
                Melde(meldungen, std::move(text), Schwere::Fehler);
                return KelfCalcStatus::EingabeAbgewiesen;
            }
        }
        // Combinations formed by another rule than the slab's code asks now (the code was switched
        // after they were formed) would design with that rule's factors: refused, the document as
        // it was read.
        const kelf::KombinationsAbgleich abgleich = position.KombinationenAbgleichen();
        if (abgleich.stand == kelf::KombinationsAbgleich::Stand::Veraltet) {
            Melde(meldungen,
                  kelf::VeralteteKombinationenText(abgleich,
                                                   Tr("kelf combinations; im Eingabedialog das Kapitel "
                                                      "Belastung")),
                  Schwere::Fehler);
            return KelfCalcStatus::EingabeAbgewiesen;
        }
        // A bedded slab is designed and its soil checked on the bedding's combination kinds; the
        // input dialog forms them before it calculates, and so does every other path.
        if (abgleich.stand == kelf::KombinationsAbgleich::Stand::BettungFehlt) {
            const int vorher = eingabe.AnzahlKollektive();
            if (position.BettungsKombinationenBilden(abgleich))
                Melde(meldungen,
                      Tr("Die Lastkombinationen der Bettung fehlten; sie wurden gebildet:") + " " +
                          std::to_string(eingabe.AnzahlKollektive() - 1) + " " +
                          Tr("Lastkombinationen statt") + " " + std::to_string(vorher - 1) + ".",
                      Schwere::Warnung);
        }
        for (std::string& t : TeilweiseAusserhalb(eingabe)) Melde(meldungen, std::move(t), Schwere::Warnung);
        std::vector<std::string> nachweise = GespeicherteNachweise(ergebnisse);
        position.ErgebnisseEntfernen();
        if (zusammenfassung != nullptr) {
            *zusammenfassung = KelfCalcZusammenfassung{};
            zusammenfassung->lastfaelle = eingabe.AnzahlLastfaelle;
            zusammenfassung->geloeschteNachweise = std::move(nachweise);
        }

        const bool still = eingabe.ProgressDlg != 0;
        Fortschritt fortschritt(still);
        if (ProgressDlg* dlg = fortschritt.Dialog()) {
            const int k = static_cast<int>(std::count_if(eingabe.Kollektive.begin(), eingabe.Kollektive.end(),
                                                         [](const CKelfKollektiv& c) { return c.Typ < 3; }));
            const bool iterativ = eingabe.Bettung.BettungsID >= 2 || eingabe.Drillweich != 0;
            dlg->SetRange(0, 100);
            dlg->SetStep(
                FortschrittsSchritt(eingabe.AnzahlLastfaelle, eingabe.AnzahlKollektive(), k, iterativ));
        }
        // Supports and loads on objects that do not exist: nothing is calculated, and no result of
        // an earlier calculation stays.
        if (const std::vector<std::string> fehlend = FehlendeVerweise(eingabe); !fehlend.empty()) {
            std::string text =
                Tr("Auflager und Lasten auf nicht vorhandene Objekte. Berechnung kann nicht "
                   "durchgeführt werden:");
            for (const std::string& zeile : fehlend) text += "\n" + zeile;
            Melde(meldungen, std::move(text), Schwere::Warnung);
            position.ErgebnisseEntfernen();
            fortschritt.Schliesse();
            return Schreibe(position, doc) ? KelfCalcStatus::EingabeFehler : KelfCalcStatus::DokumentFehler;
        }
        fortschritt.Text("Netzgenerierung");

        int knoten = 0, elemente = 0;
        const auto netzStart = std::chrono::steady_clock::now();
        const MeshStatus netz = GenerateMesh(eingabe, fe, knoten, elemente, meldungen, optionen.mesh);
        if (zusammenfassung != nullptr) zusammenfassung->zeitNetz = Sekunden(netzStart);
        if (netz != MeshStatus::Ok) {
            Zeige("Berechnung kann nicht durchgeführt werden");
            // The old results must not outlive a failed calculation: the input goes back alone.
            position.ErgebnisseEntfernen();
            fortschritt.Schliesse();
            Schreibe(position, doc);
            return KelfCalcStatus::NetzFehler;
        }
        if (zusammenfassung != nullptr) {
            zusammenfassung->knoten = static_cast<int>(fe.FEKnoten.size());
            zusammenfassung->elemente = static_cast<int>(fe.FEElemente.size());
        }
        // The mesh may hold more nodes than the estimate of the input check: results the document
        // could not store are refused before they are calculated, never lost on saving.
        const int faelle = eingabe.AnzahlLastfaelle + eingabe.AnzahlKollektive() + CErgebnisFeld::kExtraSlots;
        const auto feld = [&](int komponenten) {
            return static_cast<double>(CErgebnisFeld::ByteSizeFor(static_cast<int>(fe.FEKnoten.size()),
                                                                  eingabe.AnzahlLastfaelle,
                                                                  eingabe.AnzahlKollektive(), komponenten));
        };
        // A bedded slab stores its soil pressures beside the slab's results.
        const double ergebnisBytes = feld(kelf::results::kSlabComponents) +
                                     (eingabe.Bettung.BettungsID > 0 ? feld(kBettungsKomponenten) : 0.0);
        if (std::string problem =
                ErgebnisGroessenProblem(ergebnisBytes, static_cast<double>(fe.FEKnoten.size()), faelle);
            !problem.empty()) {
            Melde(meldungen, std::move(problem), Schwere::Warnung);
            position.ErgebnisseEntfernen();
            fortschritt.Schliesse();
            Schreibe(position, doc, zusammenfassung);
            return KelfCalcStatus::KeinSpeicher;
        }
        if (!Schreibe(position, doc, zusammenfassung)) return KelfCalcStatus::DokumentFehler;

        fortschritt.Schritt();
        fortschritt.Text("Aufbau Gesamtsteifigkeitsmatrix");
        fe.AnzahlBalkenElemente = 0;
        std::vector<BalkenLinie> balken;
        if (!eingabe.Balken.IsEmpty()) balken = RichteBalkenEin(eingabe, fe, ergebnisse);

        // The material databases stay open for the whole run: the node design reads them.
        CMateHandler materialDB;
        materialDB.melde = dokument;
        if (materialDB.GetStandardRoot() == 0)
            Melde(meldungen,
                  Tr("Die Materialdatenbank wurde nicht gefunden; die Knoten können nicht bemessen werden:") +
                      " " + QXMATE_StandardPath().string(),
                  Schwere::Warnung);
        const CMateQuelle material(materialDB);
        int code = kFemAbbruch;
        bool geloest = false;
        // The steps after the solution belong to this run; steps a caller passes with a design of
        // its own are used as they are.
        postproc::BemessungZusammenfassung bemessung;
        // Element, work pools and times of this run are its own.
        const auto kontext = std::make_unique<FemKontext>();
        if (postproc::PruefeLastfallGrenze(eingabe, meldungen)) {  // more than 100 load cases: refused
            FemNachlauf schritte = optionen.nachlauf;
            if (!schritte.BemessungLinear && !schritte.BemessungIterativ)
                schritte = postproc::NachlaufSchritte(material, fortschritt.Dialog(), schritte, &bemessung);
            code = FemBerechnen(FemTeile{eingabe, position.LKDaten(), fe, ergebnisse, balken},
                                fortschritt.Dialog(), MitBettungsSchritten(std::move(schritte)),
                                FemOptionen{}, *kontext);
            meldungen.insert(meldungen.end(), kontext->Meldungen.begin(), kontext->Meldungen.end());
            geloest = true;
        }
        if (zusammenfassung != nullptr) {
            zusammenfassung->bemessung = postproc::ZusammenfassungsZeilen(bemessung);
            // What the design rests on beyond the input: the loadings of the fields, and steel that
            // follows the mesh.
            for (std::vector<std::string> z :
                 {FeldweiseHinweise(eingabe, position.LKDaten()), EinzelknotenHinweise(eingabe)})
                zusammenfassung->bemessung.insert(zusammenfassung->bemessung.end(), z.begin(), z.end());
            // The design takes the axis distances as entered; where they leave less than the cover
            // the exposure classes ask for, the engineer is told which and by how much.
            const auto deckung =
                kelf::nachweise::PruefeDeckung(eingabe, &ergebnisse.Verlegebereiche, &material);
            // (An outer layer short of it was refused before the calculation; the laying areas' bars
            // only tell the inner layers more.)
            bool kopf = false;
            for (const auto& b : deckung.befunde) {
                if (!kopf)
                    zusammenfassung->bemessung.push_back(
                        "Warnung: Achsabstände unter cnom der Expositionsklassen + halbem Stabdurchmesser:");
                kopf = true;
                zusammenfassung->bemessung.push_back("  " + kelf::nachweise::BefundText(b));
            }
            zusammenfassung->fehlerKnoten = bemessung.AnzahlFehlerKnoten();
            const FemZeiten z = geloest ? kontext->Zeiten : FemZeiten{};
            zusammenfassung->zeitAufbau = z.Aufbau;
            zusammenfassung->zeitLoesung = z.Zerlegung + z.Loesung + z.Nachlauf - z.Bemessung;
            zusammenfassung->zeitBemessung = z.Bemessung;
            zusammenfassung->durchlaeufe = DurchlaufZeilen(z.Durchlaeufe, eingabe.AnzahlLastfaelle);
        }
        KelfCalcStatus status = KelfCalcStatus::Fertig;
        switch (code) {
            case kFemAbbruch:
                status = KelfCalcStatus::Abgebrochen;
                break;
            case kFemInstabil:
                Zeige("System instabil");
                status = KelfCalcStatus::Instabil;
                break;
            case kFemOhneLast:
                status = KelfCalcStatus::LastfallOhneLasten;
                break;
            case kFemSpeicher:
                Zeige("Es konnte nicht genug Speicher allokiert werden. Berechnung kann nicht erfolgen!");
                status = KelfCalcStatus::KeinSpeicher;
                break;
            // The driver has named the invalid cases; their results are marked and kept.
            case kFemUngueltigeFaelle:
                status = KelfCalcStatus::UngueltigeFaelle;
                break;
            default:
                break;
        }
        fortschritt.Schliesse();
        if (status != KelfCalcStatus::Fertig && status != KelfCalcStatus::UngueltigeFaelle) {
            // Input and mesh only: results of a failed solution are never stored as valid.
            ergebnisse.Ergebnis.Free();
            ergebnisse.BettungsErgebnis.Feld.Free();
            ergebnisse.maxNode = 0;
            ergebnisse.BalkenErgebnisse.clear();
        }
        // The laying areas keep their rectangles and bars; they lie on the new mesh, their crack check
        // not run on the new results.
        for (CKelfVerlegebereich& b : ergebnisse.Verlegebereiche)
            kelf::VerlegebereichAufNetz(b, fe.FEKnoten,
                                        ergebnisse.HatErgebnisse() ? ergebnisse.Ergebnis : CErgebnisFeld{});
        if (ergebnisse.HatErgebnisse() && optionen.nachBerechnung)
            optionen.nachBerechnung(position, meldungen);
        if (zusammenfassung != nullptr && ergebnisse.HatErgebnisse())
            zusammenfassung->ohneKombinationen = OhneKombinationen(eingabe, position.LKDaten());
        if (!Schreibe(position, doc, zusammenfassung)) return KelfCalcStatus::DokumentFehler;
        // Which cases have no results stays with them, for whatever reads them later.
        kelf::doc::UngueltigeFaelle ungueltig;
        if (status == KelfCalcStatus::UngueltigeFaelle) {
            const FemUngueltig& u = kontext->Ungueltig;
            ungueltig.lastfaelle.assign(u.Lastfaelle.begin(), u.Lastfaelle.end());
            ungueltig.kollektive.assign(u.Kollektive.begin(), u.Kollektive.end());
        }
        kelf::doc::SchreibeUngueltigeFaelle(doc, ungueltig);
        // The results belong to this input: a later change of it shows as another fingerprint.
        position.FingerabdruckSetzen();
        return status;
    } catch (const std::bad_alloc&) {
        Zeige("Es konnte nicht genug Speicher allokiert werden. Berechnung kann nicht erfolgen!");
        return OhneErgebnisse(doc, dokument) ? KelfCalcStatus::KeinSpeicher : KelfCalcStatus::DokumentFehler;
    } catch (const std::exception&) {
        Zeige("Berechnung kann nicht durchgeführt werden");
        return OhneErgebnisse(doc, dokument) ? KelfCalcStatus::Abgebrochen : KelfCalcStatus::DokumentFehler;
    }
}

}  // namespace

const char* StatusText(KelfCalcStatus status) {
    switch (status) {
        case KelfCalcStatus::Fertig:
            return "berechnet";
        case KelfCalcStatus::Abgebrochen:
            return "abgebrochen";
        case KelfCalcStatus::Instabil:
            return "System instabil";
        case KelfCalcStatus::LastfallOhneLasten:
            return "Lastfall ohne Lasten";
        case KelfCalcStatus::KeinSpeicher:
            return "nicht genug Speicher";
        case KelfCalcStatus::NetzFehler:
            return "Netzgenerierung fehlgeschlagen";
        case KelfCalcStatus::DokumentFehler:
            return "Dokument nicht lesbar oder nicht schreibbar";
        case KelfCalcStatus::UngueltigeFaelle:
            return "berechnet, einzelne Fälle ungültig";
        case KelfCalcStatus::EingabeFehler:
            return "Auflager oder Lasten auf nicht vorhandene Objekte";
        case KelfCalcStatus::EingabeAbgewiesen:
            return "Eingabe abgewiesen (Gründe genannt), nicht berechnet";
    }
    return "?";
}

std::vector<std::string> DurchlaufZeilen(const std::vector<FemFallDurchlaeufe>& faelle, int lastfaelle) {
    std::vector<std::string> zeilen;
    for (const FemFallDurchlaeufe& f : faelle) {
        std::string z = f.Slot < lastfaelle ? "Lastfall " + std::to_string(f.Slot + 1)
                                            : "Lastkollektiv " + std::to_string(f.Slot - lastfaelle);
        z += ": " + std::to_string(f.Verdichtet) + " verdichtet, " + std::to_string(f.Ganz) +
             " am ganzen System, ";
        using Ende = FemFallDurchlaeufe::Ende;
        z += f.Ausgang == Ende::Konvergiert        ? "konvergiert"
             : f.Ausgang == Ende::NichtKonvergiert ? "nicht konvergiert"
                                                   : "ungültig";
        zeilen.push_back(std::move(z));
    }
    return zeilen;
}

int FortschrittsSchritt(int lastfaelle, int kollektive, int kollektiveTypUnter3, bool iterativ) {
    int n = 0;
    if (kollektive == 0)
        n = 2 * lastfaelle + 4;
    else if (iterativ)
        n = kollektiveTypUnter3 + 2 * (lastfaelle + kollektive) + 3;
    else
        n = kollektiveTypUnter3 + 2 * lastfaelle + 3;
    return n <= 100 ? 100 / std::max(n, 1) : 1;
}

KelfCalcStatus KelfCalc(QXDOM_HANDLE doc, const KelfCalcOptionen& optionen,
                        KelfCalcZusammenfassung* zusammenfassung) {
    Diagnosen meldungen;
    const KelfCalcStatus status = Rechne(doc, optionen, zusammenfassung, meldungen);
    if (zusammenfassung != nullptr) zusammenfassung->meldungen = std::move(meldungen);
    return status;
}

}  // namespace fem
