#include "common/settings/report_settings.h"

#include <map>

namespace settings {
namespace {

std::string LowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return out;
}

bool MemoryStore(std::string_view query, std::string& value) {
    static std::map<std::string, std::string> stored;
    if (query.substr(0, 5) == "gets/") {
        const auto it = stored.find(LowerAscii(query.substr(5)));
        if (it == stored.end()) return false;
        value = it->second;
        return true;
    }
    if (query.substr(0, 5) == "sets/") {
        stored[LowerAscii(query.substr(5))] = value;
        return true;
    }
    return false;
}

ReportSettingStore& CurrentStore() {
    static ReportSettingStore store;
    return store;
}

}  // namespace

void SetReportSettingStore(ReportSettingStore store) {
    CurrentStore() = std::move(store);
}

bool ReportSetting(std::string_view query, std::string& value) {
    const ReportSettingStore& store = CurrentStore();
    return store ? store(query, value) : MemoryStore(query, value);
}

}  // namespace settings
