/*
 * Passes a macro file's text through the script editor and stores the result only if it differs.
 * EditMacroFile loads the text, hands it to the editor and sends a changed result to
 * ReplaceFileText. That function compares once more, this time with what is on disk, before it
 * writes through the side file.
 */
#include "common/calcdoc/macro_file.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/os/side_file.h"

namespace wemo {
namespace {

namespace fs = std::filesystem;

bool ReadWhole(const fs::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

}  // namespace

MacroWrite ReplaceFileText(const std::string& pathText, const std::string& text, std::string* error) {
    const fs::path path(pathText);
    // With the error_code overload a failed check does not throw; it counts as not existing, and
    // the write is tried.
    std::error_code ec;
    std::string old;
    const bool existed = fs::exists(path, ec);
    if (existed && ReadWhole(path, old) && old == text) return MacroWrite::Unchanged;

    os::SideFile datei(path);
    if (!datei.valid()) {
        if (error)
            *error = "the temporary file cannot be created beside " + path.string() + ": " + datei.error();
        return MacroWrite::Failed;
    }
    // Commit runs only after a successful Write, so a partly written text never replaces the file.
    if (!datei.Write(text) || !datei.Commit()) {
        if (error) *error = "the macro file cannot be written: " + path.string() + " (" + datei.error() + ")";
        return MacroWrite::Failed;
    }
    return MacroWrite::Written;
}

}  // namespace wemo

wemo::MacroWrite EditMacroFile(QXSCRIPT_SESSION session, const std::string& path, std::string* error,
                               const std::string& scriptError, int line, int col) {
    // Stays empty when the file cannot be opened.
    std::string text;
    std::ifstream in(path, std::ios::binary);
    if (in) text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const std::string edited = QXSCRIPT_EditMacro(session, text, scriptError, line, col);
    // A cancelled edit or an unchanged text never touches the file.
    if (edited == text && in) return wemo::MacroWrite::Unchanged;
    // Reached with a file that did not open: an empty result creates no empty file.
    if (edited == text && text.empty()) return wemo::MacroWrite::Unchanged;
    return wemo::ReplaceFileText(path, edited, error);
}
