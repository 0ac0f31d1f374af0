#pragma once
// Script sessions for calculation documents. A session holds the common
// macro file, the user's macro file and a document's own script, runs the
// document events and evaluates the script calls of formula lines.
//
// The language is a small Basic-like subset (see script_parser.h and the
// built-ins in script_builtins.cpp). A session is a sandbox: scripts create
// no objects and reach no file, process or network; every call has a step
// budget and a call-depth limit, and running out of either is an ordinary
// error. No call throws; errors are kept as the session's last error with
// their line and column (from 1), read with QXSCRIPT_GetLastError.
//
// Sessions are 32-bit ids (0 is never one). Numbers become text in the C
// locale ("4.52389"), never the user's. Texts are 8-bit, as stored.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/qxscript/script_value.h"

using QXSCRIPT_SESSION = std::int32_t;

QXSCRIPT_SESSION QXSCRIPT_StartSession();
void QXSCRIPT_EndSession(QXSCRIPT_SESSION session);
// Forgets every procedure and variable of the session.
void QXSCRIPT_ClearSession(QXSCRIPT_SESSION session);
// Adds the script of a file (read by the host, not by a script). A missing
// file or text that does not parse is the last error; nothing of it is added.
void QXSCRIPT_LoadMacroFile(QXSCRIPT_SESSION session, const std::string& path);
// Adds script text: its procedures, then runs its statements outside procedures.
void QXSCRIPT_AddMacro(QXSCRIPT_SESSION session, const std::string& text);
// Error text of the last call, empty when it succeeded; line and column of
// the error (-1, -1 when there is none or it has no position).
std::string QXSCRIPT_GetLastError(QXSCRIPT_SESSION session, int* line, int* col);
// Offers the script for correction at the error. There is no editor here:
// the text comes back unchanged.
std::string QXSCRIPT_EditMacro(QXSCRIPT_SESSION session, const std::string& text, const std::string& error,
                               int line, int col);
// Runs one statement text and gives its value as a number: an expression's
// value, a function's result, 0 for statements and on any error.
double QXSCRIPT_Execute(QXSCRIPT_SESSION session, const std::string& statement);
// Calls a procedure by name with values (no text is pasted into a statement,
// so quotes or line breaks in a value cannot change what runs). The value as
// for QXSCRIPT_Execute.
double QXSCRIPT_Call(QXSCRIPT_SESSION session, const std::string& procedure,
                     const std::vector<qxscript::ScriptValue>& args);
// True when the session's programs define the procedure (an event the document may leave out).
bool QXSCRIPT_HasProcedure(QXSCRIPT_SESSION session, const std::string& procedure);
// Every error of the session's calls since the last time they were taken, in order, each once:
// "Zeile L, Spalte C: reason" (without the place when the error has none). An event procedure or a
// formula's call that fails leaves its error here even when its caller goes on.
std::vector<std::string> QXSCRIPT_TakeErrors(QXSCRIPT_SESSION session);
// Text form of the last result (empty after an error or a statement).
std::string QXSCRIPT_GetStrResult(QXSCRIPT_SESSION session);
// The same when the last result is a text or a truth value; empty for a number (whose text would
// only repeat the value).
std::string QXSCRIPT_GetTextResult(QXSCRIPT_SESSION session);
// Steps one call may take (for tests and the host's settings).
void QXSCRIPT_SetStepBudget(QXSCRIPT_SESSION session, std::int64_t steps);
