#include "common/vardef/formel_wie_getippt.h"

#include <algorithm>
#include <string>

#include "platform/qxdom/qxdom.h"

CFormulaValue FormelWieGetippt(std::string_view text) {
    std::string ausdruck(text);
    std::replace(ausdruck.begin(), ausdruck.end(), ',', '.');
    // The stored form is the one way in which a formula value holds any text as an expression:
    // reading it evaluates nothing and cuts nothing off.
    CFormulaValue wert;
    const QXDOM_HANDLE doc = QXDOM_CreateDoc("");
    if (doc == 0) {
        wert.SetText(ausdruck);
        return wert;
    }
    const QXDOM_HANDLE element = QXDOM_GetRootElement(doc);
    QXDOM_SetDouble(element, "val", 0.0);
    QXDOM_SetString(QXDOM_AddChildElement(element, "val"), "exp", ausdruck);
    wert.ReadDom(element, "val");
    QXDOM_CloseDoc(doc);
    return wert;
}
