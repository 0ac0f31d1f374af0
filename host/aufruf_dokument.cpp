/*
 * Reads single values out of a host call document. Each function fetches the root afresh and keeps
 * nothing between calls, so they can be called in any order; a handle of 0 stands for a missing
 * node.
 */
#include "host/aufruf_dokument.h"

std::string GetCallAction(QXDOM_HANDLE doc) {
    const QXDOM_HANDLE root = QXDOM_GetRootElement(doc);
    return root == 0 ? std::string() : QXDOM_GetString(root, "action");
}

int GetCallNumOfParams(QXDOM_HANDLE doc) {
    const QXDOM_HANDLE root = QXDOM_GetRootElement(doc);
    return root == 0 ? 0 : QXDOM_GetInt(root, "numOfParams");
}

int GetCallNotImplementedWarning(QXDOM_HANDLE doc) {
    const QXDOM_HANDLE root = QXDOM_GetRootElement(doc);
    return root == 0 ? 0 : QXDOM_GetInt(root, "NotImplementedWarning");
}

bool GetCallParam(QXDOM_HANDLE doc, int index, AufrufParameter& out) {
    const QXDOM_HANDLE root = QXDOM_GetRootElement(doc);
    if (root == 0) return false;
    // The index is looked up as decimal text, so 2 searches for "2".
    const QXDOM_HANDLE p = QXDOM_FindFirstChildWithAttr(root, "num", std::to_string(index));
    if (p == 0) return false;
    out.typ = QXDOM_GetString(p, "type");
    out.wert = QXDOM_GetInt(p, "value");
    return true;
}
