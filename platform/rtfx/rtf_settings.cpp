// The report settings behind rtfx::Setting ("gets/Key", "sets/Key"): text
// values under one key of the user's settings store.

#include <string>
#include <string_view>

#include "platform/registry/registry.h"
#include "platform/rtfx/rtfx_status.h"

namespace rtfx {
namespace {

constexpr std::string_view kSettingsKey = "software\\Vomo\\RTFX\\Settings";

// Only s is folded to lower case, and only its ASCII letters, so head must be given in lower case:
// "GETS/Key" matches "gets/", but no query could match a head written "Gets/".
bool StartsWithNoCase(std::string_view s, std::string_view head) {
    if (s.size() < head.size()) return false;
    for (std::size_t i = 0; i < head.size(); ++i) {
        char c = s[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != head[i]) return false;
    }
    return true;
}

}  // namespace

// value is the input of a sets/ query and the output of a gets/ query. error is emptied on success
// and filled on the other returns.
Status QuerySetting(std::string_view query, std::string& value, std::string& error) {
    const bool get = StartsWithNoCase(query, "gets/");
    const bool set = StartsWithNoCase(query, "sets/");
    // Both prefixes are five characters long, so "gets/Font" leaves "Font". A query with neither
    // prefix keeps its whole text here and is turned away by the next test, as is a bare "gets/"
    // without a key.
    const std::string_view name = query.substr(get || set ? 5 : 0);
    if ((!get && !set) || name.empty()) {
        error = "unknown settings query \"" + std::string(query) + "\" (expected gets/Key or sets/Key)";
        return Status::BadArgument;
    }
    if (set) {
        if (registry::WriteText(kSettingsKey, name, value) != registry::Status::Ok) {
            error = "cannot store the report setting \"" + std::string(name) + "\": " + registry::LastError();
            return Status::WriteFailed;
        }
        error.clear();
        return Status::Ok;
    }
    switch (registry::ReadText(kSettingsKey, name, value)) {
        case registry::Status::Ok:
            error.clear();
            return Status::Ok;
        case registry::Status::NotFound:
            error = "report setting \"" + std::string(name) + "\" is not stored; the default stays";
            return Status::NotFound;
        // A value of another kind is reported like a missing one, so the caller needs a single
        // test to fall back on its default.
        case registry::Status::WrongKind:
            error = "report setting \"" + std::string(name) + "\" is not a text; the default stays";
            return Status::NotFound;
        case registry::Status::StorageError:
            break;
    }
    error = "cannot read the report settings: " + registry::LastError();
    return Status::ReadFailed;
}

}  // namespace rtfx
