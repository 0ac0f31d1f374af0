#include "model/kelf_data.h"
#include "report/kapitel_auswahl.h"

namespace kelf::bericht {

// Without the output scheme in the build only the stored selection is known.
std::vector<std::int32_t> AlleKapitel(const CKelfData& model, QXDOM_HANDLE /*doc*/) {
    return model.AusgabeCodes;
}

}  // namespace kelf::bericht
