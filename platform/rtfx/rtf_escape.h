#pragma once
// User text made safe to embed in the texts handed to the RTF writer.

#include <string>
#include <string_view>

namespace rtfx {

// "{", "}" and "\" stay characters, a line feed becomes a line break.
std::string Escape(std::string_view userText);

}  // namespace rtfx
