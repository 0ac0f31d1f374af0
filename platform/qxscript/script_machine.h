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

    // Forgets procedures, variables and the last result.
    void Clear();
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

    void Step(int line, int col);
    Flow Exec(const std::vector<Stmt>& block);
    Flow ExecOne(const Stmt& s);
    ScriptValue* Lookup(const std::string& lowerName);
    void Assign(const std::string& name, ScriptValue v);
    ScriptValue EvalName(const Expr& e);
    ScriptValue EvalBinary(const Expr& e);
    ScriptValue Invoke(const Procedure& p, std::vector<ScriptValue> args, int line, int col);
};

// Conversions shared with the built-ins; they throw ScriptError at (line, col).
double ToNumber(const ScriptValue& v, int line, int col);
bool ToBool(const ScriptValue& v, int line, int col);

// Calls built-in `lowerName`; false when there is no built-in of that name.
bool CallBuiltin(const std::string& lowerName, const std::vector<ScriptValue>& args, int line, int col,
                 ScriptValue& out);

}  // namespace qxscript
