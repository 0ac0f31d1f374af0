#pragma once
// The load-transfer hint: a position whose combinations cannot be traced back
// to titled actions publishes no support reactions for other positions, and
// the engineer is told so. Every write of the position (a save, a
// calculation, and the dialog's own writes on a change of chapter) publishes
// the exports, and several models write the same position in one
// calculation (the dialog's and the calculation's own), so the hint belongs
// to the position's file and the state of its actions: it is told once per
// state, and not at all while a change of chapter writes (the engineer did
// not ask for anything then; the hint waits for the next save or
// calculation).

#include <string>

#include "platform/qxdom/qxdom.h"

namespace kelf::doc {

// True when the hint is to be told: the position of `doc` was not told it for `zustand` last (it
// counts as told from now on). The writer hands the hint to the position's sink; the host shows it.
bool LastweiterleitungHinweisFaellig(QXDOM_HANDLE doc, const std::string& zustand);
// The actions are in order again: a later fault is told anew.
void LastweiterleitungInOrdnung(QXDOM_HANDLE doc);

// While one lives (on any thread), writes tell no load-transfer hint and remember none.
class OhneLastweiterleitungHinweis {
public:
    OhneLastweiterleitungHinweis();
    ~OhneLastweiterleitungHinweis();
    OhneLastweiterleitungHinweis(const OhneLastweiterleitungHinweis&) = delete;
    OhneLastweiterleitungHinweis& operator=(const OhneLastweiterleitungHinweis&) = delete;
};

}  // namespace kelf::doc
