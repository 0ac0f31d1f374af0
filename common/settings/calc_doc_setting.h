#pragma once
// The setting "bWemo" under the suite key (software\Vomo\Morv2005): chapter 0 shows the position's
// calculation document instead of its preamble table, the calculation evaluates that document and the
// report begins with it. `kelf edit --rechendokument an|aus` stores it as the text "1" or "0"; written
// by hand it may as well be a number value. Either is read whole: 0 is off, 1 is on, and anything else
// could be taken either way, so it is refused rather than read as one of them.

#include <string>

namespace settings {

inline constexpr const char* kCalcDocSetting = "bWemo";

// Why the stored setting cannot be used (German, naming the settings file, the key and the value, and
// what it holds); "" when it is 0 or 1, when there is none (off), or when this run set its own value
// (CRegSettings::SetRunLong), which is then the one read.
std::string CalcDocSettingError();

}  // namespace settings
