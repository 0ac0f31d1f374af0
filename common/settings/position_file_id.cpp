#include "common/settings/position_file_id.h"

#include <unzip.h>

#include <array>
#include <charconv>
#include <fstream>
#include <memory>
#include <vector>

#include "common/settings/classic_programs.h"

namespace settings {

namespace {

// Up to `limit` bytes from the start of the file; false when it cannot be opened.
bool ReadHead(const std::string& path, std::size_t limit, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(limit, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(limit));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return true;
}

// The text up to the first NUL byte, as a C string would see it.
std::string_view AsCString(std::string_view bytes) {
    return bytes.substr(0, bytes.find('\0'));
}

std::string_view SafeSub(std::string_view text, std::size_t start, std::size_t count) {
    if (start >= text.size()) return {};
    return text.substr(start, count);
}

struct UnzCloser {
    void operator()(void* zf) const { unzClose(zf); }
};

}  // namespace

std::string GetHeaderAttr(std::string_view text, std::string_view attrName) {
    if (attrName.empty()) return {};
    const std::size_t at = text.find(attrName);
    if (at == std::string_view::npos) return {};
    const std::size_t start = at + attrName.size() + 2;
    if (start > text.size()) return {};
    const std::size_t end = text.find('"', start);
    if (end == std::string_view::npos) return {};
    return std::string(text.substr(start, end - start));
}

bool ReadPositionHeader(const std::string& path, std::string& progId, std::string& moduleName,
                        std::string* version) {
    std::string bytes;
    if (!ReadHead(path, kPositionHeaderBytes, bytes)) return false;
    // The last byte of the head is its terminator.
    if (bytes.size() == kPositionHeaderBytes) bytes.back() = '\0';
    const std::string_view text = AsCString(bytes);
    progId = GetHeaderAttr(text, "progname");
    moduleName = GetHeaderAttr(text, "modulename");
    if (version) {
        const std::size_t root = text.find("root");
        *version =
            root == std::string_view::npos ? std::string() : GetHeaderAttr(text.substr(root), "version");
    }
    return true;
}

std::string ReadClassicDesignation(const std::string& path) {
    std::string bytes;
    if (!ReadHead(path, kClassicHeaderBytes, bytes) || bytes.empty()) return {};
    std::string_view text = AsCString(bytes);
    text = text.substr(0, text.find('\n'));

    std::string designation;
    if (const std::size_t apostrophe = text.find('\''); apostrophe != std::string_view::npos) {
        designation = SafeSub(text, apostrophe + 1, 7);
    } else if (const std::size_t hyphen = text.find('-'); hyphen != std::string_view::npos) {
        const std::size_t start = hyphen >= 2 ? hyphen - 2 : 0;
        designation = SafeSub(text, start, 7);
    } else if (text.find(kNamedClassicHeader) != std::string_view::npos) {
        designation = kNamedClassicDesignation;
    }
    if (designation.size() >= 4) {
        const std::string_view last4 = std::string_view(designation).substr(designation.size() - 4);
        for (const CompositeCode& c : CompositeCodes())
            if (last4 == c.shortCode) {
                designation = std::string("QX-") + c.composite;
                break;
            }
    }
    return designation;
}

int ReadZipModuleType(const std::string& path) {
    std::unique_ptr<void, UnzCloser> zf(unzOpen64(path.c_str()));
    if (!zf) return 0;
    unz_global_info64 global{};
    if (unzGetGlobalInfo64(zf.get(), &global) != UNZ_OK) return 0;

    const std::string_view tag = kZipContainerTag;
    int rc = unzGoToFirstFile(zf.get());
    for (unsigned long walked = 0; rc == UNZ_OK && walked < kZipMaxEntries;
         ++walked, rc = unzGoToNextFile(zf.get())) {
        unz_file_info64 info{};
        std::array<char, 256> name{};
        if (unzGetCurrentFileInfo64(zf.get(), &info, name.data(), name.size() - 1, nullptr, 0, nullptr, 0) !=
            UNZ_OK)
            return 0;
        const std::string_view entryName(name.data(),
                                         std::min<std::size_t>(info.size_filename, name.size() - 1));
        if (info.size_filename < 10 || entryName.substr(0, tag.size()) != tag) continue;

        if (unzOpenCurrentFile(zf.get()) != UNZ_OK) return 0;
        std::vector<char> buffer(kZipDescriptionBytes);
        std::size_t got = 0;
        while (got < buffer.size()) {
            const int n =
                unzReadCurrentFile(zf.get(), buffer.data() + got, static_cast<unsigned>(buffer.size() - got));
            if (n < 0) {
                unzCloseCurrentFile(zf.get());
                return 0;
            }
            if (n == 0) break;
            got += static_cast<std::size_t>(n);
        }
        unzCloseCurrentFile(zf.get());  // a CRC error only means we stopped early
        if (got == 0) return 0;

        const std::string_view text(buffer.data(), got);
        const std::size_t at = text.find("ModuleType");
        if (at == std::string_view::npos) return 0;
        std::string_view number = SafeSub(text, at + 12, 3);
        while (!number.empty() && (number.front() == ' ' || number.front() == '\t')) number.remove_prefix(1);
        if (!number.empty() && number.front() == '+') number.remove_prefix(1);
        int type = 0;
        const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), type);
        return ec == std::errc() ? type : 0;
    }
    return 0;
}

}  // namespace settings
