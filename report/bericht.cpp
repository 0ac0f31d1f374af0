#include "report/bericht.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>

#include "common/materials/mate_handler.h"
#include "common/materials/mate_quelle.h"
#include "model/deckung.h"
#include "model/document/ergebnisse_zur_eingabe.h"
#include "model/document/platten_material.h"
#include "model/kelf_data.h"
#include "report/kapitel_auswahl.h"
#include "report/rtf_ausgabe.h"
#include "report/rtf_schreiber.h"

namespace kelf::bericht {

namespace {

struct Vortext {
    bool gedruckt = false;  // printed here (and to be taken out of the document after the report)
    std::string fehler;     // why the printed preamble is not the whole preamble with its numbers
};

// Prints the preamble into `doc` as the calculation driver does before its output function; not
// printed when the document holds a printed preamble already (left to the one who printed it). Its
// failure is the report's: told once, by the report, not also as a message of its own.
Vortext DruckeVortext(CKelfData& model, QXDOM_HANDLE doc) {
    Vortext v;
    if (QXDOM_FindFirstChild(QXDOM_GetRootElement(doc), "rtfFiles") != 0) return v;
    const QXDOM_HANDLE alt = model.m_hDoc;
    const MeldungsSenke melde = model.m_melde;
    model.m_hDoc = doc;
    model.m_melde = [&melde](const PositionsMeldung& m) {
        if (m.art != MeldungsArt::Fehler && melde) melde(m);
    };
    v.fehler = model.PrintPreamble();
    model.m_melde = melde;
    model.m_hDoc = alt;
    v.gedruckt = true;
    return v;
}

void LoescheVortext(QXDOM_HANDLE doc) {
    if (const QXDOM_HANDLE rtfFiles = QXDOM_FindFirstChild(QXDOM_GetRootElement(doc), "rtfFiles"))
        QXDOM_DeleteElement(rtfFiles);
}

}  // namespace

BerichtErgebnis ErstelleBericht(QXDOM_HANDLE doc, const BerichtAuftrag& auftrag) {
    BerichtErgebnis e;
    try {
        CKelfData model;
        model.m_melde =
            auftrag.melde ? auftrag.melde : [&e](const PositionsMeldung& m) { e.meldungen.push_back(m); };
        if (doc == 0 || model.ReadData(doc) == 0) {
            e.status = BerichtStatus::KeinePosition;
            e.fehler = Tr("Das Dokument ist keine Position einer Deckenplatte.");
            return e;
        }
        // A plate whose grade names nothing has no numbers to print: the report would show them as 0.
        if (!model.UnbekannteGueten.empty()) {
            e.status = BerichtStatus::NichtGeschrieben;
            e.fehler = UnbekannteGuetenText(model.UnbekannteGueten);
            return e;
        }
        // A value out of its range, a list with a term that is no number, a variable or a formula that
        // gives no number would be drawn and printed as something else (a support on "Linie 0", the number
        // cached with a formula): refused as `kelf calc` and `kelf draw` refuse it, in their words.
        if (!model.UngueltigeWerte.empty()) {
            e.status = BerichtStatus::NichtGeschrieben;
            e.fehler = Tr("Ungültige Werte oder Formeln ohne Zahl in der Position, bitte korrigieren:");
            for (const std::string& u : model.UngueltigeWerte) e.fehler += "\n  " + u;
            return e;
        }
        // An outer layer inside the cover of the stated exposure classes: `kelf calc` refuses such a
        // slab, and its report is not written either (stored results came from a depth it lacks).
        {
            CMateHandler db(true);
            db.melde = model.m_melde;
            const CMateQuelle quelle(db);
            if (const std::vector<std::string> fehler = nachweise::AchsabstandsFehler(
                    nachweise::PruefeDeckung(model, &model.Verlegebereiche, &quelle));
                !fehler.empty()) {
                e.status = BerichtStatus::NichtGeschrieben;
                e.fehler = Tr("Achsabstände unter cnom + Ø/2 der Expositionsklassen, bitte korrigieren:");
                for (const std::string& f : fehler) e.fehler += "\n  " + f;
                return e;
            }
        }
        std::string knotenHinweis;
        std::string vorlageHinweis;
        if (auftrag.auswahl == Auswahl::Alle || auftrag.auswahl == Auswahl::AlleKnoten) {
            // Which stored pieces exist (beam results) is read from the document the model came from.
            const QXDOM_HANDLE alt = model.m_hDoc;
            model.m_hDoc = doc;
            model.AusgabeCodes = AlleKapitel(model, doc);
            model.m_hDoc = alt;
            if (auftrag.auswahl == Auswahl::Alle)
                knotenHinweis = OhneAlleKnotenwerte(model, model.AusgabeCodes);
        } else if (model.AusgabeCodes.empty() && auftrag.ohneAuswahl) {
            // Without a selection the report would be its header alone: a position written by hand
            // gets the chapters the output chapter would preset.
            const QXDOM_HANDLE alt = model.m_hDoc;
            model.m_hDoc = doc;
            const std::vector<std::int32_t> baum = AlleKapitel(model, doc);
            model.m_hDoc = alt;
            const std::string vorlage = auftrag.ohneAuswahl(model, baum);
            if (!vorlage.empty())
                vorlageHinweis =
                    "die Position enthält keine Ausgabeauswahl; der Bericht folgt der Vorlage \"" + vorlage +
                    "\" (jedes Kapitel: --all)";
        }
        // Results of another input are no results of this one: their chapters are left out.
        std::string veraltet;
        if (doc::VerwirfVeralteteErgebnisse(model, doc)) veraltet = Tr(doc::kVeralteteErgebnisse);
        Crtf_Ausgabe ausgabe;
        ausgabe.SetGrundOhneErgebnisse(veraltet);
        // How to get what `--all` leaves out is said to the user of the command, not printed for the
        // signer: the report keeps only what its tables show instead.
        std::vector<std::string> befehlsHinweise;
        if (auftrag.auswahl == Auswahl::Alle) {
            ausgabe.SetKompakteBilder(true);
            if (model.Ergebnis.GetCombinationCount() > 1)
                befehlsHinweise.push_back(
                    Tr("3D-Bilder zeigt der Bericht für die Lastfälle und die Extremwerte; die der einzelnen "
                       "Lastkollektive: kelf report --all-nodes."));
        }
        if (!knotenHinweis.empty()) {
            befehlsHinweise.insert(befehlsHinweise.begin(), knotenHinweis);
            std::string befehlsText(1, ' ');
            befehlsText += Tr("Alle Knotenwerte: kelf report");
            if (const std::size_t befehl = knotenHinweis.find(befehlsText); befehl != std::string::npos)
                knotenHinweis.erase(befehl);
        }
        if (model.HatErgebnisse()) ausgabe.SetVorbemerkung(knotenHinweis);
        ausgabe.SetModel(&model, doc);
        ausgabe.SetAusgabeDatei(auftrag.ausgabe);
        ausgabe.SetHoechstensBilder(auftrag.hoechstensBilder);
        ausgabe.SetFortschritt(auftrag.fortschritt);
        const Vortext vortext = auftrag.vortext ? DruckeVortext(model, doc) : Vortext{};
        // The report begins with the preamble: without it, or with a formula line that has no number,
        // it would pass for the engineer's whole calculation.
        if (!vortext.fehler.empty()) {
            if (vortext.gedruckt) LoescheVortext(doc);
            e.status = BerichtStatus::NichtGeschrieben;
            e.fehler = vortext.fehler;
            return e;
        }
        const bool ok = ausgabe.CreateRTF();
        // The printed preamble lives only as long as the report: the document stays as it was read.
        if (vortext.gedruckt) LoescheVortext(doc);
        e.datei = ausgabe.Ausgabedatei();
        e.hinweise = ausgabe.Hinweise();
        e.grund = ausgabe.GrundFehlenderErgebnisse();
        e.nichtErfuellt = ausgabe.NichtErfuellt();
        e.nichtBemessen = ausgabe.NichtBemessen();
        if (!vorlageHinweis.empty()) e.hinweise.insert(e.hinweise.begin(), vorlageHinweis);
        if (model.HatErgebnisse()) {
            // The report's own line about the node tables stands first among the notes; its command form
            // replaces it.
            if (!e.hinweise.empty() && e.hinweise.front() == knotenHinweis && !knotenHinweis.empty())
                e.hinweise.erase(e.hinweise.begin());
            e.hinweise.insert(e.hinweise.end(), befehlsHinweise.begin(), befehlsHinweise.end());
        }
        if (!ok) {
            e.status = BerichtStatus::NichtGeschrieben;
            e.fehler = ausgabe.Fehler();
        } else {
            e.status = ausgabe.ErgebnisseFehlten()         ? BerichtStatus::OhneErgebnisse
                       : ausgabe.NachweiseFehlten()        ? BerichtStatus::OhneNachweise
                       : ausgabe.NachweiseAbgelehnt()      ? BerichtStatus::MitAbgelehntenNachweisen
                       : ausgabe.UngueltigeFaelleGenannt() ? BerichtStatus::MitUngueltigenFaellen
                                                           : BerichtStatus::Geschrieben;
        }
    } catch (const std::exception& ex) {
        e.status = BerichtStatus::InternerFehler;
        e.fehler = ex.what();
    } catch (...) {
        e.status = BerichtStatus::InternerFehler;
        e.fehler = "?";
    }
    return e;
}

const char* StatusText(BerichtStatus status) {
    switch (status) {
        case BerichtStatus::Geschrieben:
            return "Bericht geschrieben";
        case BerichtStatus::OhneErgebnisse:
            return "Bericht geschrieben, aber ohne Ergebnisse, die die Ausgabe verlangt";
        case BerichtStatus::KeinePosition:
            return "keine Position einer Deckenplatte";
        case BerichtStatus::NichtGeschrieben:
            return "Bericht nicht geschrieben";
        case BerichtStatus::InternerFehler:
            return "interner Fehler";
        case BerichtStatus::OhneNachweise:
            return "Bericht geschrieben, aber ohne Nachweise, die die Ausgabe verlangt (nach der letzten "
                   "Berechnung nicht neu geführt)";
        case BerichtStatus::MitUngueltigenFaellen:
            return "Bericht geschrieben, aber einige Lastfälle oder Lastkollektive sind ungültig und ohne "
                   "Ergebnisse (im Bericht genannt)";
        case BerichtStatus::MitAbgelehntenNachweisen:
            return "Bericht geschrieben, aber Durchstanzpunkte ohne Nachweis (im Bericht genannt)";
    }
    return "?";
}

}  // namespace kelf::bericht
