#pragma once
// The design codes of the slab, in one table: how the slab model stores a
// code ("Norm"), which index the design and punching libraries take for it
// (`BemNorm`), which load-combination code prepares its combinations, how the
// control-values chapter shows it (code option and national annex), the
// material database's list name and the material headings of the report, and
// the host's default-code name a template takes.
//
// Every place that turns the stored code into something else goes through
// this table; a stored code the table does not hold is a code the slab does
// not know (no design, no combinations, refused by the calculation).

#include <span>
#include <string_view>

namespace kelf {

struct NormEintrag {
    int modellNorm;  // "Norm" as the slab model stores it
    int bemNorm;     // design and punching library index
    int lkCode;      // load-combination code
    int option;      // code option of the control values: 0 DIN 1045-1, 1 EC2, 2 SIA 262, 3 EC2 with annex
    int anhang;      // national annex with option 3: 0 Germany, 1 France, 2 Great Britain; -1 none
    std::string_view name;        // the code as engineers write it, for messages and the report
    std::string_view listenName;  // the material database lists the code's concretes and steels under it
    std::string_view betonText;   // headings of the report's material tables
    std::string_view stahlText;
    std::string_view vorgabe;  // the host's default-code name; empty when none names it
};

// The six codes the slab knows, in the order 0, 1, 2, 10, 11, 12.
std::span<const NormEintrag> NormTabelle();

// The entry of a stored code; null when the slab does not know the code.
const NormEintrag* NormVonModell(int modellNorm);
// The entry of the control values' option and annex (the annex counts only
// with option 3); null for an option or annex outside the table.
const NormEintrag* NormVonOption(int option, int anhang);
// The entry a template takes for the host's default-code name; null for a
// name the table does not hold.
const NormEintrag* NormVonVorgabe(std::string_view vorgabe);

// The design-library index of a stored code; -1 when the slab does not know it.
int BemNormVonModell(int modellNorm);

}  // namespace kelf
