#pragma once
// The editor's values in the host settings (section "Wemo" of the suite key),
// kept as text values in the C locale. A write returns the text that tells the user
// the value could not be stored (for a box without caption or sign), else an empty text.

#include <cstdint>
#include <string>

namespace wemo {

std::int32_t ReadSetting(const char* name, std::int32_t def);
std::string WriteSetting(const char* name, std::int32_t value);
std::string WriteTextSetting(const char* name, const std::string& value);

}  // namespace wemo
