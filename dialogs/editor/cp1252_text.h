#pragma once
// Text at the editor's UI boundary: the UI speaks UTF-8, the rich-text model
// keeps code-page-1252 bytes.

#include <string>

namespace wemo {

// UTF-8 as code-page-1252 bytes ("?" for what the code page lacks).
std::string Utf8ToCp1252(const std::string& utf8);
// Code-page-1252 bytes as UTF-8 (the five bytes the code page leaves undefined
// as the C1 controls of the same value).
std::string Cp1252ToUtf8(const std::string& bytes);
// The character a byte of the Symbol font stands for, as UTF-8.
std::string SymbolToUtf8(unsigned char byte);

}  // namespace wemo
