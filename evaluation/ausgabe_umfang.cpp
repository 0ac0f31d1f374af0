#include "evaluation/ausgabe_umfang.h"

#include "model/kelf_data.h"
#include "platform/qxdom/qxdom.h"

namespace kelf::ausgabe {
namespace {

// A punching case is opaque to the model; its point number is read from the
// case's own document form, written into a scratch document.
int PurnPunktNummer(const IKelfPurnFall& fall) {
    const QXDOM_HANDLE doc = QXDOM_CreateDoc("");
    const QXDOM_HANDLE element = QXDOM_AddChildElement(QXDOM_GetRootElement(doc), "PurnDaten");
    fall.WriteData(element);
    const int nummer = QXDOM_GetIntWithDefault(element, "ipktnr", 0);
    QXDOM_CloseDoc(doc);
    return nummer;
}

}  // namespace

AusgabeUmfang UmfangAusModell(const CKelfData& model) {
    AusgabeUmfang u;
    u.AnzLastfaelle = model.AnzahlLastfaelle;
    for (const auto& k : model.Kollektive) {
        u.KollektivNamen.push_back(k.Name);
        u.KollektivTypen.push_back(k.Typ);
    }
    for (const auto& s : model.Schnittlinien) u.Schnittnummern.push_back(s.Nummer);
    u.Bettung = model.Bettung.BettungsID > 0;
    u.NachweisFlags = model.NachweiseVorhanden;
    for (const auto& p : model.PurnDaten) u.PurnPunkte.push_back(p ? PurnPunktNummer(*p) : 0);

    const QXDOM_HANDLE result = QXDOM_FindFirstChild(QXDOM_GetRootElement(model.m_hDoc), "result");
    const QXDOM_HANDLE ausgabe = QXDOM_FindFirstChild(result, "BalkenAusgabe");
    u.BalkenAusgabe = ausgabe != 0;
    for (const auto& b : model.BalkenErgebnisse) {
        AusgabeUmfang::BalkenBericht eintrag;
        eintrag.linie = b.LinienNummer;
        eintrag.hatAusgabe =
            ausgabe != 0 && QXDOM_GetBinDataLength(ausgabe, "Balken" + std::to_string(b.LinienNummer)) > 0;
        u.Balken.push_back(eintrag);
    }
    return u;
}

}  // namespace kelf::ausgabe
