#include "platform/qxscript/qxscript.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <sstream>

#include "platform/qxscript/qxscript_budget.h"
#include "platform/qxscript/qxscript_editor.h"
#include "platform/qxscript/script_error.h"
#include "platform/qxscript/script_machine.h"
#include "platform/qxscript/script_parser.h"

namespace {

struct Session {
    qxscript::ScriptMachine machine;
    std::string error;
    int errLine = -1;
    int errCol = -1;
    qxscript::ScriptValue result;
    std::vector<std::string> log;  // the errors not yet taken, each once
};

struct Registry {
    std::mutex mutex;
    std::map<QXSCRIPT_SESSION, std::unique_ptr<Session>> sessions;
    QXSCRIPT_SESSION next = 1;
};

Registry& Reg() {
    static Registry r;
    return r;
}

// Sessions are used from the host's one user-interface thread; the lock only
// guards the table itself.
Session* Find(QXSCRIPT_SESSION id) {
    Registry& r = Reg();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto it = r.sessions.find(id);
    return it == r.sessions.end() ? nullptr : it->second.get();
}

// Runs `body` with the session's error cleared; a script error or any
// failure inside becomes the last error and never leaves the call.
template <class Body>
void Guard(Session& s, Body body) {
    s.error.clear();
    s.errLine = s.errCol = -1;
    s.machine.ResetBudget();
    try {
        body();
    } catch (const qxscript::ScriptError& e) {
        s.error = e.message;
        s.errLine = e.line > 0 ? e.line : -1;
        s.errCol = e.col > 0 ? e.col : -1;
        s.result = {};
    } catch (const std::bad_alloc&) {
        s.error = "the script ran out of memory";
        s.result = {};
    } catch (const std::exception& e) {
        s.error = std::string("script failure: ") + e.what();
        s.result = {};
    }
    if (s.error.empty()) return;
    std::string eintrag = s.errLine > 0
                              ? "Zeile " + std::to_string(s.errLine) +
                                    (s.errCol > 0 ? ", Spalte " + std::to_string(s.errCol) : "") + ": "
                              : std::string();
    eintrag += s.error;
    // A few hundred distinct errors tell enough; a formula repeated in a loop would add the same one.
    if (s.log.size() < 200 && std::find(s.log.begin(), s.log.end(), eintrag) == s.log.end())
        s.log.push_back(std::move(eintrag));
}

double AsDouble(const qxscript::ScriptValue& v) {
    try {
        return qxscript::ToNumber(v, 0, 0);
    } catch (const qxscript::ScriptError&) {
        return 0.0;
    }
}

}  // namespace

QXSCRIPT_SESSION QXSCRIPT_StartSession() {
    Registry& r = Reg();
    std::lock_guard<std::mutex> lock(r.mutex);
    QXSCRIPT_SESSION id = r.next;
    while (id <= 0 || r.sessions.count(id)) id = id == INT32_MAX || id <= 0 ? 1 : id + 1;
    r.next = id == INT32_MAX ? 1 : id + 1;
    r.sessions[id] = std::make_unique<Session>();
    return id;
}

void QXSCRIPT_EndSession(QXSCRIPT_SESSION id) {
    Registry& r = Reg();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.sessions.erase(id);
}

void QXSCRIPT_ClearSession(QXSCRIPT_SESSION id) {
    if (Session* s = Find(id)) {
        s->machine.Clear();
        s->error.clear();
        s->errLine = s->errCol = -1;
        s->result = {};
    }
}

void QXSCRIPT_AddMacro(QXSCRIPT_SESSION id, const std::string& text) {
    Session* s = Find(id);
    if (!s) return;
    Guard(*s, [&] { s->machine.Add(qxscript::ParseProgram(text)); });
}

void QXSCRIPT_LoadMacroFile(QXSCRIPT_SESSION id, const std::string& path) {
    Session* s = Find(id);
    if (!s) return;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        s->error = "macro file not found: " + path;
        s->errLine = s->errCol = -1;
        return;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    QXSCRIPT_AddMacro(id, text);
}

std::string QXSCRIPT_GetLastError(QXSCRIPT_SESSION id, int* line, int* col) {
    Session* s = Find(id);
    if (line) *line = s ? s->errLine : -1;
    if (col) *col = s ? s->errCol : -1;
    if (!s) return "no such script session";
    return s->error;
}

namespace {
QXSCRIPT_MacroEditor& MacroEditor() {
    static QXSCRIPT_MacroEditor editor;
    return editor;
}
}  // namespace

void QXSCRIPT_SetMacroEditor(QXSCRIPT_MacroEditor editor) {
    MacroEditor() = std::move(editor);
}

std::string QXSCRIPT_EditMacro(QXSCRIPT_SESSION, const std::string& text, const std::string& error, int line,
                               int col) {
    return MacroEditor() ? MacroEditor()(text, error, line, col) : text;
}

double QXSCRIPT_Execute(QXSCRIPT_SESSION id, const std::string& statement) {
    Session* s = Find(id);
    if (!s) return 0.0;
    double value = 0.0;
    Guard(*s, [&] {
        s->result = {};
        bool isExpression = false;
        qxscript::Expr e;
        qxscript::Program p = qxscript::ParseStatement(statement, isExpression, e);
        if (isExpression) {
            s->result = s->machine.Evaluate(e);
            value = AsDouble(s->result);
        } else {
            s->machine.Run(p.statements);
            if (!p.procedures.empty())
                throw qxscript::ScriptError{"a procedure cannot be defined here", 1, 1};
        }
    });
    return s->error.empty() ? value : 0.0;
}

double QXSCRIPT_Call(QXSCRIPT_SESSION id, const std::string& procedure,
                     const std::vector<qxscript::ScriptValue>& args) {
    Session* s = Find(id);
    if (!s) return 0.0;
    double value = 0.0;
    Guard(*s, [&] {
        s->result = s->machine.Call(procedure, args, -1, -1);
        value = AsDouble(s->result);
    });
    return s->error.empty() ? value : 0.0;
}

std::string QXSCRIPT_GetStrResult(QXSCRIPT_SESSION id) {
    Session* s = Find(id);
    return s ? qxscript::ToText(s->result) : std::string();
}

bool QXSCRIPT_HasProcedure(QXSCRIPT_SESSION id, const std::string& procedure) {
    Session* s = Find(id);
    return s != nullptr && s->machine.HasProcedure(procedure);
}

std::vector<std::string> QXSCRIPT_TakeErrors(QXSCRIPT_SESSION id) {
    Session* s = Find(id);
    if (s == nullptr) return {};
    std::vector<std::string> log;
    log.swap(s->log);
    return log;
}

std::string QXSCRIPT_GetTextResult(QXSCRIPT_SESSION id) {
    Session* s = Find(id);
    if (s == nullptr || s->result.kind == qxscript::ScriptValue::Kind::Number) return {};
    return qxscript::ToText(s->result);
}

void QXSCRIPT_SetStepBudget(QXSCRIPT_SESSION id, std::int64_t steps) {
    if (Session* s = Find(id)) s->machine.SetStepBudget(steps);
}

void QXSCRIPT_StartDocumentBudget(QXSCRIPT_SESSION id, std::int64_t steps, std::int64_t textBytes) {
    if (Session* s = Find(id)) s->machine.StartDocumentBudget(steps, textBytes);
}

bool QXSCRIPT_DocumentBudgetExceeded(QXSCRIPT_SESSION id) {
    Session* s = Find(id);
    return s != nullptr && s->machine.DocumentBudgetExceeded();
}
