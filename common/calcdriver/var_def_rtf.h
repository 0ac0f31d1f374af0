#pragma once
// RTF output of a position's variable definitions (the preamble table).
//
// Print style (kVarDefRtfPrint) is the preamble printed in front of the
// report: variable, calculation and sum rows in a two-column value table
// (6.0 cm, 10.0 cm), taken-over values in a take-over table (10.0 cm, 6.0 cm),
// headings as chapter headings, free text as body text, pictures and sketches
// as pictures of their own; a page break at the end when the list asks for
// one. Calculation-document style (kVarDefRtfCalcDocument) gives every value
// row a table of its own with the value in colour 2 and the unit in colour 1,
// and leaves pictures out.
//
// Texts typed by users (descriptions, names, units, headings, free text) are
// written as text: braces and backslashes in them stay characters. Numbers
// are written with the row's decimals in the C locale.

#include <string>

class CVarDefList;
class SubData;

inline constexpr int kVarDefRtfPrint = 0;
inline constexpr int kVarDefRtfCalcDocument = 1;

// Puts the row format's control words in front of `text`: for the bits 1, 2,
// 4, 8, 16, 32 in this order "\b ", "\i ", "\ul ", "\qc ", "\qr ", "\qj " each
// in front of the text so far, then, for a height, "\fs<2*height> ".
std::string ApplyVarDefFormat(const std::string& text, int format, int textHeight);

// Writes the whole list as an RTF document to `path`; false (reason in
// `error`) when the writer failed. Picture bytes pass through a private
// temporary folder; nothing is written beside `path` but the document.
bool WriteVarDefRtf(const CVarDefList& list, const std::string& path, int style,
                    std::string* error = nullptr);

// Replaces the calculation document's text by the list in calculation-document
// style (pure blue becomes the document's dark blue 7/13/255), marks it not
// empty and asks its editor to take the text over. False when the text could
// not be made; the document is then unchanged.
bool AppendVarDefsToCalcDocument(const CVarDefList& list, SubData& document);
