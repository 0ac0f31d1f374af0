#pragma once
// The editor's values in the host settings (section "Wemo" of the suite key),
// kept as text values in the C locale.

#include <cstdint>
#include <string>

namespace wemo {

std::int32_t ReadSetting(const char* name, std::int32_t def);
void WriteSetting(const char* name, std::int32_t value);
void WriteTextSetting(const char* name, const std::string& value);

}  // namespace wemo
