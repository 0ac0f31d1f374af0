#include "model/document/balken_urteile.h"

#include <algorithm>
#include <cstdint>

#include "model/document/ergebnisse_zur_eingabe.h"
#include "model/kelf_data.h"

namespace kelf::doc {

namespace {

QXDOM_HANDLE Ausgabe(QXDOM_HANDLE doc) {
    const QXDOM_HANDLE root = doc != 0 ? QXDOM_GetRootElement(doc) : 0;
    const QXDOM_HANDLE result = root != 0 ? QXDOM_FindFirstChild(root, "result") : 0;
    return result != 0 ? QXDOM_FindFirstChild(result, "BalkenAusgabe") : 0;
}

}  // namespace

std::vector<int> VeralteteBalken(const CKelfData& m, QXDOM_HANDLE doc) {
    std::vector<int> veraltet;
    const QXDOM_HANDLE ausgabe = Ausgabe(doc);
    if (ausgabe == 0) return veraltet;
    const std::vector<std::uint8_t> aktuell = ErgebnisFingerabdruck(doc);
    if (aktuell.empty()) return veraltet;
    for (const CKelfBalkenErgebnis& b : m.BalkenErgebnisse) {
        const std::string eingabe = "Eingabe" + std::to_string(b.LinienNummer);
        if (QXDOM_GetBinDataLength(ausgabe, "Balken" + std::to_string(b.LinienNummer)) == 0 ||
            QXDOM_HasAttr(ausgabe, eingabe) == 0)
            continue;
        std::vector<std::uint8_t> f(QXDOM_GetBinDataLength(ausgabe, eingabe));
        f.resize(QXDOM_GetBinData(ausgabe, eingabe, f.data(), f.size()));
        if (f != aktuell) veraltet.push_back(b.LinienNummer);
    }
    return veraltet;
}

std::string VeralteterBalkenText(int linie) {
    return "Balkenbemessung Linie " + std::to_string(linie) +
           " (zu Ergebnissen einer früheren Eingabe bemessen; im Kapitel Ergebnisse neu ausführen)";
}

std::vector<std::string> FehlgeschlageneBalken(const CKelfData& m, QXDOM_HANDLE doc,
                                               const std::vector<int>& veraltet) {
    std::vector<std::string> texte;
    const QXDOM_HANDLE ausgabe = Ausgabe(doc);
    if (ausgabe == 0) return texte;
    for (const CKelfBalkenErgebnis& b : m.BalkenErgebnisse) {
        const std::string attr = "Fehlgeschlagen" + std::to_string(b.LinienNummer);
        const int fehler = QXDOM_HasAttr(ausgabe, attr) != 0 ? QXDOM_GetInt(ausgabe, attr) : 0;
        if (fehler <= 0 || std::find(veraltet.begin(), veraltet.end(), b.LinienNummer) != veraltet.end())
            continue;
        texte.push_back("Balkenbemessung Linie " + std::to_string(b.LinienNummer) + ": an " +
                        std::to_string(fehler) + " Stellen fehlgeschlagen (n. b.), nicht erfüllt");
    }
    return texte;
}

}  // namespace kelf::doc
