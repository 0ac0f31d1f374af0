/*
 * Executes the syntax tree directly. Add stores procedures and runs loose statements; Exec and
 * ExecOne run statements, Evaluate computes expressions, and the two sides meet in Call and
 * Invoke, which run procedure bodies. Names are resolved through the top entry of frames_ and then
 * globals_. Exit statements travel upwards as Flow values until a loop or Invoke takes them, while
 * errors travel as ScriptError exceptions. Step and ChargeText count work along the way, and the
 * owner resets their counters between calls.
 */
#include "platform/qxscript/script_machine.h"

#include <cmath>
#include <utility>

#include "platform/qxscript/script_error.h"
#include "platform/qxscript/script_lexer.h"

namespace qxscript {

// True counts as -1, all bits set, so the bitwise operators agree with the logical ones. Empty
// counts as 0, and text must parse as a number or the call throws.
double ToNumber(const ScriptValue& v, int line, int col) {
    switch (v.kind) {
        case ScriptValue::Kind::Empty:
            return 0.0;
        case ScriptValue::Kind::Number:
            return v.num;
        case ScriptValue::Kind::Bool:
            return v.truth ? -1.0 : 0.0;
        case ScriptValue::Kind::Text: {
            double d = 0;
            if (ParseNumber(v.text, d)) return d;
            throw ScriptError{"type mismatch: \"" + v.text + "\" is not a number", line, col};
        }
    }
    return 0.0;
}

bool ToBool(const ScriptValue& v, int line, int col) {
    if (v.kind == ScriptValue::Kind::Bool) return v.truth;
    // "True" and "false" in any case are taken as words; other text must be numeric, so "2" is
    // true and "abc" is a type mismatch.
    if (v.kind == ScriptValue::Kind::Text) {
        std::string l = Lower(v.text);
        if (l == "true") return true;
        if (l == "false") return false;
    }
    return ToNumber(v, line, col) != 0.0;
}

namespace {

// Keeps infinity and NaN out of script values by reporting them as overflow.
double Finite(double v, int line, int col) {
    if (!std::isfinite(v)) throw ScriptError{"overflow", line, col};
    return v;
}

// Whole number for the integer operators, rounded half to even as the
// language does; out of the 32-bit range is an overflow.
std::int64_t ToWhole(const ScriptValue& v, int line, int col) {
    double d = std::nearbyint(ToNumber(v, line, col));
    if (d > 2147483647.0 || d < -2147483648.0) throw ScriptError{"overflow", line, col};
    return static_cast<std::int64_t>(d);
}

// Two texts compare byte by byte and with case, so "10" is less than "9"; with a number on either
// side both are compared as numbers, so "10" is greater than 9. Text that is no number then
// throws.
int Compare(const ScriptValue& a, const ScriptValue& b, int line, int col) {
    if (a.kind == ScriptValue::Kind::Text && b.kind == ScriptValue::Kind::Text)
        return a.text.compare(b.text) < 0 ? -1 : (a.text == b.text ? 0 : 1);
    if ((a.kind == ScriptValue::Kind::Text && b.kind == ScriptValue::Kind::Empty) ||
        (a.kind == ScriptValue::Kind::Empty && b.kind == ScriptValue::Kind::Text)) {
        // Empty acts as "" against text. The result is computed as seen from the text and negated
        // when the text is on the right.
        const std::string& s = a.kind == ScriptValue::Kind::Text ? a.text : b.text;
        int c = s.empty() ? 0 : 1;
        return a.kind == ScriptValue::Kind::Text ? c : -c;
    }
    double x = ToNumber(a, line, col), y = ToNumber(b, line, col);
    return x < y ? -1 : (x > y ? 1 : 0);
}

}  // namespace

// Leaves the budgets and their counters as they are.
void ScriptMachine::Clear() {
    procs_.clear();
    globals_.clear();
    frames_.clear();
}

void ScriptMachine::Add(Program program) {
    // All procedures are stored before any statement runs, so loose code may call one defined
    // further down. They stay stored if that code then fails.
    for (Procedure& p : program.procedures) {
        // Taken first, because the name is moved away with the procedure on the next line.
        std::string key = Lower(p.name);
        procs_[key] = std::move(p);
    }
    Run(program.statements);
}

void ScriptMachine::Step(int line, int col) {
    // A budget of N allows N steps, and the next one throws.
    if (++steps_ > budget_)
        throw ScriptError{"the script ran out of its step budget (endless loop?)", line, col};
    // Runs beside the per-call budget and is not touched by ResetBudget. Once over, the counter
    // stays over, so later steps fail again until StartDocumentBudget.
    if (docStepBudget_ >= 0 && ++docSteps_ > docStepBudget_) {
        docExceeded_ = true;
        throw ScriptError{"the document's scripts ran out of their step budget (" +
                              std::to_string(docStepBudget_) + " steps)",
                          line, col};
    }
}

void ScriptMachine::StartDocumentBudget(std::int64_t steps, std::int64_t textBytes) {
    docSteps_ = docText_ = 0;
    docStepBudget_ = steps;
    docTextBudget_ = textBytes;
    docExceeded_ = false;
}

void ScriptMachine::ChargeText(std::size_t bytes, int line, int col) {
    if (docTextBudget_ < 0 || bytes == 0) return;
    // A running total of text made, not of text held: overwriting a variable gives nothing back.
    docText_ += static_cast<std::int64_t>(bytes);
    if (docText_ > docTextBudget_) {
        docExceeded_ = true;
        throw ScriptError{"the document's scripts made more text than their budget allows (" +
                              std::to_string(docTextBudget_ >> 20) + " MiB)",
                          line, col};
    }
}

// A text of exactly the maximum length is still accepted.
void CheckTextLength(std::size_t length, int line, int col) {
    if (length > ScriptMachine::kMaxTextLength)
        throw ScriptError{"text longer than " + std::to_string(ScriptMachine::kMaxTextLength >> 20) + " MiB",
                          line, col};
}

void ScriptMachine::Run(const std::vector<Stmt>& statements) {
    // Drops local scopes so that names resolve globally. This must not happen while Invoke is
    // active, whose Pop would then find no frame to remove.
    frames_.clear();
    Exec(statements);
}

ScriptValue ScriptMachine::Evaluate(const Expr& e) {
    // Each node costs a step, so 1 + 2 * 3 costs five.
    Step(e.line, e.col);
    switch (e.kind) {
        case Expr::Kind::Number:
            return ScriptValue::Number(e.num);
        case Expr::Kind::Text:
            return ScriptValue::Text(e.text);
        case Expr::Kind::Bool:
            return ScriptValue::Bool(e.num != 0);
        case Expr::Kind::Empty:
            return {};
        case Expr::Kind::Name:
            return EvalName(e);
        case Expr::Kind::Unary: {
            ScriptValue v = Evaluate(e.args[0]);
            if (e.text == "not") {
                if (v.kind == ScriptValue::Kind::Bool) return ScriptValue::Bool(!v.truth);
                // On anything but a Bool, Not flips bits: Not 0 is -1 and Not 5 is -6.
                return ScriptValue::Number(static_cast<double>(~ToWhole(v, e.line, e.col)));
            }
            double d = ToNumber(v, e.line, e.col);
            return ScriptValue::Number(e.text == "-" ? -d : d);
        }
        case Expr::Kind::Binary:
            return EvalBinary(e);
        case Expr::Kind::Range:
            // Select evaluates the two ends of a range itself, so a range that arrives here stands
            // in some other place.
            throw ScriptError{"'To' is allowed only in 'Case'", e.line, e.col};
    }
    return {};
}

ScriptValue ScriptMachine::EvalBinary(const Expr& e) {
    const std::string& op = e.text;
    // Both sides are evaluated before the operator is looked at, so And and Or do not
    // short-circuit: with x = 0, "x <> 0 And 1 / x > 2" still divides by zero.
    ScriptValue a = Evaluate(e.args[0]);
    ScriptValue b = Evaluate(e.args[1]);
    const int l = e.line, c = e.col;
    // "+" joins only two texts: "1" + "2" is "12", but "1" + 2 is 3. "&" joins whatever it gets.
    if (op == "&" || (op == "+" && a.kind == ScriptValue::Kind::Text && b.kind == ScriptValue::Kind::Text)) {
        std::string x = ToText(a);
        const std::string y = ToText(b);
        // Both limits are tested before the joined text is built.
        CheckTextLength(x.size() + y.size(), l, c);
        ChargeText(x.size() + y.size(), l, c);
        return ScriptValue::Text(x.append(y));
    }
    if (op == "=") return ScriptValue::Bool(Compare(a, b, l, c) == 0);
    if (op == "<>") return ScriptValue::Bool(Compare(a, b, l, c) != 0);
    if (op == "<") return ScriptValue::Bool(Compare(a, b, l, c) < 0);
    if (op == ">") return ScriptValue::Bool(Compare(a, b, l, c) > 0);
    if (op == "<=") return ScriptValue::Bool(Compare(a, b, l, c) <= 0);
    if (op == ">=") return ScriptValue::Bool(Compare(a, b, l, c) >= 0);
    if (op == "and" || op == "or" || op == "xor") {
        // Two Bools give a Bool. Any other mix works on bits and gives a number: 6 And 3 is 2, and
        // True And 2 is 2 because True is -1.
        if (a.kind == ScriptValue::Kind::Bool && b.kind == ScriptValue::Kind::Bool) {
            bool r = op == "and"  ? (a.truth && b.truth)
                     : op == "or" ? (a.truth || b.truth)
                                  : (a.truth != b.truth);
            return ScriptValue::Bool(r);
        }
        std::int64_t x = ToWhole(a, l, c), y = ToWhole(b, l, c);
        std::int64_t r = op == "and" ? (x & y) : op == "or" ? (x | y) : (x ^ y);
        return ScriptValue::Number(static_cast<double>(r));
    }
    if (op == "\\" || op == "mod") {
        std::int64_t x = ToWhole(a, l, c), y = ToWhole(b, l, c);
        if (y == 0) throw ScriptError{"division by zero", l, c};
        return ScriptValue::Number(static_cast<double>(op == "mod" ? x % y : x / y));
    }
    double x = ToNumber(a, l, c), y = ToNumber(b, l, c);
    if (op == "+") return ScriptValue::Number(Finite(x + y, l, c));
    if (op == "-") return ScriptValue::Number(Finite(x - y, l, c));
    if (op == "*") return ScriptValue::Number(Finite(x * y, l, c));
    if (op == "/") {
        if (y == 0) throw ScriptError{"division by zero", l, c};
        return ScriptValue::Number(Finite(x / y, l, c));
    }
    if (op == "^") {
        double r = std::pow(x, y);
        // Tested ahead of Finite, which would call it an overflow. A negative base with a
        // fractional exponent ends here, while 10 ^ 400 is a true overflow.
        if (std::isnan(r)) throw ScriptError{"invalid procedure call or argument", l, c};
        return ScriptValue::Number(Finite(r, l, c));
    }
    throw ScriptError{"unknown operator '" + op + "'", l, c};
}

// Sees the innermost procedure's locals and then the globals; a caller's locals stay hidden. The
// key must be in lower case. The pointer refers into the map, so it must not be kept beyond the
// end of that frame.
ScriptValue* ScriptMachine::Lookup(const std::string& key) {
    if (!frames_.empty()) {
        auto it = frames_.back().locals.find(key);
        if (it != frames_.back().locals.end()) return &it->second;
    }
    auto g = globals_.find(key);
    return g == globals_.end() ? nullptr : &g->second;
}

void ScriptMachine::Assign(const std::string& name, ScriptValue v) {
    // Charged before anything is stored, so a failed charge leaves the old value in place.
    ChargeText(v.text.size(), -1, -1);
    const std::string key = Lower(name);
    // A global that already exists is overwritten even from inside a procedure, unless a local of
    // that name hides it.
    if (ScriptValue* slot = Lookup(key)) {
        *slot = std::move(v);
        return;
    }
    // A name first assigned inside a procedure is local to it.
    if (!frames_.empty())
        frames_.back().locals[key] = std::move(v);
    else
        globals_[key] = std::move(v);
}

ScriptValue ScriptMachine::EvalName(const Expr& e) {
    const std::string key = Lower(e.text);
    if (!e.parens) {
        // The order decides what a bare name means: variable, procedure, built-in, then Empty.
        // Inside a function its own bare name therefore reads the result so far; a recursive call
        // needs parentheses.
        if (ScriptValue* v = Lookup(key)) return *v;
        if (procs_.count(key)) return Call(e.text, {}, e.line, e.col);
        ScriptValue out;
        // A built-in that needs arguments throws here instead of giving Empty.
        if (CallBuiltin(key, {}, e.line, e.col, out)) return out;
        return {};  // an undeclared variable is empty
    }
    // With an argument list variables are not considered, and an unknown name is an error rather
    // than Empty.
    std::vector<ScriptValue> args;
    args.reserve(e.args.size());
    for (const Expr& a : e.args) args.push_back(Evaluate(a));
    return Call(e.text, args, e.line, e.col);
}

bool ScriptMachine::HasProcedure(const std::string& name) const {
    return procs_.count(Lower(name)) != 0;
}

ScriptValue ScriptMachine::Call(const std::string& name, const std::vector<ScriptValue>& args, int line,
                                int col) {
    const std::string key = Lower(name);
    auto it = procs_.find(key);
    // Script procedures are found first, so a script can replace a built-in by defining the same
    // name.
    if (it != procs_.end()) return Invoke(it->second, args, line, col);
    ScriptValue out;
    if (CallBuiltin(key, args, line, col, out)) {
        ChargeText(out.text.size(), line, col);
        return out;
    }
    throw ScriptError{"unknown procedure '" + name + "'", line, col};
}

// Arguments are passed by value, so assigning to a parameter does not change the caller's
// variable. The checks come before the frame is pushed and leave the stack untouched when they
// throw.
ScriptValue ScriptMachine::Invoke(const Procedure& p, std::vector<ScriptValue> args, int line, int col) {
    Step(line, col);
    if (args.size() != p.params.size())
        throw ScriptError{"wrong number of arguments for '" + p.name + "': " + std::to_string(args.size()) +
                              " given, " + std::to_string(p.params.size()) + " expected",
                          line, col};
    // Each script call also nests C++ calls, so this limit bounds the native stack as well.
    if (static_cast<int>(frames_.size()) >= kMaxCallDepth)
        throw ScriptError{"procedure calls nested too deeply", line, col};
    Frame f;
    f.proc = &p;
    for (std::size_t i = 0; i < args.size(); ++i) {
        ChargeText(args[i].text.size(), line, col);
        // The parameter name is used as the key unchanged and must already be in lower case for
        // Lookup to find it.
        f.locals[p.params[i]] = std::move(args[i]);
    }
    const std::string self = Lower(p.name);
    // A function returns whatever its body assigns to its own name. The slot exists from the
    // start, so such an assignment cannot reach a global of that name, and a function that assigns
    // nothing returns Empty.
    if (p.isFunction) f.locals[self] = ScriptValue{};
    frames_.push_back(std::move(f));
    // Removes the frame on exceptions too, so a failed call leaves no locals behind for the next
    // one.
    struct Pop {
        std::vector<Frame>& frames;
        ~Pop() { frames.pop_back(); }
    } pop{frames_};
    Exec(p.body);
    if (!p.isFunction) return {};
    // The value is copied out before Pop destroys the frame that holds it.
    return frames_.back().locals[self];
}

ScriptMachine::Flow ScriptMachine::Exec(const std::vector<Stmt>& block) {
    for (const Stmt& s : block) {
        Flow f = ExecOne(s);
        // An Exit skips the rest of this block and is handed to the enclosing statement.
        if (f != Flow::Normal) return f;
    }
    return Flow::Normal;
}

ScriptMachine::Flow ScriptMachine::ExecOne(const Stmt& s) {
    Step(s.line, s.col);
    switch (s.kind) {
        case Stmt::Kind::Assign: {
            ScriptValue v = Evaluate(s.exprs[0]);
            Assign(s.name, std::move(v));
            return Flow::Normal;
        }
        case Stmt::Kind::Call: {
            std::vector<ScriptValue> args;
            for (const Expr& a : s.exprs) args.push_back(Evaluate(a));
            const std::string key = Lower(s.name);
            // A variable's name standing alone would otherwise be reported as an unknown
            // procedure.
            if (args.empty() && Lookup(key) && !procs_.count(key))
                throw ScriptError{"'" + s.name + "' is a variable, not a procedure", s.line, s.col};
            Call(s.name, args, s.line, s.col);
            return Flow::Normal;
        }
        case Stmt::Kind::Dim:
            // try_emplace keeps an existing value, so a second Dim does not clear a variable. In a
            // procedure it creates a local that hides a global. The names must already be in lower
            // case.
            for (const std::string& n : s.names) {
                if (!frames_.empty())
                    frames_.back().locals.try_emplace(n);
                else
                    globals_.try_emplace(n);
            }
            return Flow::Normal;
        case Stmt::Kind::If:
            // Conditions are evaluated in order up to the first true one; the later ones are not
            // evaluated at all.
            for (std::size_t i = 0; i < s.exprs.size(); ++i)
                if (ToBool(Evaluate(s.exprs[i]), s.exprs[i].line, s.exprs[i].col)) return Exec(s.blocks[i]);
            if (s.hasElse) return Exec(s.blocks.back());
            return Flow::Normal;
        case Stmt::Kind::For: {
            // Bounds and step are evaluated once, before the counter is set, so changing them in
            // the body does not affect the loop.
            double from = ToNumber(Evaluate(s.exprs[0]), s.line, s.col);
            double to = ToNumber(Evaluate(s.exprs[1]), s.line, s.col);
            double step = s.exprs.size() > 2 ? ToNumber(Evaluate(s.exprs[2]), s.line, s.col) : 1.0;
            Assign(s.name, ScriptValue::Number(from));
            for (;;) {
                // Charged per pass, so a loop with an empty body or a step of 0 still runs into
                // the budget.
                Step(s.line, s.col);
                // The counter is read back from its variable, so the body may change it. After
                // "For i = 1 To 3" has run out, i is 4.
                double i = ToNumber(*Lookup(Lower(s.name)), s.line, s.col);
                if ((step >= 0 && i > to) || (step < 0 && i < to)) break;
                Flow f = Exec(s.blocks[0]);
                // Takes only its own kind of exit; Exit Do or a procedure exit passes on to an
                // outer level.
                if (f == Flow::ExitFor) break;
                if (f != Flow::Normal) return f;
                Assign(s.name, ScriptValue::Number(ToNumber(*Lookup(Lower(s.name)), s.line, s.col) + step));
            }
            return Flow::Normal;
        }
        case Stmt::Kind::Do:
            for (;;) {
                Step(s.line, s.col);
                // Modes 1 and 2 test before the body, which may then not run at all; modes 3 and 4
                // test after it, so it runs at least once. Mode 0 ends only by an exit or an
                // error.
                if (s.doMode == 1 && !ToBool(Evaluate(s.exprs[0]), s.line, s.col)) break;
                if (s.doMode == 2 && ToBool(Evaluate(s.exprs[0]), s.line, s.col)) break;
                Flow f = Exec(s.blocks[0]);
                if (f == Flow::ExitDo) break;
                if (f != Flow::Normal) return f;
                if (s.doMode == 3 && !ToBool(Evaluate(s.exprs[0]), s.line, s.col)) break;
                if (s.doMode == 4 && ToBool(Evaluate(s.exprs[0]), s.line, s.col)) break;
            }
            return Flow::Normal;
        case Stmt::Kind::Select: {
            // The subject is evaluated once, the case items one by one until the first hit. Only
            // that case's block runs.
            ScriptValue subject = Evaluate(s.exprs[0]);
            for (std::size_t i = 0; i < s.cases.size(); ++i) {
                for (const Expr& item : s.cases[i]) {
                    bool hit = false;
                    if (item.kind == Expr::Kind::Range) {
                        // Both ends are included, so 5 matches "3 To 5". The upper end is
                        // evaluated only if the lower one fits.
                        hit = Compare(subject, Evaluate(item.args[0]), item.line, item.col) >= 0 &&
                              Compare(subject, Evaluate(item.args[1]), item.line, item.col) <= 0;
                    } else {
                        hit = Compare(subject, Evaluate(item), item.line, item.col) == 0;
                    }
                    if (hit) return Exec(s.blocks[i]);
                }
            }
            if (s.hasElse) return Exec(s.blocks.back());
            return Flow::Normal;
        }
        case Stmt::Kind::Exit:
            if (s.name == "for") return Flow::ExitFor;
            if (s.name == "do") return Flow::ExitDo;
            // Loop exits are returned before this test because loops are allowed outside
            // procedures. What remains is the exit from a function or sub, which needs a frame to
            // leave.
            if (frames_.empty())
                throw ScriptError{"'Exit " + s.name + "' outside a procedure", s.line, s.col};
            return Flow::ExitProc;
    }
    return Flow::Normal;
}

}  // namespace qxscript
