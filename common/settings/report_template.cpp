#include "common/settings/report_template.h"

#include <filesystem>

#include "common/settings/report_settings.h"
#include "foundation/util/file_util.h"
#include "foundation/util/program_folders.h"
#include "platform/os/folders.h"

namespace settings {

std::string ShippedReportTemplate() {
    const std::filesystem::path data = os::DataFolder();
    std::filesystem::path folder = os::FindIgnoringCase(data, "Vorlagen");
    if (folder.empty()) folder = data / "Vorlagen";
    const std::filesystem::path file = os::FindIgnoringCase(folder, "Standard Vorlage.rtf");
    return (file.empty() ? folder / "Standard Vorlage.rtf" : file).string();
}

std::string HostDefaultReportTemplate() {
    return util::GetCommonDataDir() + "/Standard Vorlage.rtf";
}

std::string ReportTemplatePath() {
    std::string value;
    if (!ReportSetting("gets/Vorlage", value) || value.empty()) return ShippedReportTemplate();
    const std::string path = util::ToNativePath(value);
    std::error_code ec;
    if (path == HostDefaultReportTemplate() && !std::filesystem::exists(path, ec))
        return ShippedReportTemplate();
    return path;
}

}  // namespace settings
