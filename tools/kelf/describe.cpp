#include "tools/kelf/describe.h"

#include <iostream>
#include <unordered_map>
#include <utility>
#include <vector>

#include "dialogs/diagnosen_zeigen.h"
#include "model/document/platten_material.h"
#include "model/kelf_data.h"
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

    // Children of the root by name, in order of first appearance, with counts (found through an
    // index: a document of many names must not cost their square).
    std::vector<std::pair<std::string, int>> parts;
    std::unordered_map<std::string, std::size_t> index;
    for (QXDOM_HANDLE c = QXDOM_FindFirstChild(root, ""); c; c = QXDOM_FindNextChild(c, "")) {
        std::string name = QXDOM_GetElementName(c);
        const auto [it, neu] = index.try_emplace(name, parts.size());
        if (neu)
            parts.emplace_back(std::move(name), 1);
        else
            ++parts[it->second].second;
    }
    out << "Teile:   ";
    if (parts.empty()) out << " (keine)";
    for (const auto& [name, count] : parts) {
        out << ' ' << name;
        if (count > 1) out << " (" << count << ")";
    }
    out << '\n';
    // A position: the values outside their ranges, as the calculation would refuse them.
    std::vector<std::string> ungueltig;
    CKelfData model;
    model.m_melde = ZeigePositionsMeldung;
    model.ErgebnisfelderLesen = false;  // the input is checked, the result arrays are not needed
    const bool gelesen = model.ReadData(doc) != 0;
    if (gelesen) ungueltig = model.UngueltigeWerte;
    QXDOM_CloseDoc(doc);
    if (gelesen && !model.UnbekannteGueten.empty()) {
        std::cerr << "kelf describe: " << UnbekannteGuetenText(model.UnbekannteGueten) << '\n';
        return 1;
    }
    for (const std::string& u : ungueltig) out << "Ungültig: " << u << '\n';
    return ungueltig.empty() ? 0 : 3;
}

}  // namespace kelf
