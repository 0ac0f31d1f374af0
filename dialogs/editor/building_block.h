#pragma once
// A building block: a piece of a calculation document kept as a position file
// of its own, made as a copy of the building-block template with the piece as
// its document text. The template is only read.

#include <filesystem>

#include "common/calcdoc/rtf_data.h"

namespace wemo {

enum class BuildingBlockResult {
    kSaved,
    kNoTemplate,  // the template cannot be read (the document layer said why)
    kNoDocument,  // the template has no "input" with a "Wemo" element: nothing saved
    kNotSaved,    // the copy could not be written (the document layer said why)
};

// Saves the template at `templatePath` under `target` with the first block of
// `text` (RTF) as the document's "rtfData".
BuildingBlockResult SaveBuildingBlock(const std::filesystem::path& templatePath, const CRtfData& text,
                                      const std::filesystem::path& target);

}  // namespace wemo
