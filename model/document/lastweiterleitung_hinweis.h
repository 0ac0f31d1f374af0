#pragma once
// The load-transfer hint: a position whose combinations cannot be traced back
// to titled actions publishes no support reactions for other positions, and
// the engineer is told so. Every write of the position (a save, a
// calculation, and the dialog's own writes on a change of chapter) publishes
// the exports, and several models write the same position in one
// calculation (the dialog's and the calculation's own), so the hint belongs
// to the position's file and the state of its actions: it is shown once per
// state, and not at all while a change of chapter writes (the engineer did
// not ask for anything then; the hint waits for the next save or
// calculation).

#include <string>
#include <string_view>

#include "platform/qxdom/qxdom.h"

namespace kelf::doc {

// Shows `text` unless the position of `doc` showed it for `zustand` last.
void LastweiterleitungHinweis(QXDOM_HANDLE doc, const std::string& zustand, std::string_view text);
// The actions are in order again: a later fault is told anew.
void LastweiterleitungInOrdnung(QXDOM_HANDLE doc);

// While one lives (on any thread), writes show no load-transfer hint and remember none.
class OhneLastweiterleitungHinweis {
public:
    OhneLastweiterleitungHinweis();
    ~OhneLastweiterleitungHinweis();
    OhneLastweiterleitungHinweis(const OhneLastweiterleitungHinweis&) = delete;
    OhneLastweiterleitungHinweis& operator=(const OhneLastweiterleitungHinweis&) = delete;
};

}  // namespace kelf::doc
