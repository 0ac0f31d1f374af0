#pragma once
// Messages of the punching take-over: the model functions collect them in the
// order they arise, translated; the punching chapter shows each once. Texts
// are translated under the chapter's keys ("Vomo Eingabe", "morv_i_kelf",
// "CKelfDlgPurn") so that the chapter and the model speak with one voice.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "common/vardef/text_format.h"

namespace kelf::durchstanz {

using Meldungen = std::vector<std::string>;

// The German text translated and filled printf-style (%d, %s).
std::string Text(std::string_view deutsch, std::initializer_list<TextArg> args = {});

}  // namespace kelf::durchstanz
