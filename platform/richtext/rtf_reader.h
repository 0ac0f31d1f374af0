#pragma once
// Reads the RTF the calculation documents are written in into a RichDocument:
// font and colour tables, the style sheet (kept as written), paragraphs with
// their format, character formats, table rows, pictures and other objects
// (kept as their groups). Document-level settings, the generator group, the
// information group and unknown "\*" destinations are dropped; the writer
// emits its own.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/richtext/rich_document.h"

namespace richtext {

struct ReadStatus {
    bool ok = false;
    std::string error;       // why the text is no RTF document; empty when ok
    std::size_t offset = 0;  // where reading stopped
};

// The most paragraphs (table cells count as paragraphs) a document may hold: some 5000 pages,
// about 150 MB in the model.
inline constexpr std::size_t kMaxParagraphs = 250'000;

// Replaces `doc` by the document in `rtf`. A text that does not start with
// "{\rtf", whose groups do not close or that holds more than kMaxParagraphs
// paragraphs leaves `doc` unchanged and says why.
ReadStatus ReadRtf(std::string_view rtf, RichDocument& doc);

}  // namespace richtext
