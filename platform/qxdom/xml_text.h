#pragma once
// Texts of attribute values in the file form: well-formed XML 1.0 for every text, and back.
//
// XML 1.0 allows neither control characters other than tab, line feed and carriage return (not
// even as character references) nor bytes that are no UTF-8. Such bytes, read from older
// documents or set by callers, are written as characters of the private-use block
// U+E001 … U+E0FF (byte b as U+E000 + b); a text character of that block itself is written with
// U+E000 in front. Reading undoes both, so every text comes back byte for byte. Tab, line feed
// and carriage return are written as character references, so that attribute-value
// normalisation keeps them.

#include <string>
#include <string_view>

namespace qxdom {

// Appends `text` escaped for an attribute value in double quotes.
void AppendAttributeText(std::string& out, std::string_view text);

// True when `text` is UTF-8 of characters XML 1.0 allows (names of elements and attributes).
bool IsXmlUtf8(std::string_view text);

// The text of an attribute value as the parser delivered it, with the private-use escapes undone.
std::string DecodeAttributeText(std::string_view value);

}  // namespace qxdom
