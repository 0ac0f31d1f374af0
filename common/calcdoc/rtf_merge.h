#pragma once
// Turns a calculation document into a body fragment of a report: every
// colour, font and style reference renumbered to the template's header
// tables (entries the template lacks get numbers it leaves free), the header
// cut at the generator group, error marks removed, hidden-text markers made
// hidden text, page-break markers page breaks, table rows kept together,
// the closing brace dropped.

#include <string>

#include "common/calcdoc/rtf_data.h"

// Merges the document in `data` (one block) with the template text and leaves
// the fragment as its single block. `headerTables`, when given, receives the
// template's colour, font and style tables with the entries the document
// added ("{\colortbl ...}{\fonttbl ...}{\stylesheet ...}"): the header that
// defines every number the fragment refers to.
void MergeRtfText(const std::string& templateText, CRtfData& data, std::string* headerTables = nullptr);
// The same with the template read from a file; false (and `data` unchanged)
// when the file cannot be read.
bool MergeRtfFile(const std::string& templatePath, CRtfData& data, std::string* headerTables = nullptr);
