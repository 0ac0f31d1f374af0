#include "dialogs/editor/editor_folders.h"

#include <string>

#include "platform/os/folders.h"

namespace wemo {

namespace {

std::filesystem::path Below(const std::filesystem::path& folder, std::string_view name) {
    const std::filesystem::path found = os::FindIgnoringCase(folder, std::string(name));
    return found.empty() ? folder / std::string(name) : found;
}

}  // namespace

std::filesystem::path TemplateFolder(std::string_view name) {
    const std::filesystem::path folder = Below(os::DataFolder(), "Vorlagen");
    return name.empty() ? folder : Below(folder, name);
}

std::filesystem::path BuildingBlockTemplatePath() {
    return Below(TemplateFolder(), "QX-Wemo Vorbelegung.qxx");
}

}  // namespace wemo
