#include "model/document/balken_class_daten.h"

#include <array>
#include <utility>

#include "model/document/kelf_dom.h"
#include "model/kelf_balken_ergebnis.h"
#include "model/kelf_balken_knoten.h"

using namespace kelf::dom;

namespace kelf::doc {

namespace {

using B = CKelfBalkenErgebnis;

constexpr std::array kIntsVorne{std::pair{"LinienNummer", &B::LinienNummer},
                                std::pair{"BetonID", &B::BetonID}, std::pair{"StahlID", &B::StahlID},
                                std::pair{"Ueberzug", &B::Ueberzug}};
constexpr std::array kFormeln{std::pair{"Breite", &B::Breite}, std::pair{"Hoehe", &B::Hoehe},
                              std::pair{"IyFakt", &B::IyFakt}, std::pair{"Co", &B::Co},
                              std::pair{"Cu", &B::Cu},         std::pair{"Theta", &B::Theta},
                              std::pair{"Teff", &B::Teff}};
constexpr std::array kDoubles{std::pair{"Emod", &B::Emod}, std::pair{"alfat", &B::alfat},
                              std::pair{"Gmod", &B::Gmod}, std::pair{"Iz", &B::Iz}, std::pair{"It", &B::It}};
constexpr std::array kArrays{
    std::pair{"MxArray", &B::MxArray},         std::pair{"MyArray", &B::MyArray},
    std::pair{"QArray", &B::QArray},           std::pair{"vArray", &B::vArray},
    std::pair{"AsuArray", &B::AsuArray},       std::pair{"AsoArray", &B::AsoArray},
    std::pair{"AssArray", &B::AssArray},       std::pair{"Eps1bArray", &B::Eps1bArray},
    std::pair{"Eps2bArray", &B::Eps2bArray},   std::pair{"VrdctArray", &B::VrdctArray},
    std::pair{"VrdmaxArray", &B::VrdmaxArray}, std::pair{"AstArray", &B::AstArray}};

}  // namespace

void SchreibeBalkenClassDaten(QXDOM_HANDLE e, const CKelfBalkenKnoten& knoten, const CKelfBalkenErgebnis& b) {
    for (const auto& [name, feld] : kIntsVorne) QXDOM_SetInt(e, name, b.*feld);
    for (const auto& [name, feld] : kFormeln) WriteFormulaValue(e, name, b.*feld);
    for (const auto& [name, feld] : kDoubles) QXDOM_SetDouble(e, name, b.*feld);
    QXDOM_SetInt(e, "Torsion", b.Torsion);
    if (!knoten.KnotenArray.empty()) SetInt32Array(e, "KnotenArray", knoten.KnotenArray);
    if (!knoten.AbstandArray.empty()) SetDoubleArray(e, "AbstandArray", knoten.AbstandArray);
    for (const auto& [name, feld] : kArrays)
        if (!(b.*feld).empty()) SetDoubleArray(e, name, b.*feld);
}

void LeseBalkenClassDaten(QXDOM_HANDLE e, CKelfBalkenKnoten& knoten, CKelfBalkenErgebnis& b,
                          const MeldungsSenke& melde, std::size_t knotenHoechstens, std::size_t faelle) {
    for (const auto& [name, feld] : kIntsVorne) b.*feld = QXDOM_GetInt(e, name);
    for (const auto& [name, feld] : kFormeln) (b.*feld).ReadDom(e, name);
    for (const auto& [name, feld] : kDoubles) b.*feld = QXDOM_GetDouble(e, name);
    b.Torsion = QXDOM_GetInt(e, "Torsion");
    knoten.LinienNummer = b.LinienNummer;
    knoten.KnotenArray = GetInt32Array(e, "KnotenArray", melde, knotenHoechstens);
    const std::size_t n = knoten.KnotenArray.size();
    knoten.AbstandArray = GetDoubleArray(e, "AbstandArray", melde, n);
    const std::size_t werte =
        faelle == kUnbegrenzt || (n != 0 && faelle > kUnbegrenzt / n) ? kUnbegrenzt : faelle * n;
    for (const auto& [name, feld] : kArrays) b.*feld = GetDoubleArray(e, name, melde, werte);
}

}  // namespace kelf::doc
