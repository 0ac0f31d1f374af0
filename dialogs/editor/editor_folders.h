#pragma once
// The editor's folders below the shared data folder: "Vorlagen" and its
// subfolders ("Anwendervorlagen", "QX-Wemo Bibliotheken", …), each part found
// ignoring letter case, and named as written when it does not exist.

#include <filesystem>
#include <string_view>

namespace wemo {

// "Vorlagen/<name>" of the data folder; "Vorlagen" itself for an empty name.
std::filesystem::path TemplateFolder(std::string_view name = {});
// The position that building blocks are made from.
std::filesystem::path BuildingBlockTemplatePath();

}  // namespace wemo
