/*
 * Passes the editor's settings through to the shared settings object, always under the section
 * "Wemo"; nothing is cached here.
 */
#include "common/calcdoc/editor/wemo_settings.h"

#include "common/settings/reg_settings.h"

namespace wemo {

std::int32_t ReadSetting(const char* name, std::int32_t def) {
    // Preset with the default, so a read that leaves it untouched still returns `def`.
    std::int32_t value = def;
    settings::theRegSettings().ReadLong("Wemo", name, &value, def);
    return value;
}

void WriteSetting(const char* name, std::int32_t value) {
    settings::theRegSettings().WriteLong("Wemo", name, value);
}

void WriteTextSetting(const char* name, const std::string& value) {
    settings::theRegSettings().WriteString("Wemo", name, value);
}

}  // namespace wemo
