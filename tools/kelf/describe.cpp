#include "tools/kelf/describe.h"

#include <utility>
#include <vector>

#include "platform/qxdom/qxdom.h"

namespace kelf {

int Describe(const std::string& path, std::ostream& out) {
    const QXDOM_HANDLE doc = QXDOM_OpenDoc(path);
    if (!doc) return 1;
    const QXDOM_HANDLE root = QXDOM_GetRootElement(doc);

    out << "Datei:    " << QXDOM_GetCompleteFileName(doc) << '\n';
    out << "Programm: " << QXDOM_GetString(root, "progname") << '\n';
    out << "Modul:    " << QXDOM_GetString(root, "modulename") << '\n';
    out << "Version:  " << QXDOM_GetString(root, "version") << '\n';

    // Children of the root by name, in order of first appearance, with counts.
    std::vector<std::pair<std::string, int>> parts;
    for (QXDOM_HANDLE c = QXDOM_FindFirstChild(root, ""); c; c = QXDOM_FindNextChild(c, "")) {
        const std::string name = QXDOM_GetElementName(c);
        auto it = parts.begin();
        while (it != parts.end() && it->first != name) ++it;
        if (it == parts.end())
            parts.emplace_back(name, 1);
        else
            ++it->second;
    }
    out << "Teile:   ";
    if (parts.empty()) out << " (keine)";
    for (const auto& [name, count] : parts) {
        out << ' ' << name;
        if (count > 1) out << " (" << count << ")";
    }
    out << '\n';
    QXDOM_CloseDoc(doc);
    return 0;
}

}  // namespace kelf
