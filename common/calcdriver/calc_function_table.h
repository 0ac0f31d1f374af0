#pragma once
// The calculation and output functions that positions can be calculated with,
// and the binding of one of them (CalcDLL).
//
// A module's program-info document names its calculation function
// ("calcDLLName", "calcProcName") and, where it has one, a separate output
// function ("rtfDLLName", "rtfProcName"). Those names only select a function
// from this fixed table, which the modules fill in code at start-up (the slab
// module registers "kelfCalc" and "kelfCreateRTF"). Nothing taken from a
// document is ever loaded or executed: a name that is not in the table is
// refused with a message.
//
// Contract of a function: f(position document, flag) with flag 1 when the
// function shall also write the position's output file. The module reports
// through the document: a "result" (or "results") element, whose int attribute
// "abbruch" is non-zero when the calculation was aborted: 1, or
// kAbbruchGemeldet when the function has told the user why itself, so that the
// driver adds no box of its own. The returned int is not used by the driver.
//
// Before the call the driver deletes the position's old results, unless the
// function is registered as one that replaces them itself: a module that keeps
// the user's choices under "result" (what to report, the points to check)
// needs them read by its calculation, or the first calculation from the
// dialog would lose them. Such a function marks a run that did not calculate
// with "abbruch", so that old results never pass for new ones.

#include <functional>
#include <map>
#include <string>

#include "common/position/positions_meldung.h"
#include "platform/qxdom/qxdom.h"

using CalcFunction = std::function<int(QXDOM_HANDLE doc, int flag)>;

// "abbruch" of a run that did not calculate and whose function showed the reason.
inline constexpr int kAbbruchGemeldet = 2;

// What the driver does with the old "result" before it calls the function.
enum class OldResults { Deleted, ReplacedByFunction };

class CalcFunctionTable {
public:
    static CalcFunctionTable& instance();

    // Registers `function` under `procName` (replacing an earlier one).
    void Register(const std::string& procName, CalcFunction function, OldResults old = OldResults::Deleted);
    void Unregister(const std::string& procName);
    // The function of the name (compared exactly, as a symbol), or null.
    const CalcFunction* Find(const std::string& procName) const;
    OldResults OldResultsOf(const std::string& procName) const;

private:
    struct Entry {
        CalcFunction function;
        OldResults old = OldResults::Deleted;
    };
    std::map<std::string, Entry> functions_;
};

// Registers a function for the life of the object; for modules' static
// registration and for tests.
class ScopedCalcFunction {
public:
    ScopedCalcFunction(std::string procName, CalcFunction function, OldResults old = OldResults::Deleted);
    ~ScopedCalcFunction();
    ScopedCalcFunction(const ScopedCalcFunction&) = delete;
    ScopedCalcFunction& operator=(const ScopedCalcFunction&) = delete;

private:
    std::string name_;
};

// The binding of one function of the table.
class CalcDLL {
public:
    // Looks the function up; an unknown name reports the translated "Die
    // Funktion '%s' in der dll '%s' wurde nicht gefunden!" (function and
    // library name), an empty one "Fehler beim Aufruf der
    // Berechnungsroutine.\nPosition kann nicht gerechnet werden!", each as an
    // error to `melde`, which also takes the messages of Call. The library
    // name is only shown, never loaded.
    CalcDLL(const std::string& libraryName, const std::string& procName, MeldungsSenke melde);
    virtual ~CalcDLL() = default;
    CalcDLL(const CalcDLL&) = delete;
    CalcDLL& operator=(const CalcDLL&) = delete;

    bool IsBound() const { return function_ != nullptr; }
    OldResults Old() const { return old_; }

    // Outcome of a call.
    enum class CallStatus { Done, NotBound, Failed };
    // Calls the function. Without one: "Fehler beim Aufruf der
    // Berechnungsroutine.\nPosition kann nicht gerechnet werden!" and NotBound.
    // An exception escaping from it: "Fehler in der Rechenroutine." and Failed.
    CallStatus Call(QXDOM_HANDLE doc, int flag, int* returned = nullptr) const;

private:
    CalcFunction function_;
    OldResults old_ = OldResults::Deleted;
    void Fehler(std::string text) const;

    MeldungsSenke melde_;
};
