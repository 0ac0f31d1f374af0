// Document element "BalkenClassDaten" of a beam result record.

#include <array>
#include <utility>

#include "model/document/kelf_document_parts.h"
#include "model/document/kelf_dom.h"
#include "model/kelf_balken_class.h"

using namespace kelf::dom;

namespace {

using B = CKelfBalkenClass;

constexpr std::array kIntsVorne{std::pair{"LinienNummer", &B::LinienNummer},
                                std::pair{"BetonID", &B::BetonID}, std::pair{"StahlID", &B::StahlID},
                                std::pair{"Ueberzug", &B::Ueberzug}};
constexpr std::array kFormeln{std::pair{"Breite", &B::Breite}, std::pair{"Hoehe", &B::Hoehe},
                              std::pair{"IyFakt", &B::IyFakt}, std::pair{"Co", &B::Co},
                              std::pair{"Cu", &B::Cu},         std::pair{"Theta", &B::Theta},
                              std::pair{"Teff", &B::Teff}};
constexpr std::array kDoubles{std::pair{"Emod", &B::Emod}, std::pair{"alfat", &B::alfat},
                              std::pair{"Gmod", &B::Gmod}, std::pair{"Iz", &B::Iz}, std::pair{"It", &B::It}};
constexpr std::array kArrays{std::pair{"AbstandArray", &B::AbstandArray},
                             std::pair{"MxArray", &B::MxArray},
                             std::pair{"MyArray", &B::MyArray},
                             std::pair{"QArray", &B::QArray},
                             std::pair{"vArray", &B::vArray},
                             std::pair{"AsuArray", &B::AsuArray},
                             std::pair{"AsoArray", &B::AsoArray},
                             std::pair{"AssArray", &B::AssArray},
                             std::pair{"Eps1bArray", &B::Eps1bArray},
                             std::pair{"Eps2bArray", &B::Eps2bArray},
                             std::pair{"VrdctArray", &B::VrdctArray},
                             std::pair{"VrdmaxArray", &B::VrdmaxArray},
                             std::pair{"AstArray", &B::AstArray}};

}  // namespace

void CKelfBalkenClass::WriteData(QXDOM_HANDLE e) const {
    for (const auto& [name, feld] : kIntsVorne) QXDOM_SetInt(e, name, this->*feld);
    for (const auto& [name, feld] : kFormeln) WriteFormulaValue(e, name, this->*feld);
    for (const auto& [name, feld] : kDoubles) QXDOM_SetDouble(e, name, this->*feld);
    QXDOM_SetInt(e, "Torsion", Torsion);
    if (!KnotenArray.empty()) SetInt32Array(e, "KnotenArray", KnotenArray);
    for (const auto& [name, feld] : kArrays)
        if (!(this->*feld).empty()) SetDoubleArray(e, name, this->*feld);
}

void CKelfBalkenClass::ReadData(QXDOM_HANDLE e) {
    kelf::doc::LeseBalkenClass(*this, e, {});
}

namespace kelf::doc {

void LeseBalkenClass(CKelfBalkenClass& b, QXDOM_HANDLE e, const MeldungsSenke& melde) {
    for (const auto& [name, feld] : kIntsVorne) b.*feld = QXDOM_GetInt(e, name);
    for (const auto& [name, feld] : kFormeln) (b.*feld).ReadDom(e, name);
    for (const auto& [name, feld] : kDoubles) b.*feld = QXDOM_GetDouble(e, name);
    b.Torsion = QXDOM_GetInt(e, "Torsion");
    b.KnotenArray = GetInt32Array(e, "KnotenArray", melde);
    for (const auto& [name, feld] : kArrays) b.*feld = GetDoubleArray(e, name, melde);
}

}  // namespace kelf::doc
