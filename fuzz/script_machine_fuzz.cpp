// A document script: added to a session (its procedures and top-level statements), then one
// statement and one call of each kind run in it, under a small budget per document so that a
// looping input ends quickly. Errors are answers; a crash or a sanitizer report is a finding.
#include <cstdint>
#include <string>

#include "platform/qxscript/qxscript.h"
#include "platform/qxscript/qxscript_budget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const QXSCRIPT_SESSION s = QXSCRIPT_StartSession();
    QXSCRIPT_SetStepBudget(s, 20000);
    QXSCRIPT_StartDocumentBudget(s, 100000, std::int64_t{8} << 20);
    // The first line is also run as a statement, the rest is the script.
    const std::size_t eol = text.find('\n');
    QXSCRIPT_AddMacro(s, eol == std::string::npos ? text : text.substr(eol + 1));
    QXSCRIPT_Execute(s, text.substr(0, eol));
    (void)QXSCRIPT_GetStrResult(s);
    QXSCRIPT_Call(s, "f", {qxscript::ScriptValue::Number(2.5), qxscript::ScriptValue::Text("x")});
    QXSCRIPT_Call(s, "OnInitDocument",
                  {qxscript::ScriptValue::Text("pos"), qxscript::ScriptValue::Text("/")});
    int line = 0, col = 0;
    (void)QXSCRIPT_GetLastError(s, &line, &col);
    QXSCRIPT_EndSession(s);
    return 0;
}
