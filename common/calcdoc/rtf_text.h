#pragma once
// Plain text operations on the document's RTF (8-bit, code page 1252 as
// stored; never converted here).

#include <string>
#include <vector>

#include "common/calcdoc/rtf_data.h"

// Block 0 up to its first zero within the block's size (the whole block when
// it has none); empty when there is no block.
std::string RtfBlockText(const CRtfData& data);
// Empties the container and stores `text` as its single block with exactly
// one terminating zero.
void SetRtfBlockText(CRtfData& data, const std::string& text);

// Replaces every occurrence of `from` (not empty) by `to`.
void RtfReplaceAll(std::string& text, const std::string& from, const std::string& to);

// The plain text of an RTF piece: control words and bracket parts ("[...]")
// dropped, each "\cell " leaves one blank, "/*" and "*/" removed with the text
// between kept, "\'hh" read as the byte it names. With `switches` (the Symbol
// switch list of the document, see formula_engine.h) plain letters set in the
// Symbol font are read by their Greek names; `start` is the piece's position
// in the document.
std::string StripRtf(const std::string& text, int start = 0, const std::vector<int>* switches = nullptr);
