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
// The host's default of the setting: "Standard Vorlage.rtf" in the common data
// folder (util::GetCommonDataDir).
std::string HostDefaultReportTemplate();
// The template of the report setting "Vorlage", read now. The shipped one when
// nothing is set, or when the setting holds the host's default and no file
// is there (the user never chose it). Backslashes of a path written on
// Windows become "/".
std::string ReportTemplatePath();

}  // namespace settings
