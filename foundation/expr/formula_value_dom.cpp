// The document form of a formula value.
#include <algorithm>
#include <charconv>
#include <string>
#include <system_error>

#include "foundation/expr/formula_value.h"

namespace {

// Whether the whole text is one number in the document's form (a decimal point, "1e5", "nan").
bool GanzeZahl(const std::string& text) {
    double zahl = 0.0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), zahl);
    return fehler != std::errc::invalid_argument && ende == text.data() + text.size();
}

}  // namespace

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
    } else if (std::string text = QXDOM_GetAttrKind(element, name) == QXDOM_ATTR_STRING
                                      ? QXDOM_GetString(element, name)
                                      : std::string();
               !text.empty() && !GanzeZahl(text)) {
        // A formula written straight into the attribute by hand (XKoord="l/2") once read as 0 without a
        // word: it is the expression, evaluated when the value is asked for like one stored below the
        // element, and a save writes it in that form.
        isNumber_ = false;
        text_ = std::move(text);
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
