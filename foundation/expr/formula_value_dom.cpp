// The document form of a formula value.
#include <algorithm>

#include "foundation/expr/formula_value.h"

void CFormulaValue::WriteDom(QXDOM_HANDLE element, std::string_view name) {
    GetValue();
    QXDOM_SetDouble(element, name, value_);
    for (QXDOM_HANDLE child = QXDOM_FindFirstChild(element, name); child != 0;
         child = QXDOM_FindFirstChild(element, name)) {
        if (QXDOM_DeleteElement(child) == 0) break;
    }
    if (!isNumber_) {
        std::replace(text_.begin(), text_.end(), ',', '.');
        const QXDOM_HANDLE child = QXDOM_AddChildElement(element, name);
        QXDOM_SetString(child, "exp", text_);
    }
}

void CFormulaValue::ReadDom(QXDOM_HANDLE element, std::string_view name) {
    value_ = QXDOM_GetDouble(element, name);
    evaluatedAt_ = 0;
    const QXDOM_HANDLE child = QXDOM_FindFirstChild(element, name);
    if (child != 0) {
        isNumber_ = false;
        text_ = QXDOM_GetString(child, "exp");
        std::replace(text_.begin(), text_.end(), ',', ';');
    } else {
        isNumber_ = true;
        text_.clear();
    }
}

CFormulaValue ReadFormulaValue(QXDOM_HANDLE element, std::string_view name) {
    CFormulaValue value;
    value.ReadDom(element, name);
    return value;
}

void WriteFormulaValue(QXDOM_HANDLE element, std::string_view name, const CFormulaValue& value) {
    // Writing normalises the text of the value it writes; the caller's value is
    // const, so a copy (with the same table) is written.
    CFormulaValue copy(value);
    copy.WriteDom(element, name);
}
