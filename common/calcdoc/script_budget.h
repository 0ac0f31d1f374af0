#pragma once
// The scripts of a calculation document: whether they are loaded, and their
// budget per evaluation.
//
// Scripts run only while the calculation document is switched on ("bWemo"):
// reading a position with the document switched off loads none, and its
// events do not run. The editor switches them on for its document.
//
// Every evaluation (reading, recalculating, printing or writing the
// document) gives all its scripts together kScriptSteps steps and
// kScriptText bytes of text: a document of formula lines that each loop to
// their call's own budget would otherwise keep a command busy for minutes,
// and a text that doubles forty times would take the machine's memory.
// Running out is a warning for the user; the formula lines that needed the
// scripts are marked as errors.

#include <cstdint>

#include "common/position/positions_meldung.h"
#include "platform/qxscript/qxscript.h"

namespace calcdoc {

inline constexpr std::int64_t kScriptSteps = 20'000'000;
inline constexpr std::int64_t kScriptText = std::int64_t{256} << 20;

// True while the calculation document is switched on in the settings.
bool ScriptsSwitchedOn();
// Whether the session's macros were loaded (set by SubData::LoadMacros, forgotten with the session).
bool MacrosLoaded(QXSCRIPT_SESSION session);
void SetMacrosLoaded(QXSCRIPT_SESSION session, bool loaded);

// Starts the budget for one evaluation.
void StartScriptBudget(QXSCRIPT_SESSION session);
// When the evaluation's scripts ran out of the budget: hands the warning for the user to `melde`
// and gives true.
bool ReportScriptBudget(QXSCRIPT_SESSION session, const MeldungsSenke& melde);

}  // namespace calcdoc
