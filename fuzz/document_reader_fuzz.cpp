// The position document from a file: the document library's reader, the slab model's reader and
// the input check of the calculation. A document that was read and saved must read again.
#include <cstdint>
#include <cstdlib>

#include "fem/calc/eingabe_pruefung.h"
#include "fuzz/fuzz_support.h"
#include "model/kelf_data.h"
#include "platform/qxdom/qxdom.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietMessages();
    const auto path = fuzz::WriteInput(data, size, "position.qxx");
    const QXDOM_HANDLE doc = QXDOM_OpenDoc(path.string());
    if (doc == 0) return 0;
    {
        CKelfData model;
        if (model.ReadData(doc) != 0) fem::PruefeEingabe(model);
    }
    const auto copy = fuzz::WorkFolder() / "kopie.qxx";
    if (QXDOM_SaveDocAs(doc, copy.string()) == 1) {
        const QXDOM_HANDLE again = QXDOM_OpenDoc(copy.string());
        if (again == 0) std::abort();  // written, but not readable: the writer broke the document
        QXDOM_CloseDoc(again);
    }
    QXDOM_CloseDoc(doc);
    return 0;
}
