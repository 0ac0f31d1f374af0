#pragma once
// Runs parsed script text. One machine per session: its procedures, its
// global variables and the result of the last call.
//
// Limits, so that a document's script cannot harm or hang the host: there is
// no object creation and no file, process or network access (the language
// has none and no built-in offers one); every call has a step budget and a
// limit on the depth of procedure calls. Running out of either is an
// ordinary script error: the call ends, the machine stays usable.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/qxscript/script_ast.h"
#include "platform/qxscript/script_value.h"

namespace qxscript {

class ScriptMachine {
public:
    static constexpr std::int64_t kDefaultStepBudget = 5'000'000;
    static constexpr int kMaxCallDepth = 200;
    // The longest text one value may hold: a document prints its texts, and
    // a text that doubles forty times would take the machine's memory first.
    static constexpr std::size_t kMaxTextLength = std::size_t{1} << 20;

    // Forgets procedures, variables and the last result.
    void Clear();
    // True when the programs added so far define a procedure of that name (case ignored).
    bool HasProcedure(const std::string& name) const;
    // Adds the procedures of `program` (a later one replaces an earlier of the
    // same name) and runs its statements outside procedures.
    void Add(Program program);
    // Evaluates an expression.
    ScriptValue Evaluate(const Expr& e);
    // Runs statements on the global level.
    void Run(const std::vector<Stmt>& statements);
    // Calls a procedure by name with argument values; an unknown name is an error.
    ScriptValue Call(const std::string& name, const std::vector<ScriptValue>& args, int line, int col);

    // Each call of Evaluate/Run/Call... from outside starts a new budget.
    void ResetBudget() { steps_ = 0; }
    void SetStepBudget(std::int64_t budget) { budget_ = budget; }
    // A budget over every call from now on (one evaluation of a document): steps, and bytes of
    // text made (joined, replaced, copied into a variable or an argument). Negative: none.
    void StartDocumentBudget(std::int64_t steps, std::int64_t textBytes);
    // True once a call ran out of the document budget since it started; every later call fails.
    bool DocumentBudgetExceeded() const { return docExceeded_; }
    // Counts `bytes` of new text against the document budget; throws when it runs out.
    void ChargeText(std::size_t bytes, int line, int col);

private:
    enum class Flow { Normal, ExitFor, ExitDo, ExitProc };
    struct Frame {
        std::map<std::string, ScriptValue> locals;
        const Procedure* proc = nullptr;
    };

    std::map<std::string, Procedure> procs_;
    std::map<std::string, ScriptValue> globals_;
    std::vector<Frame> frames_;
    std::int64_t steps_ = 0;
    std::int64_t budget_ = kDefaultStepBudget;
    std::int64_t docSteps_ = 0;
    std::int64_t docStepBudget_ = -1;
    std::int64_t docText_ = 0;
    std::int64_t docTextBudget_ = -1;
    bool docExceeded_ = false;

    void Step(int line, int col);
    Flow Exec(const std::vector<Stmt>& block);
    Flow ExecOne(const Stmt& s);
    ScriptValue* Lookup(const std::string& lowerName);
    void Assign(const std::string& name, ScriptValue v);
    ScriptValue EvalName(const Expr& e);
    ScriptValue EvalBinary(const Expr& e);
    ScriptValue Invoke(const Procedure& p, std::vector<ScriptValue> args, int line, int col);
};

// Throws ScriptError at (line, col) when a text of `length` bytes would be longer than one value
// may be; called before the text is made.
void CheckTextLength(std::size_t length, int line, int col);

// Conversions shared with the built-ins; they throw ScriptError at (line, col).
double ToNumber(const ScriptValue& v, int line, int col);
bool ToBool(const ScriptValue& v, int line, int col);

// Calls built-in `lowerName`; false when there is no built-in of that name.
bool CallBuiltin(const std::string& lowerName, const std::vector<ScriptValue>& args, int line, int col,
                 ScriptValue& out);

}  // namespace qxscript
