/*
 * Keeps calculation functions in one process-wide map and binds them by name. Modules register a
 * function together with how its old results are treated; a CalcDLL looks both up once in its
 * constructor and keeps copies. Call then runs the copy and turns a missing function or an
 * exception into a message and a status.
 */
#include "common/calcdriver/calc_function_table.h"

#include <exception>
#include <utility>

#include "common/vardef/text_format.h"
#include "platform/tramo/tramo.h"

namespace {

std::string Translate(std::string_view text) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_common", "CalcDLL", text);
}

}  // namespace

CalcFunctionTable& CalcFunctionTable::instance() {
    // Built on first use, so static objects in other files can register whatever their order of
    // initialisation.
    static CalcFunctionTable table;
    return table;
}

void CalcFunctionTable::Register(const std::string& procName, CalcFunction function, OldResults old) {
    // Refusing empty functions here means that a pointer returned by Find leads to something
    // callable.
    if (procName.empty() || !function) return;
    functions_[procName] = Entry{std::move(function), old};
}

void CalcFunctionTable::Unregister(const std::string& procName) {
    functions_.erase(procName);
}

// The pointer leads into the map: it ends with Unregister, and a new registration under the name
// changes the function behind it.
const CalcFunction* CalcFunctionTable::Find(const std::string& procName) const {
    const auto it = functions_.find(procName);
    return it == functions_.end() ? nullptr : &it->second.function;
}

OldResults CalcFunctionTable::OldResultsOf(const std::string& procName) const {
    const auto it = functions_.find(procName);
    return it == functions_.end() ? OldResults::Deleted : it->second.old;
}

ScopedCalcFunction::ScopedCalcFunction(std::string procName, CalcFunction function, OldResults old)
    : name_(std::move(procName)) {
    CalcFunctionTable::instance().Register(name_, std::move(function), old);
}

ScopedCalcFunction::~ScopedCalcFunction() {
    CalcFunctionTable::instance().Unregister(name_);
}

CalcDLL::CalcDLL(const std::string& libraryName, const std::string& procName, MeldungsSenke melde)
    : melde_(std::move(melde)) {
    if (const CalcFunction* found = CalcFunctionTable::instance().Find(procName)) {
        // A copy, so the binding keeps working after the name is unregistered.
        function_ = *found;
        old_ = CalcFunctionTable::instance().OldResultsOf(procName);
    }
    if (!function_ && procName.empty()) {
        // The module names no function at all.
        Fehler(
            Translate("Fehler beim Aufruf der Berechnungsroutine.\nPosition kann nicht gerechnet werden!"));
    } else if (!function_) {
        Fehler(FormatText(Translate("Die Funktion '%s' in der dll '%s' wurde nicht gefunden!"),
                          {procName, libraryName}));
    }
}

void CalcDLL::Fehler(std::string text) const {
    // An empty sink is allowed; the message is then dropped.
    if (melde_) melde_({MeldungsArt::Fehler, std::move(text)});
}

CalcDLL::CallStatus CalcDLL::Call(QXDOM_HANDLE doc, int flag, int* returned) const {
    if (!function_) {
        Fehler(
            Translate("Fehler beim Aufruf der Berechnungsroutine.\nPosition kann nicht gerechnet werden!"));
        return CallStatus::NotBound;
    }
    try {
        const int r = function_(doc, flag);
        if (returned != nullptr) *returned = r;
        return CallStatus::Done;
    } catch (...) {
        // No exception leaves Call, and *returned keeps its earlier value in this case.
        Fehler(Translate("Fehler in der Rechenroutine."));
        return CallStatus::Failed;
    }
}
