#include "common/settings/report_template.h"

#include <filesystem>

#include "common/settings/report_settings.h"
#include "foundation/util/file_util.h"
#include "platform/os/folders.h"

namespace settings {

std::string ShippedReportTemplate() {
    const std::filesystem::path data = os::DataFolder();
    std::filesystem::path folder = os::FindIgnoringCase(data, "Vorlagen");
    if (folder.empty()) folder = data / "Vorlagen";
    const std::filesystem::path file = os::FindIgnoringCase(folder, "Standard Vorlage.rtf");
    return (file.empty() ? folder / "Standard Vorlage.rtf" : file).string();
}

std::string ReportTemplatePath() {
    std::string value = ShippedReportTemplate();
    if (ReportSetting("gets/Vorlage", value) && !value.empty()) return util::ToNativePath(value);
    return ShippedReportTemplate();
}

}  // namespace settings
