#include "platform/os/office_profile.h"

#include <fstream>
#include <string_view>
#include <system_error>

namespace os {

namespace {

constexpr std::string_view kNoFirstStart =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" "
    "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
    "<item oor:path=\"/org.openoffice.Setup/Product\"><prop oor:name=\"ooSetupLastVersion\" "
    "oor:op=\"fuse\"><value>99.9</value></prop></item>\n"
    "<item oor:path=\"/org.openoffice.Setup/Office\"><prop oor:name=\"ooSetupInstCompleted\" "
    "oor:op=\"fuse\"><value>true</value></prop></item>\n"
    "</oor:items>\n";

}  // namespace

void PrepareOfficeProfile(const std::filesystem::path& profile) {
    std::error_code ec;
    std::filesystem::create_directories(profile / "user", ec);
    std::ofstream out(profile / "user" / "registrymodifications.xcu", std::ios::binary | std::ios::trunc);
    out << kNoFirstStart;
}

}  // namespace os
