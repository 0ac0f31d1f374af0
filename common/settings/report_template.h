#pragma once
// The report template: the RTF file whose header (colours, fonts, styles) the
// printed calculation documents are merged into. The shipped one is
// "Vorlagen/Standard Vorlage.rtf" in the data folder; the user may choose
// another in the report setting "Vorlage".

#include <string>

namespace settings {

// The shipped template (the file's spelling as found when the folder's
// letter case differs).
std::string ShippedReportTemplate();
// The template of the report setting "Vorlage", read now; the shipped one when
// nothing is set. Backslashes of a path written on Windows become "/".
std::string ReportTemplatePath();

}  // namespace settings
