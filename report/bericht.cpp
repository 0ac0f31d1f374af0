#include "report/bericht.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>

#include "model/kelf_data.h"
#include "report/kapitel_auswahl.h"
#include "report/rtf_ausgabe.h"

namespace kelf::bericht {

namespace {

// Whether the results read with `doc` belong to the input the document holds now: a calculation
// stores the input fingerprint beside its results, so any later change of the input (an edit, a
// combination table laid out anew) shows as a different fingerprint. Not when the results were
// made with other load-case or combination counts, or the stored fingerprint was cleared or
// differs. A document that carries no fingerprint at all (calculated before they were stored)
// cannot tell and counts as current.
bool ErgebnisseZurEingabe(const CKelfData& model, QXDOM_HANDLE doc) {
    if (!model.HatErgebnisse() || model.ErgebnisVeraltet != 0) return false;
    const QXDOM_HANDLE root = QXDOM_GetRootElement(doc);
    const QXDOM_HANDLE info = QXDOM_FindFirstChild(root, "info");
    if (info == 0 || QXDOM_HasAttr(info, "input_fingerprint") == 0) return true;
    constexpr std::size_t kLaenge = CFingerprint::kBytes;
    if (QXDOM_GetAttrKind(info, "input_fingerprint") != QXDOM_ATTR_BINARY ||
        QXDOM_GetBinDataLength(info, "input_fingerprint") != kLaenge)
        return false;
    std::array<std::uint8_t, kLaenge> gespeichert{}, jetzt{};
    QXDOM_GetBinData(info, "input_fingerprint", gespeichert.data(), kLaenge);
    const QXDOM_HANDLE input = QXDOM_FindFirstChild(root, "input");
    if (input == 0 || QXDOM_GetFingerPrint(input, jetzt.data()) == 0) return false;
    const bool geloescht =
        std::all_of(gespeichert.begin(), gespeichert.end(), [](std::uint8_t b) { return b == 0; });
    return !geloescht && gespeichert == jetzt;
}

}  // namespace

BerichtErgebnis ErstelleBericht(QXDOM_HANDLE doc, const BerichtAuftrag& auftrag) {
    BerichtErgebnis e;
    try {
        CKelfData model;
        if (doc == 0 || model.ReadData(doc) == 0) {
            e.status = BerichtStatus::KeinePosition;
            e.fehler = Tr("Das Dokument ist keine Position einer Deckenplatte.");
            return e;
        }
        std::string knotenHinweis;
        if (auftrag.auswahl == Auswahl::Alle || auftrag.auswahl == Auswahl::AlleKnoten) {
            // Which stored pieces exist (beam results) is read from the document the model came from.
            const QXDOM_HANDLE alt = model.m_hDoc;
            model.m_hDoc = doc;
            model.AusgabeCodes = AlleKapitel(model, doc);
            model.m_hDoc = alt;
            if (auftrag.auswahl == Auswahl::Alle)
                knotenHinweis = OhneAlleKnotenwerte(model, model.AusgabeCodes);
        }
        // Results of another input are no results of this one: their chapters are left out.
        std::string veraltet;
        if (model.HatErgebnisse() && !ErgebnisseZurEingabe(model, doc)) {
            model.DeleteErgebnisse();
            veraltet =
                Tr("Die Eingabe wurde nach der Berechnung geändert: die gespeicherten Ergebnisse "
                   "gehören nicht zu ihr.");
        }
        Crtf_Ausgabe ausgabe;
        ausgabe.SetGrundOhneErgebnisse(veraltet);
        if (model.HatErgebnisse()) ausgabe.SetVorbemerkung(knotenHinweis);
        ausgabe.SetModel(&model, doc);
        ausgabe.SetAusgabeDatei(auftrag.ausgabe);
        const bool ok = ausgabe.CreateRTF();
        e.datei = ausgabe.Ausgabedatei();
        e.hinweise = ausgabe.Hinweise();
        if (!ok) {
            e.status = BerichtStatus::NichtGeschrieben;
            e.fehler = ausgabe.Fehler();
        } else {
            e.status =
                ausgabe.ErgebnisseFehlten() ? BerichtStatus::OhneErgebnisse : BerichtStatus::Geschrieben;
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
            return "Bericht ohne Ergebniskapitel geschrieben (Position nicht berechnet)";
        case BerichtStatus::KeinePosition:
            return "keine Position einer Deckenplatte";
        case BerichtStatus::NichtGeschrieben:
            return "Bericht nicht geschrieben";
        case BerichtStatus::InternerFehler:
            return "interner Fehler";
    }
    return "?";
}

}  // namespace kelf::bericht
