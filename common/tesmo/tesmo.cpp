/*
 * Makes load combination sessions available as free functions that take a session number. All
 * sessions live in one map behind one mutex; apart from starting and closing, the functions go
 * through With, which finds the session and runs a short lambda on it. An unknown session yields
 * the same neutral result as a failure: 0, an empty string, or -1 for a group type. Set the code
 * before reading its groups, and select a group before reading its categories. Combinations are
 * addressed from index 0 and must exist before their text can be set.
 */
#include "common/tesmo/tesmo.h"

#include <map>
#include <memory>
#include <mutex>

#include "common/tesmo/tesmo_session.h"

namespace {

std::mutex g_mutex;
std::map<TESMO_SESSION, std::unique_ptr<tesmo::Session>> g_sessions;
TESMO_SESSION g_nextSession = 1;

// Runs `f` on the session under the lock; `def` for an unknown session.
template <class R, class F>
R With(TESMO_SESSION s, R def, F&& f) {
    // std::mutex is not recursive, so `f` must not call a TESMO_ function, which would lock again
    // on the same thread. The lock is held until `f` returns, which keeps another thread from
    // closing the session meanwhile.
    std::lock_guard lock(g_mutex);
    const auto it = g_sessions.find(s);
    if (it == g_sessions.end()) return def;
    return f(*it->second);
}

// Null stands for no code set as well as for an index out of range, so callers need one test only.
const tesmo::Group* GroupAt(const tesmo::Session& s, int index) {
    const tesmo::Code* c = s.code();
    if (!c || index < 0 || index >= static_cast<int>(c->groups.size())) return nullptr;
    return &c->groups[static_cast<std::size_t>(index)];
}

}  // namespace

// Numbers count up from 1 and are not given out again after closing, so an old number does not
// reach a newer session.
TESMO_SESSION TESMO_StartSession() {
    std::lock_guard lock(g_mutex);
    const TESMO_SESSION id = g_nextSession++;
    g_sessions.emplace(id, std::make_unique<tesmo::Session>());
    return id;
}

// Destroys the session with its data; an unknown or already closed number has no effect.
void TESMO_CloseSession(TESMO_SESSION session) {
    std::lock_guard lock(g_mutex);
    g_sessions.erase(session);
}

int TESMO_SetNorm(TESMO_SESSION session, std::string_view codeName) {
    return With(session, 0, [&](tesmo::Session& s) { return s.SetCode(codeName) ? 1 : 0; });
}

std::string TESMO_GetNorm(TESMO_SESSION session) {
    return With(session, std::string(),
                [](tesmo::Session& s) { return std::string(s.code() ? s.code()->name : ""); });
}

int TESMO_SetVariable(TESMO_SESSION session, std::string_view name, double value) {
    return With(session, 0, [&](tesmo::Session& s) {
        s.SetVariable(name, value);
        return 1;
    });
}

int TESMO_GetNumOfLastGruppen(TESMO_SESSION session) {
    return With(session, 0,
                [](tesmo::Session& s) { return s.code() ? static_cast<int>(s.code()->groups.size()) : 0; });
}

std::string TESMO_GetLastGruppe(TESMO_SESSION session, int index) {
    return With(session, std::string(), [&](tesmo::Session& s) {
        const tesmo::Group* g = GroupAt(s, index);
        return std::string(g ? g->name : "");
    });
}

int TESMO_GetLastGruppeType(TESMO_SESSION session, int index) {
    return With(session, -1, [&](tesmo::Session& s) {
        const tesmo::Group* g = GroupAt(s, index);
        return g ? g->kind : -1;
    });
}

int TESMO_SetLastGruppe(TESMO_SESSION session, std::string_view groupName) {
    return With(session, 0, [&](tesmo::Session& s) { return s.SelectGroup(groupName) ? 1 : 0; });
}

// Works on the group chosen with TESMO_SetLastGruppe; without a selected group, or for one without
// a category list, the count is 0.
int TESMO_GetNumOfLastKat(TESMO_SESSION session) {
    return With(session, 0, [](tesmo::Session& s) {
        const tesmo::Group* g = s.SelectedGroup();
        return g && g->categories ? static_cast<int>(g->categories->size()) : 0;
    });
}

std::string TESMO_GetLastKat(TESMO_SESSION session, int index) {
    return With(session, std::string(), [&](tesmo::Session& s) {
        const tesmo::Group* g = s.SelectedGroup();
        if (!g || !g->categories || index < 0 || index >= static_cast<int>(g->categories->size()))
            return std::string();
        return std::string((*g->categories)[static_cast<std::size_t>(index)].name);
    });
}

int TESMO_GetPsi(TESMO_SESSION session, int group, int category, double out[3]) {
    // Zeroed before the session is looked up, so an unknown session leaves three defined zeros for
    // the caller. `out` needs room for three values.
    out[0] = out[1] = out[2] = 0.0;
    return With(session, 0, [&](tesmo::Session& s) { return s.Psi(group, category, out) ? 1 : 0; });
}

int TESMO_GetGamma(TESMO_SESSION session, int kind, int situation, double out[2]) {
    out[0] = out[1] = 0.0;
    return With(session, 0, [&](tesmo::Session& s) { return s.Gamma(kind, situation, out) ? 1 : 0; });
}

int TESMO_ClearLFEW(TESMO_SESSION session) {
    return With(session, 0, [](tesmo::Session& s) {
        s.Clear();
        return 1;
    });
}

int TESMO_SetNoGammaPsi(TESMO_SESSION session, int flag) {
    return With(session, 0, [&](tesmo::Session& s) {
        s.SetNoGammaPsi(flag != 0);
        return 1;
    });
}

int TESMO_SetLastfall(TESMO_SESSION session, int loadCase, int action) {
    return With(session, 0, [&](tesmo::Session& s) {
        // Load case numbers start at 1; 0 and negatives are refused without touching the session.
        if (loadCase < 1) return 0;
        s.SetLoadCase(loadCase, action);
        return 1;
    });
}

int TESMO_DefEinw(TESMO_SESSION session, int action, int kind, int category, int favourableToo) {
    return With(session, 0, [&](tesmo::Session& s) {
        s.DefineAction(action, kind, category, favourableToo != 0);
        return 1;
    });
}

int TESMO_SetAlternativGruppe(TESMO_SESSION session, int action, int group) {
    return With(session, 0, [&](tesmo::Session& s) {
        s.SetAlternativeGroup(action, group);
        return 1;
    });
}

int TESMO_EnableNachweis(TESMO_SESSION session, int check, int on) {
    return With(session, 0, [&](tesmo::Session& s) {
        s.EnableCheck(check, on != 0);
        return 1;
    });
}

int TESMO_Calc(TESMO_SESSION session) {
    return With(session, 0, [](tesmo::Session& s) { return s.Calc() ? 1 : 0; });
}

int TESMO_GetNumOfKombi(TESMO_SESSION session) {
    return With(session, 0, [](tesmo::Session& s) { return static_cast<int>(s.combinations().size()); });
}

std::string TESMO_GetKombiTypStr(TESMO_SESSION session, int index) {
    return With(session, std::string(), [&](tesmo::Session& s) {
        if (index < 0 || index >= static_cast<int>(s.combinations().size())) return std::string();
        return s.combinations()[static_cast<std::size_t>(index)].type;
    });
}

std::string TESMO_GetKombiStr(TESMO_SESSION session, int index) {
    return With(session, std::string(), [&](tesmo::Session& s) {
        if (index < 0 || index >= static_cast<int>(s.combinations().size())) return std::string();
        return s.combinations()[static_cast<std::size_t>(index)].formula;
    });
}

int TESMO_SetNumOfKombi(TESMO_SESSION session, int count) {
    return With(session, 0, [&](tesmo::Session& s) {
        if (count < 0) return 0;
        // `assign` replaces every entry, so formulas and types set earlier are lost; a count of 3
        // gives three fresh combinations with indexes 0 to 2. Call this before the setters.
        s.combinations().assign(static_cast<std::size_t>(count), {});
        return 1;
    });
}

int TESMO_SetKombiStr(TESMO_SESSION session, int index, std::string_view formula) {
    return With(session, 0, [&](tesmo::Session& s) {
        if (index < 0 || index >= static_cast<int>(s.combinations().size())) return 0;
        // The parse serves only as a check, the text itself is stored. If it is unreadable, the
        // old formula stays and the message counts from 1, so index 0 is reported as
        // "Lastkombination 1". An index out of range returns 0 without setting a message here.
        if (!tesmo::ParseFormula(formula)) {
            s.SetError("Lastkombination " + std::to_string(index + 1) + ": die Formel \"" +
                       std::string(formula) + "\" ist nicht lesbar (erwartet z. B. 1,35*(1)+1,50*(2)).");
            return 0;
        }
        s.combinations()[static_cast<std::size_t>(index)].formula = std::string(formula);
        return 1;
    });
}

int TESMO_SetKombiTypStr(TESMO_SESSION session, int index, std::string_view type) {
    return With(session, 0, [&](tesmo::Session& s) {
        if (index < 0 || index >= static_cast<int>(s.combinations().size())) return 0;
        s.combinations()[static_cast<std::size_t>(index)].type = std::string(type);
        return 1;
    });
}

// `gammaPsi` takes precedence if both flags are set; with neither, nothing is written and the
// result is 0. The protocol is written under the lock, so calls for other sessions wait.
int TESMO_Protokoll(TESMO_SESSION session, int gammaPsi, int rules, const std::string& path) {
    return With(session, 0, [&](tesmo::Session& s) {
        bool ok = true;
        if (gammaPsi)
            ok = s.WriteGammaPsiProtocol(path);
        else if (rules)
            ok = s.WriteRulesProtocol(path);
        else
            ok = false;
        return ok ? 1 : 0;
    });
}

std::string TESMO_GetLastError(TESMO_SESSION session) {
    return With(session, std::string(), [](tesmo::Session& s) { return s.lastError(); });
}
