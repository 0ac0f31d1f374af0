#include "common/calcdriver/calc_function_table.h"

#include <exception>

#include "common/vardef/text_format.h"
#include "platform/tramo/tramo.h"
#include "platform/ui/message_service.h"

namespace {

std::string Translate(std::string_view text) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_common", "CalcDLL", text);
}

}  // namespace

CalcFunctionTable& CalcFunctionTable::instance() {
    static CalcFunctionTable table;
    return table;
}

void CalcFunctionTable::Register(const std::string& procName, CalcFunction function, OldResults old) {
    if (procName.empty() || !function) return;
    functions_[procName] = Entry{std::move(function), old};
}

void CalcFunctionTable::Unregister(const std::string& procName) {
    functions_.erase(procName);
}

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

CalcDLL::CalcDLL(const std::string& libraryName, const std::string& procName) {
    if (const CalcFunction* found = CalcFunctionTable::instance().Find(procName)) {
        function_ = *found;
        old_ = CalcFunctionTable::instance().OldResultsOf(procName);
    }
    if (!function_ && procName.empty()) {
        // The module names no function at all.
        ui::MessageService::instance().show(
            Translate("Fehler beim Aufruf der Berechnungsroutine.\nPosition kann nicht gerechnet werden!"),
            "", ui::MsgButtons::Ok, ui::MsgIcon::Error);
    } else if (!function_) {
        ui::MessageService::instance().show(
            FormatText(Translate("Die Funktion '%s' in der dll '%s' wurde nicht gefunden!"),
                       {procName, libraryName}),
            "", ui::MsgButtons::Ok, ui::MsgIcon::Error);
    }
}

CalcDLL::CallStatus CalcDLL::Call(QXDOM_HANDLE doc, int flag, int* returned) const {
    if (!function_) {
        ui::MessageService::instance().show(
            Translate("Fehler beim Aufruf der Berechnungsroutine.\nPosition kann nicht gerechnet werden!"),
            "", ui::MsgButtons::Ok, ui::MsgIcon::Error);
        return CallStatus::NotBound;
    }
    try {
        const int r = function_(doc, flag);
        if (returned != nullptr) *returned = r;
        return CallStatus::Done;
    } catch (...) {
        ui::MessageService::instance().show(Translate("Fehler in der Rechenroutine."), "", ui::MsgButtons::Ok,
                                            ui::MsgIcon::Error);
        return CallStatus::Failed;
    }
}
