#include "common/calcdoc/macro_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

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
    std::error_code ec;
    std::string old;
    const bool existed = fs::exists(path, ec);
    if (existed && ReadWhole(path, old) && old == text) return MacroWrite::Unchanged;

    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::random_device random;
    const fs::path temporary =
        folder / (std::string(".") + path.filename().string() + ".tmp" + std::to_string(random() % 1000000));
    // A new file keeps the mode of the one it replaces (or the usual mode).
    mode_t mode = 0644;
    struct stat st {};
    if (existed && ::stat(pathText.c_str(), &st) == 0) mode = st.st_mode & 07777;
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    const auto fail = [&](const std::string& why) {
        if (error) *error = why;
        fs::remove(temporary, ec);
        return MacroWrite::Failed;
    };
    if (fd < 0) return fail("the temporary file cannot be created in " + folder.string());
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) {
            ::close(fd);
            return fail("the macro file cannot be written: " + temporary.string());
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0)
        return fail("the macro file cannot be written: " + temporary.string());
    fs::rename(temporary, path, ec);
    if (ec) return fail("the macro file cannot be replaced: " + ec.message());
    return MacroWrite::Written;
}

}  // namespace wemo

wemo::MacroWrite EditMacroFile(QXSCRIPT_SESSION session, const std::string& path, std::string* error,
                               const std::string& scriptError, int line, int col) {
    std::string text;
    std::ifstream in(path, std::ios::binary);
    if (in) text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const std::string edited = QXSCRIPT_EditMacro(session, text, scriptError, line, col);
    // A cancelled edit or an unchanged text never touches the file.
    if (edited == text && in) return wemo::MacroWrite::Unchanged;
    if (edited == text && text.empty()) return wemo::MacroWrite::Unchanged;
    return wemo::ReplaceFileText(path, edited, error);
}
