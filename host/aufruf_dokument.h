#pragma once
// The call document of the host protocol (interfaceFunc): a document whose
// root carries "action" (text, the operation's name), "numOfParams" (int)
// and optionally "NotImplementedWarning" (int), and one child per parameter
// with "num" (the parameter index as decimal text, first "0"), "type" (type
// text) and "value" (32-bit int). Only the root and its direct children are
// read; a parameter is the first child whose "num" reads as the index.

#include <cstdint>
#include <string>

#include "platform/qxdom/qxdom.h"

struct AufrufParameter {
    std::string typ;  // empty when the parameter is missing
    std::int32_t wert = 0;
};

// The root's "action"; empty when the document has no root.
std::string GetCallAction(QXDOM_HANDLE doc);
// The root's "numOfParams"; 0 when the document has no root.
int GetCallNumOfParams(QXDOM_HANDLE doc);
// The root's "NotImplementedWarning"; 0 when absent or without root.
int GetCallNotImplementedWarning(QXDOM_HANDLE doc);
// The parameter of the index; a missing one (or no root) leaves `out` as it was.
// True when it was found.
bool GetCallParam(QXDOM_HANDLE doc, int index, AufrufParameter& out);
