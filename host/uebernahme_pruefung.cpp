/*
 * Collects what speaks against saving the input, range errors read from the document first, then
 * unknown grades and formulas without a value found in the model, and joins them into the text of
 * one box.
 */
#include "host/uebernahme_pruefung.h"

#include <utility>

#include "common/materials/mate_handler.h"
#include "model/document/platten_material.h"
#include "model/formel_auswertung.h"
#include "model/kelf_data.h"
#include "model/kelf_wertebereiche.h"

namespace kelf {

// The document must already hold the model's current values: ranges are checked in its "input"
// element, grades and formulas in the model itself.
std::vector<std::string> UebernahmeHindernisse(CKelfData& model, QXDOM_HANDLE doc) {
    std::vector<std::string> probleme =
        PruefeWertebereiche(QXDOM_FindFirstChild(QXDOM_GetRootElement(doc), "input"));
    for (std::string& g : UnbekanntePlattenGueten(model, theMateHandler())) probleme.push_back(std::move(g));
    for (std::string& g : UnbekannteBalkenGueten(model, theMateHandler())) probleme.push_back(std::move(g));
    for (std::string& f : NichtAuswertbareFormeln(model)) probleme.push_back(std::move(f));
    return probleme;
}

std::string UebernahmeHindernisText(const std::vector<std::string>& hindernisse) {
    std::string text = "Die Eingaben werden nicht übernommen:";
    for (const std::string& p : hindernisse) text += "\n" + p;
    return text;
}

}  // namespace kelf
