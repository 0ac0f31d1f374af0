#pragma once
// Writes a RichDocument as RTF in the one form the formula engine and the
// merge of the calculation document rely on:
//   "{\rtf1\ansi\ansicpg1252\deffN" font table, CRLF, colour table, CRLF,
//   style sheet (when there is one), the generator group, "\viewkind4\uc1";
//   every paragraph format as "\pard" and its words, only where it changes;
//   every character-format change as explicit switches ("\cfN", "\ulwave",
//   "\ulnone", "\b", "\fN", "\fsN", ...), never as a group, so formula text
//   runs exactly to the next "\cf";
//   "\par" followed by CRLF, "\cell", "\row" and CRLF; text by the rules of
//   platform/rtfx/rtf_escape.h (bytes beyond ASCII as "\'xx", a control word's
//   delimiting blank only where text follows); objects as their groups.
// Reading what it wrote and writing again gives the same bytes.

#include <string>

#include "platform/richtext/rich_document.h"

namespace richtext {

inline constexpr const char* kGenerator = "Kelf Richtext 1.0";

std::string WriteRtf(const RichDocument& doc);

}  // namespace richtext
