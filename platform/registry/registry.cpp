/*
 * Keeps settings as a tree of keys with typed values, one XML file per hive, reached by
 * backslash-separated paths. Readers go through Read, which loads and parses the file and hands
 * the key it finds to a small lambda. Writers go through Modify, which locks, loads, changes and
 * saves the whole document. Readers take no file lock, because a save swaps in a finished file by
 * rename. The file text is cached between calls, the parsed tree is not. Failures come back as
 * Status, with a message kept per thread for LastError.
 */
#include "platform/registry/registry.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <pugixml.hpp>
#include <sstream>

#include "platform/os/unique_fd.h"

namespace registry {
namespace {

namespace fs = std::filesystem;

// Read and Modify clear this at the start. It is filled for storage errors; NotFound and WrongKind
// leave it empty.
thread_local std::string t_lastError;

// File form: <registry><key name="software"><key name="Vomo"><text name="a" value="x"/>
// <number name="n" value="5"/><list name="l"><item value="x"/></list></key></key></registry>
constexpr const char* kRootName = "registry";

// Folds ASCII letters alone, whatever the locale. The bytes of UTF-8 umlauts pass unchanged, so
// "Ä" and "ä" are different names.
char Fold(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Fold(x) == Fold(y); });
}

// Empty parts are dropped, so "\a\\b\" gives a and b. An empty path gives no parts, which the
// callers take as the hive's top. The views point into the caller's text and are valid as long as
// that is.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        const auto cut = path.find('\\');
        const auto part = path.substr(0, cut);
        if (!part.empty()) parts.push_back(part);
        if (cut == std::string_view::npos) break;
        path.remove_prefix(cut + 1);
    }
    return parts;
}

// Values and sub-keys are siblings in the file; this test keeps them apart, so a key and a value
// may share a name.
bool IsValueNode(const pugi::xml_node& n) {
    const std::string_view t = n.name();
    return t == "text" || t == "number" || t == "list";
}

// Returns the first match in file order, or a null node. pugixml lets a null node be queried like
// an empty one, which callers rely on.
pugi::xml_node FindChildKey(const pugi::xml_node& parent, std::string_view name) {
    for (auto k : parent.children("key"))
        if (SameName(k.attribute("name").value(), name)) return k;
    return {};
}

pugi::xml_node FindKey(const pugi::xml_document& doc, std::string_view path) {
    pugi::xml_node node = doc.child(kRootName);
    for (auto part : SplitPath(path)) {
        if (!node) break;
        node = FindChildKey(node, part);
    }
    return node;
}

// The kind plays no part in the lookup, which is how readers can tell WrongKind from NotFound.
pugi::xml_node FindValue(const pugi::xml_node& key, std::string_view name) {
    for (auto v : key.children())
        if (IsValueNode(v) && SameName(v.attribute("name").value(), name)) return v;
    return {};
}

// Reads errno, so call it before any clean-up that could change it, as SaveHive does ahead of
// unlink.
std::string Errno(const std::string& what, const fs::path& p) {
    return what + " \"" + p.string() + "\": " + std::strerror(errno);
}

enum class LoadResult { Ok, Missing, Error };

// A file's identity and state as stat gives them: equal, the file holds the text read before.
struct Stand {
    dev_t dev = 0;
    ino_t ino = 0;
    // An editor that writes in place keeps the inode, so size and time are compared too.
    off_t size = 0;
    timespec mtime{};
    bool operator==(const Stand& o) const {
        return dev == o.dev && ino == o.ino && size == o.size && mtime.tv_sec == o.mtime.tv_sec &&
               mtime.tv_nsec == o.mtime.tv_nsec;
    }
};

// Values are read one at a time and some readers ask per node of a slab (a material's angle unit), so
// the text of a settings file is kept while the file is unchanged. A save replaces the file by a new
// one (a new inode), so it is read anew after every write, ours or another process's.
std::mutex g_textMutex;
// Keyed by path, because ConfigFolder follows the environment at each call and the path can
// change. The raw text is kept, not a tree, as each caller needs a document of its own and Modify
// edits it.
std::map<std::string, std::pair<Stand, std::string>> g_texte;

// Tells a missing file, which Modify may create, from one that is there but unusable, which it
// must leave alone. An empty file has no root element and counts as damaged, not missing.
LoadResult LoadHive(Hive hive, pugi::xml_document& doc) {
    const fs::path file = HiveFile(hive);
    struct stat st {};
    // stat has to run before the read. If a save lands in between, the new text is stored under
    // the old stand, and the next call sees a different stand and reads again. The other way
    // round, old text could stay cached under the new stand.
    const bool bekannt = ::stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    const Stand stand{st.st_dev, st.st_ino, st.st_size, st.st_mtim};
    std::string text;
    bool gelesen = false;
    if (bekannt) {
        const std::lock_guard lock(g_textMutex);
        if (const auto it = g_texte.find(file.string()); it != g_texte.end() && it->second.first == stand) {
            text = it->second.second;
            gelesen = true;
        }
    }
    if (!gelesen) {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            std::error_code ec;
            if (!fs::exists(file, ec)) return LoadResult::Missing;
            t_lastError = Errno("Die Einstellungsdatei kann nicht gelesen werden:", file);
            return LoadResult::Error;
        }
        std::stringstream ss;
        ss << in.rdbuf();
        text = ss.str();
        if (bekannt) {
            const std::lock_guard lock(g_textMutex);
            g_texte[file.string()] = {stand, text};
        }
    }
    // load_buffer parses a copy of its own, so doc stays valid after the local text is gone.
    const auto parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed || !doc.child(kRootName)) {
        t_lastError =
            "Die Einstellungsdatei \"" + file.string() + "\" ist beschädigt: " + parsed.description();
        return LoadResult::Error;
    }
    return LoadResult::Ok;
}

struct StringWriter : pugi::xml_writer {
    std::string text;
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
};

// Writes a complete new file beside the old one and renames it over, so a reader sees the old or
// the new text whole. Modify's lock must be held, or a parallel writer's change could be lost.
bool SaveHive(Hive hive, const pugi::xml_document& doc) {
    const fs::path file = HiveFile(hive);
    StringWriter w;
    doc.save(w, "  ", pugi::format_default, pugi::encoding_utf8);
    // Same folder, because rename cannot cross file systems. mkostemp fills in the X's, so tmpl
    // afterwards holds the real name for rename and unlink.
    std::string tmpl = file.string() + ".tmp-XXXXXX";
    os::UniqueFd fd(::mkostemp(tmpl.data(), O_CLOEXEC));
    if (fd.get() < 0) {
        t_lastError = Errno("Die Einstellungsdatei kann nicht geschrieben werden:", file);
        return false;
    }
    std::size_t done = 0;
    while (done < w.text.size()) {
        const ssize_t n = ::write(fd.get(), w.text.data() + done, w.text.size() - done);
        // write may be interrupted or take just part of the data; "done" marks where to go on.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            t_lastError = Errno("Die Einstellungsdatei kann nicht geschrieben werden:", file);
            ::unlink(tmpl.c_str());
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    // fsync comes first, so that after a crash the name does not lead to a file whose data never
    // reached the disk.
    if (::fsync(fd.get()) != 0 || ::rename(tmpl.c_str(), file.c_str()) != 0) {
        t_lastError = Errno("Die Einstellungsdatei kann nicht geschrieben werden:", file);
        ::unlink(tmpl.c_str());
        return false;
    }
    return true;
}

// Read-modify-write of a hive under an exclusive lock, so that two processes
// writing at once both keep their values.
template <class F>
Status Modify(Hive hive, F&& change) {
    try {
        t_lastError.clear();
        const fs::path folder = ConfigFolder();
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (ec) {
            t_lastError = "Der Einstellungsordner \"" + folder.string() +
                          "\" kann nicht angelegt werden: " + ec.message();
            return Status::StorageError;
        }
        // The lock sits on a file of its own, because a save replaces the hive file and a lock on
        // that would stay with the old inode. Both hives share this lock.
        const fs::path lockPath = folder / "registry.lock";
        os::UniqueFd lock(::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (lock.get() < 0) {
            t_lastError = Errno("Die Sperrdatei kann nicht angelegt werden:", lockPath);
            return Status::StorageError;
        }
        // Each call opens the lock file anew, so flock also holds off other threads of this
        // process. For the same reason "change" must not call Modify again: it would wait for
        // itself.
        while (::flock(lock.get(), LOCK_EX) != 0) {
            if (errno != EINTR) {
                t_lastError = Errno("Die Sperrdatei kann nicht gesperrt werden:", lockPath);
                return Status::StorageError;
            }
        }
        pugi::xml_document doc;
        switch (LoadHive(hive, doc)) {
            case LoadResult::Error:
                return Status::StorageError;  // never overwrite a file we cannot read
            case LoadResult::Missing:
                // EnsureKey starts from this root node, so it must exist before "change" runs.
                doc.append_child(kRootName);
                break;
            case LoadResult::Ok:
                break;
        }
        const Status st = change(doc);
        // After any result but Ok the edited document is dropped and the file stays as it was.
        if (st != Status::Ok) return st;
        return SaveHive(hive, doc) ? Status::Ok : Status::StorageError;
    } catch (...) {
        t_lastError = "unerwarteter Fehler";
        return Status::StorageError;
    }
}

// Runs `read` on the key's node when the hive and key exist.
template <class F>
Status Read(std::string_view keyPath, Hive hive, F&& read) {
    try {
        t_lastError.clear();
        pugi::xml_document doc;
        switch (LoadHive(hive, doc)) {
            case LoadResult::Error:
                return Status::StorageError;
            case LoadResult::Missing:
                return Status::NotFound;
            case LoadResult::Ok:
                break;
        }
        const pugi::xml_node key = FindKey(doc, keyPath);
        if (!key) return Status::NotFound;
        return read(key);
    } catch (...) {
        t_lastError = "unerwarteter Fehler";
        return Status::StorageError;
    }
}

// Walks like FindKey but creates the missing steps, spelled as given; existing keys are matched
// without regard to case and keep their spelling.
pugi::xml_node EnsureKey(pugi::xml_document& doc, std::string_view path) {
    pugi::xml_node node = doc.child(kRootName);
    for (auto part : SplitPath(path)) {
        pugi::xml_node next = FindChildKey(node, part);
        if (!next) {
            next = node.append_child("key");
            next.append_attribute("name").set_value(std::string(part).c_str());
        }
        node = next;
    }
    return node;
}

// The set_value calls take C strings, which end at the first NUL, so "ab", NUL, "cd" is stored as
// "ab". The copy also supplies the terminator a string_view may lack.
std::string NoNul(std::string_view s) {
    const auto nul = s.find('\0');
    return std::string(nul == std::string_view::npos ? s : s.substr(0, nul));
}

// Replaces the value `name` of the key by a fresh node of `kind`, in the old
// value's place when there was one.
pugi::xml_node PutValue(pugi::xml_document& doc, std::string_view keyPath, std::string_view name,
                        const char* kind) {
    pugi::xml_node key = EnsureKey(doc, keyPath);
    pugi::xml_node old = FindValue(key, name);
    // The order matters: the old node marks the place and supplies the name's spelling, and
    // remove_child destroys it. The fresh node takes over no value or items from the old kind.
    pugi::xml_node v = old ? key.insert_child_before(kind, old) : key.append_child(kind);
    v.append_attribute("name").set_value(old ? old.attribute("name").value() : NoNul(name).c_str());
    if (old) key.remove_child(old);
    return v;
}

}  // namespace

// The first variable that is set and not empty wins. KELF_CONFIG_HOME is the folder itself, while
// the other two get "vomo" below them. With none set, the path is relative to the current
// directory.
fs::path ConfigFolder() {
    if (const char* home = std::getenv("KELF_CONFIG_HOME"); home && *home) return fs::path(home);
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) return fs::path(xdg) / "vomo";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".config" / "vomo";
    return fs::path(".config") / "vomo";
}

fs::path HiveFile(Hive hive) {
    return ConfigFolder() / (hive == Hive::CurrentUser ? "registry-user.xml" : "registry-machine.xml");
}

// False also stands for a file that could not be read; LastError is then not empty.
bool KeyExists(std::string_view keyPath, Hive hive) {
    return Read(keyPath, hive, [](const pugi::xml_node&) { return Status::Ok; }) == Status::Ok;
}

// An existing key is Ok too, and the file is saved again.
Status CreateKey(std::string_view keyPath, Hive hive) {
    return Modify(hive, [&](pugi::xml_document& doc) {
        EnsureKey(doc, keyPath);
        return Status::Ok;
    });
}

Status DeleteKey(std::string_view keyPath, Hive hive) {
    if (SplitPath(keyPath).empty()) return Status::NotFound;  // the hive's top stays
    return Modify(hive, [&](pugi::xml_document& doc) {
        pugi::xml_node key = FindKey(doc, keyPath);
        if (!key) return Status::NotFound;
        // Takes the key's values and sub-keys along.
        key.parent().remove_child(key);
        return Status::Ok;
    });
}

// Lists direct children in file order, spelled as stored. A missing key and a storage error both
// give an empty list.
std::vector<std::string> SubKeyNames(std::string_view keyPath, Hive hive) {
    std::vector<std::string> names;
    Read(keyPath, hive, [&](const pugi::xml_node& key) {
        for (auto k : key.children("key")) names.emplace_back(k.attribute("name").value());
        return Status::Ok;
    });
    return names;
}

std::vector<std::string> ValueNames(std::string_view keyPath, Hive hive) {
    std::vector<std::string> names;
    Read(keyPath, hive, [&](const pugi::xml_node& key) {
        for (auto v : key.children())
            if (IsValueNode(v)) names.emplace_back(v.attribute("name").value());
        return Status::Ok;
    });
    return names;
}

ValueKind GetValueKind(std::string_view keyPath, std::string_view name, Hive hive) {
    ValueKind kind = ValueKind::None;
    Read(keyPath, hive, [&](const pugi::xml_node& key) {
        const pugi::xml_node v = FindValue(key, name);
        const std::string_view t = v.name();
        kind = t == "text"     ? ValueKind::Text
               : t == "number" ? ValueKind::Number
               : t == "list"   ? ValueKind::TextList
                               : ValueKind::None;
        return Status::Ok;
    });
    return kind;
}

Status ReadText(std::string_view keyPath, std::string_view name, std::string& out, Hive hive) {
    return Read(keyPath, hive, [&](const pugi::xml_node& key) {
        const pugi::xml_node v = FindValue(key, name);
        if (!v) return Status::NotFound;
        if (std::string_view(v.name()) != "text") return Status::WrongKind;
        out = v.attribute("value").value();
        return Status::Ok;
    });
}

Status ReadNumber(std::string_view keyPath, std::string_view name, std::int32_t& out, Hive hive) {
    return Read(keyPath, hive, [&](const pugi::xml_node& key) {
        const pugi::xml_node v = FindValue(key, name);
        if (!v) return Status::NotFound;
        if (std::string_view(v.name()) != "number") return Status::WrongKind;
        const std::string_view text = v.attribute("value").value();
        std::int32_t n = 0;
        const auto r = std::from_chars(text.data(), text.data() + text.size(), n);
        // The whole text must be a number in 32-bit range: "5x" and "2147483648" count as damaged,
        // and out stays as it was.
        if (r.ec != std::errc() || r.ptr != text.data() + text.size()) {
            t_lastError = "Der Zahlenwert \"" + std::string(name) + "\" ist beschädigt";
            return Status::StorageError;
        }
        out = n;
        return Status::Ok;
    });
}

Status ReadTextList(std::string_view keyPath, std::string_view name, std::vector<std::string>& out,
                    Hive hive) {
    return Read(keyPath, hive, [&](const pugi::xml_node& key) {
        const pugi::xml_node v = FindValue(key, name);
        if (!v) return Status::NotFound;
        if (std::string_view(v.name()) != "list") return Status::WrongKind;
        std::vector<std::string> items;
        for (auto item : v.children("item")) items.emplace_back(item.attribute("value").value());
        out = std::move(items);
        return Status::Ok;
    });
}

// out starts as def and ReadText changes it on Ok alone, so a missing value, a wrong kind and an
// unreadable file give def. GetNumber and GetTextList work the same way.
std::string GetText(std::string_view keyPath, std::string_view name, std::string_view def, Hive hive) {
    std::string out(def);
    ReadText(keyPath, name, out, hive);
    return out;
}

std::int32_t GetNumber(std::string_view keyPath, std::string_view name, std::int32_t def, Hive hive) {
    std::int32_t out = def;
    ReadNumber(keyPath, name, out, hive);
    return out;
}

std::vector<std::string> GetTextList(std::string_view keyPath, std::string_view name,
                                     const std::vector<std::string>& def, Hive hive) {
    std::vector<std::string> out = def;
    ReadTextList(keyPath, name, out, hive);
    return out;
}

Status WriteText(std::string_view keyPath, std::string_view name, std::string_view value, Hive hive) {
    return Modify(hive, [&](pugi::xml_document& doc) {
        PutValue(doc, keyPath, name, "text").append_attribute("value").set_value(NoNul(value).c_str());
        return Status::Ok;
    });
}

Status WriteNumber(std::string_view keyPath, std::string_view name, std::int32_t value, Hive hive) {
    return Modify(hive, [&](pugi::xml_document& doc) {
        // The longest value, -2147483648, has 11 characters.
        char buf[16];
        const auto r = std::to_chars(buf, buf + sizeof buf, value);
        PutValue(doc, keyPath, name, "number")
            .append_attribute("value")
            .set_value(std::string(buf, r.ptr).c_str());
        return Status::Ok;
    });
}

Status WriteTextList(std::string_view keyPath, std::string_view name, const std::vector<std::string>& value,
                     Hive hive) {
    return Modify(hive, [&](pugi::xml_document& doc) {
        pugi::xml_node v = PutValue(doc, keyPath, name, "list");
        for (const auto& item : value)
            v.append_child("item").append_attribute("value").set_value(NoNul(item).c_str());
        return Status::Ok;
    });
}

Status DeleteValue(std::string_view keyPath, std::string_view name, Hive hive) {
    // Missing is Ok, and a missing hive file is not created for nothing.
    if (GetValueKind(keyPath, name, hive) == ValueKind::None) return Status::Ok;
    // Looks the value up again under the lock, since another process may have removed it after the
    // check above.
    return Modify(hive, [&](pugi::xml_document& doc) {
        pugi::xml_node key = FindKey(doc, keyPath);
        if (key)
            if (pugi::xml_node v = FindValue(key, name)) key.remove_child(v);
        return Status::Ok;
    });
}

// Ask on the thread that made the failing call, before its next registry call clears the text.
std::string LastError() {
    return t_lastError;
}

}  // namespace registry
