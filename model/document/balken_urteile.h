#pragma once
// The verdicts of the beams' stored design pieces ("result" / "BalkenAusgabe"), as every command that
// gives the position's verdict reads them: a piece that keeps the fingerprint of another input than
// the results (a calculation since) is left out of the report and counts as not run; a piece whose
// design failed at some points (their count "Fehlgeschlagen<line>" beside it) is not fulfilled.

#include <string>
#include <vector>

#include "platform/qxdom/qxdom.h"

class CKelfData;

namespace kelf::doc {

// The beam lines whose stored piece was designed on the results of an earlier input.
std::vector<int> VeralteteBalken(const CKelfData& model, QXDOM_HANDLE doc);

// "Balkenbemessung Linie 5 (zu Ergebnissen einer früheren Eingabe bemessen; …)": a line of VeralteteBalken.
std::string VeralteterBalkenText(int linie);

// "Balkenbemessung Linie 5: an 3 Stellen fehlgeschlagen (n. b.), nicht erfüllt" for every current
// piece whose design failed somewhere; the lines in `veraltet` are not run and not named here.
std::vector<std::string> FehlgeschlageneBalken(const CKelfData& model, QXDOM_HANDLE doc,
                                               const std::vector<int>& veraltet);

}  // namespace kelf::doc
