/*
 * Passes the editor's settings to the host's settings object, fixing the section "Wemo" so that
 * callers give only a name and value.
 */
#include "dialogs/editor/wemo_settings.h"

#include "common/settings/reg_settings.h"

namespace wemo {

std::int32_t ReadSetting(const char* name, std::int32_t def) {
    // Preset, so def is returned even if ReadLong stores nothing.
    std::int32_t value = def;
    settings::theRegSettings().ReadLong("Wemo", name, &value, def);
    return value;
}

std::string WriteSetting(const char* name, std::int32_t value) {
    return settings::theRegSettings().WriteLong("Wemo", name, value);
}

std::string WriteTextSetting(const char* name, const std::string& value) {
    return settings::theRegSettings().WriteString("Wemo", name, value);
}

}  // namespace wemo
