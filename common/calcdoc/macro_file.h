#pragma once
// Editing a macro file of the script layer: its text is shown in the script
// editor and, when it comes back changed, written to a temporary file in the
// same folder that then replaces the file in one step. A failure on the way
// leaves the old file whole; unchanged text, or a cancelled edit, leaves it
// alone. A missing file is edited from an empty text and created.

#include <string>

#include "platform/qxscript/qxscript.h"

namespace wemo {

enum class MacroWrite { Unchanged, Written, Failed };

// Replaces `path` by `text` through a temporary file and a rename; `error`
// says why when it fails.
MacroWrite ReplaceFileText(const std::string& path, const std::string& text, std::string* error = nullptr);

}  // namespace wemo

// Shows the macro file in the script editor (at the error, when one is given)
// and stores what comes back.
wemo::MacroWrite EditMacroFile(QXSCRIPT_SESSION session, const std::string& path,
                               std::string* error = nullptr, const std::string& scriptError = "",
                               int line = -1, int col = -1);
