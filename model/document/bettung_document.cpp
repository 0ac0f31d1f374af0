// Document form of the bedding: "Bettung" below "input", "ErgebnisBettung"
// below "result".

#include <string>

#include "model/bettung.h"
#include "model/bettungs_ergebnis.h"
#include "model/document/kelf_dom.h"

using namespace kelf::dom;

namespace {

constexpr double kVersionZehnSchichten = 13.22;
constexpr int kKomponenten = 4;

void SchreibeWerte(QXDOM_HANDLE e, const CBettungsWerte& w) {
    WriteFormulaValue(e, "Bettungsziffer", w.Bettungsziffer);
    for (int i = 0; i < CBettungsWerte::kSchichten; ++i) {
        const std::string n = std::to_string(i);
        const std::size_t k = static_cast<std::size_t>(i);
        QXDOM_SetInt(e, "BodenID" + n, w.BodenID[k]);
        QXDOM_SetDouble(e, "Steifeziffer" + n, w.Steifeziffer[k]);
        QXDOM_SetDouble(e, "Tiefe" + n, w.Tiefe[k]);
    }
    QXDOM_SetString(e, "BodenName", w.BodenName);
    QXDOM_SetInt(e, "Bsteife", w.Bsteife);
    QXDOM_SetDouble(e, "ErsatzBreite", w.ErsatzBreite);
    QXDOM_SetDouble(e, "ErsatzFlaeche", w.ErsatzFlaeche);
    QXDOM_SetDouble(e, "ErsatzLaenge", w.ErsatzLaenge);
    QXDOM_SetInt(e, "Nummer", w.Nummer);
    QXDOM_SetString(e, "RegionsListe", w.RegionsListe);
    QXDOM_SetDouble(e, "xs", w.xs);
    QXDOM_SetDouble(e, "ys", w.ys);
}

CBettungsWerte LeseWerte(QXDOM_HANDLE e, double version) {
    CBettungsWerte w;
    w.Bettungsziffer.ReadDom(e, "Bettungsziffer");
    if (version >= kVersionZehnSchichten) {
        for (int i = 0; i < CBettungsWerte::kSchichten; ++i) {
            const std::string n = std::to_string(i);
            const std::size_t k = static_cast<std::size_t>(i);
            w.BodenID[k] = QXDOM_GetInt(e, "BodenID" + n);
            w.Steifeziffer[k] = QXDOM_GetDouble(e, "Steifeziffer" + n);
            w.Tiefe[k] = QXDOM_GetDouble(e, "Tiefe" + n);
        }
    } else {
        w.BodenID[0] = QXDOM_GetInt(e, "BodenID");
        w.Steifeziffer[0] = QXDOM_GetDouble(e, "Steifeziffer");
        w.Tiefe[0] = QXDOM_GetDouble(e, "Tiefe");
    }
    w.BodenName = QXDOM_GetString(e, "BodenName");
    w.Bsteife = QXDOM_GetInt(e, "Bsteife");
    w.ErsatzBreite = QXDOM_GetDouble(e, "ErsatzBreite");
    w.ErsatzFlaeche = QXDOM_GetDouble(e, "ErsatzFlaeche");
    w.ErsatzLaenge = QXDOM_GetDouble(e, "ErsatzLaenge");
    w.Nummer = QXDOM_GetInt(e, "Nummer");
    w.RegionsListe = QXDOM_GetString(e, "RegionsListe");
    w.xs = QXDOM_GetDouble(e, "xs");
    w.ys = QXDOM_GetDouble(e, "ys");
    return w;
}

}  // namespace

void CBettung::ReadData(QXDOM_HANDLE input, double version) {
    const QXDOM_HANDLE bettung = FindUnique(input, "Bettung");
    if (bettung == 0) return;
    BettungsID = QXDOM_GetInt(bettung, "BettungsID");
    m_id_GZ2 = QXDOM_GetInt(bettung, "m_id_GZ2");
    const QXDOM_HANDLE daten = FindUnique(bettung, "BettungsDaten");
    if (daten == 0) return;
    Werte.clear();
    for (const QXDOM_HANDLE e : Children(daten, "BettungsWerte")) Werte.push_back(LeseWerte(e, version));
}

bool CBettung::WriteData(QXDOM_HANDLE input) const {
    // Nothing is written; the position's writer, which checks before it writes anything, names the
    // element to the user.
    if (IsDuplicate(input, "Bettung")) return false;
    if (Werte.empty()) {
        DeleteAll(input, "Bettung");
        return true;
    }
    const QXDOM_HANDLE bettung = FindOrAdd(input, "Bettung");
    QXDOM_SetInt(bettung, "BettungsID", BettungsID);
    QXDOM_SetInt(bettung, "m_id_GZ2", m_id_GZ2);
    DeleteAll(bettung, "BettungsDaten");
    const QXDOM_HANDLE daten = QXDOM_AddChildElement(bettung, "BettungsDaten");
    for (const CBettungsWerte& w : Werte) SchreibeWerte(QXDOM_AddChildElement(daten, "BettungsWerte"), w);
    return true;
}

void CBettungsErgebnis::ReadData(QXDOM_HANDLE result, bool mitFeld) {
    const QXDOM_HANDLE e = FindUnique(result, "ErgebnisBettung");
    if (e == 0) return;
    const int maxNode = QXDOM_GetInt(e, "maxNode");
    const int maxLF = QXDOM_GetInt(e, "maxLF");
    const int maxLK = QXDOM_GetInt(e, "maxLK");
    // A slab without combinations stores maxLK 0; its soil pressures are
    // still valid, the stored length decides.
    const bool passt = mitFeld && maxNode >= 1 && maxLF >= 1 && maxLK >= 0 &&
                       static_cast<std::int64_t>(QXDOM_GetBinDataLength(e, "Ergebnis")) ==
                           CErgebnisFeld::ByteSizeFor(maxNode, maxLF, maxLK, kKomponenten);
    if (!passt || !Feld.Alloc(maxNode, maxLF, maxLK, kKomponenten) ||
        !Feld.FuellenAus(
            [e](std::uint8_t* ziel, std::size_t n) { return QXDOM_GetBinData(e, "Ergebnis", ziel, n); }))
        Feld.Free();
    ZugMsg = QXDOM_GetString(e, "ZugMsg");
}

void CBettungsErgebnis::WriteData(QXDOM_HANDLE result) const {
    DeleteAll(result, "ErgebnisBettung");
    const QXDOM_HANDLE e = QXDOM_AddChildElement(result, "ErgebnisBettung");
    if (Feld.HasData()) {
        QXDOM_SetInt(e, "maxNode", Feld.GetNodeCount());
        QXDOM_SetInt(e, "maxLF", Feld.GetLoadCaseCount());
        QXDOM_SetInt(e, "maxLK", Feld.GetCombinationCount());
        Feld.MitBytes([e](const std::uint8_t* daten, std::size_t laenge) {
            QXDOM_SetBinData(e, "Ergebnis", laenge, daten, 1);
        });
    } else {
        QXDOM_SetInt(e, "maxNode", 0);
        QXDOM_SetInt(e, "maxLF", 0);
        QXDOM_DeleteAttr(e, "Ergebnis");
    }
    QXDOM_SetString(e, "ZugMsg", ZugMsg);
}
