#pragma once
// Whether the results stored in a position belong to the input it holds now.
//
// A calculation stores the input fingerprint beside its results, so any later
// change of the input (an edit, a combination table laid out anew) shows as a
// different fingerprint. Every reader that shows results (the report, the
// drawings, the punching check, the input dialog) asks here, so that results
// never outlive the input they came from.

#include <cstdint>
#include <vector>

#include "platform/qxdom/qxdom.h"

class CKelfData;

namespace kelf::doc {

// False when the results read from `doc` were made for other load-case or combination counts,
// or the stored fingerprint was cleared or differs from the input's. A document that carries no
// fingerprint at all (calculated before they were stored) cannot tell and counts as current.
// False too when the model has no results.
bool ErgebnisseZurEingabe(const CKelfData& model, QXDOM_HANDLE doc);

// The model's results when they belong to the input of `doc`; otherwise they are deleted and
// true is returned (the caller says so).
bool VerwirfVeralteteErgebnisse(CKelfData& model, QXDOM_HANDLE doc);

// The input fingerprint the stored results were calculated for; empty when the document carries
// none. What is made from the results later (a beam's report piece) keeps a copy, so that it
// can tell whether it still belongs to the results there are.
std::vector<std::uint8_t> ErgebnisFingerabdruck(QXDOM_HANDLE doc);

// Why: "Die Eingabe wurde nach der Berechnung geändert: …" (untranslated).
inline constexpr const char* kVeralteteErgebnisse =
    "Die Eingabe wurde nach der Berechnung geändert: die gespeicherten Ergebnisse gehören nicht zu ihr.";

}  // namespace kelf::doc
