#pragma once
// KelfDokumentStatus: the outcome of writing the slab model into a position
// document. Writing is all or nothing: a document that holds an element twice
// that must occur once is not touched at all.

#include <string>

struct KelfDokumentStatus {
    enum class Code {
        Geschrieben = 0,     // the whole model was written
        KeinDokument = 1,    // the document has no root element
        NichtEindeutig = 2,  // an element occurs twice; nothing was written
    };
    Code code = Code::Geschrieben;
    std::string element;  // the duplicated element's name (NichtEindeutig)

    bool Ok() const { return code == Code::Geschrieben; }
};
