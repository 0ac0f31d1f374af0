#pragma once
// The three forms a help text is shipped in: an HTML page of the help (opened
// by F1 and the dialogs' help buttons), an RTF tip (shown by the host beside a
// chapter) and a PDF (the getting-started guide). Each writes the whole file;
// false with the reason when it cannot.

#include <string>
#include <vector>

#include "tools/hilfe_seiten/hilfe_text.h"

namespace hilfe {

bool SchreibeHtml(const std::vector<Block>& bloecke, const std::string& pfad, std::string& fehler);
bool SchreibeRtf(const std::vector<Block>& bloecke, const std::string& pfad, std::string& fehler);
bool SchreibePdf(const std::vector<Block>& bloecke, const std::string& pfad, std::string& fehler);

}  // namespace hilfe
