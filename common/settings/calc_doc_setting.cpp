#include "common/settings/calc_doc_setting.h"

#include <cstdint>

#include "common/settings/reg_settings.h"
#include "platform/registry/registry.h"

namespace settings {

std::string CalcDocSettingError() {
    if (theRegSettings().ReadRunLong("", kCalcDocSetting, nullptr)) return {};
    const std::string wo = std::string("Die Einstellung \"") + kCalcDocSetting + "\" (Schlüssel " +
                           kSuiteKey + ") in " + registry::HiveFile(registry::Hive::CurrentUser).string();
    const std::string erlaubt = "; erlaubt sind 0 (Rechendokument aus) und 1 (an)";
    std::string text;
    switch (registry::ReadText(kSuiteKey, kCalcDocSetting, text)) {
        case registry::Status::Ok:
            return text == "0" || text == "1" ? std::string() : wo + " ist \"" + text + "\"" + erlaubt;
        case registry::Status::NotFound:
            return {};
        case registry::Status::StorageError:
            return wo + " kann nicht gelesen werden: " + registry::LastError();
        case registry::Status::WrongKind:
            break;
    }
    std::int32_t zahl = 0;
    switch (registry::ReadNumber(kSuiteKey, kCalcDocSetting, zahl)) {
        case registry::Status::Ok:
            return zahl == 0 || zahl == 1 ? std::string()
                                          : wo + " ist die Zahl " + std::to_string(zahl) + erlaubt;
        case registry::Status::NotFound:
            return {};
        case registry::Status::StorageError:
            return wo + " kann nicht gelesen werden: " + registry::LastError() + erlaubt;
        case registry::Status::WrongKind:
            break;
    }
    return wo + " ist eine Liste" + erlaubt;
}

}  // namespace settings
