/*
 * Cuts one text into arguments in a single pass over its bytes, keeping the argument being built,
 * whether one has begun and whether a quoted run is open. A refusal returns `ok` false, a message
 * and an empty `argv`, so no caller gets part of a line.
 */
#include "foundation/util/command_line.h"

namespace util {

CommandLineSplit SplitCommandLine(std::string_view commandLine) {
    CommandLineSplit result;
    if (commandLine.size() > kMaxCommandLineLength) {
        result.error = "Die Befehlszeile ist zu lang (" + std::to_string(commandLine.size()) +
                       " Zeichen, höchstens " + std::to_string(kMaxCommandLineLength) + ").";
        return result;
    }
    std::string current;
    // Tells an empty argument written as `""` from a mere gap between blanks.
    bool inArgument = false;
    bool quoted = false;
    for (std::size_t i = 0; i < commandLine.size(); ++i) {
        const char c = commandLine[i];
        // Without the cast, bytes above 0x7f could be negative where char is signed and would pass
        // for control characters.
        const auto uc = static_cast<unsigned char>(c);
        if ((uc < 0x20 && c != '\t') || uc == 0x7f) {
            result.argv.clear();
            result.error = "Die Befehlszeile enthält ein Steuerzeichen.";
            return result;
        }
        // This test must precede the plain quote. A backslash before a closing quote therefore
        // leaves the run open: `"C:\my dir\"` is refused as unbalanced.
        if (c == '\\' && i + 1 < commandLine.size() && commandLine[i + 1] == '"') {
            current += '"';
            inArgument = true;
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
            inArgument = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (inArgument) result.argv.push_back(std::move(current));
            // A moved-from string has no specified content, so it is cleared before the next
            // argument.
            current.clear();
            inArgument = false;
        } else {
            current += c;
            inArgument = true;
        }
    }
    if (quoted) {
        result.argv.clear();
        result.error = "Die Befehlszeile enthält ein Anführungszeichen ohne Gegenstück.";
        return result;
    }
    if (inArgument) result.argv.push_back(std::move(current));
    if (result.argv.empty()) {
        result.error = "Die Befehlszeile ist leer.";
        return result;
    }
    result.ok = true;
    return result;
}

}  // namespace util
