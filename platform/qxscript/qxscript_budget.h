#pragma once
// A budget over every call of a script session, for one evaluation of a
// document: its scripts together may take so many steps and make so many
// bytes of text (joined, replaced, copied into variables or arguments). Once
// a call runs out of it, that call and every later one fail with the
// budget's error until the budget is started again.

#include <cstdint>

#include "platform/qxscript/qxscript.h"

void QXSCRIPT_StartDocumentBudget(QXSCRIPT_SESSION session, std::int64_t steps, std::int64_t textBytes);
// True when a call ran out of the document budget since it was started.
bool QXSCRIPT_DocumentBudgetExceeded(QXSCRIPT_SESSION session);
