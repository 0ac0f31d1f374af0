#pragma once
// Small string and object utilities of the module's dialogs.

#include <string>
#include <vector>

// The integer's digits in `radix` (2 to 36, lower-case letters), as the
// standard integer-to-text conversion gives them: a negative number carries a
// minus sign in radix 10 and is written as its 32-bit two's complement in
// every other radix. An invalid radix gives an empty text.
std::string IntToString(int value, int radix);

// Splits `text` at `delimiter` into `pieces` (emptied first). After each cut
// the rest of the text is trimmed of white space on both sides, so every piece
// after the first starts without blanks while blanks before a delimiter stay.
// An empty text gives no piece, a delimiter at the end no empty last piece, and
// two delimiters in a row an empty piece.
void SplitString(const std::string& text, char delimiter, std::vector<std::string>& pieces);

// True when the object's run-time class name is exactly `className` (base
// classes are not considered). False for a null object. Works for windows and
// grid cells, everything with GetRuntimeClassName().
template <class Object>
bool IsKindOfByName(const Object* object, const std::string& className) {
    return object && className == object->GetRuntimeClassName();
}
