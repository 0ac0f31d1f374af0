#pragma once
// The interactive editor behind QXSCRIPT_EditMacro. The script layer has no
// window of its own; a host installs an editor (the calculation-document
// editor installs its text-edit dialog), and QXSCRIPT_EditMacro then shows the
// script at the error (line and column from 1, -1 for none) and returns the
// edited text, or the text unchanged when the user cancels. Without an
// editor the text comes back unchanged.

#include <functional>
#include <string>

using QXSCRIPT_MacroEditor =
    std::function<std::string(const std::string& text, const std::string& error, int line, int col)>;

// Installs the editor (an empty one removes it).
void QXSCRIPT_SetMacroEditor(QXSCRIPT_MacroEditor editor);
