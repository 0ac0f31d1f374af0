#pragma once
// An error of the document script language with its position (line and
// column, both counted from 1). Thrown inside the interpreter only; the
// session calls turn it into the session's last error.

#include <string>

namespace qxscript {

struct ScriptError {
    std::string message;
    int line = 0;
    int col = 0;
};

}  // namespace qxscript
