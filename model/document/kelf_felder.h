#pragma once
// Attribute lists of the slab's records, walked in both directions (internal
// to model/document). A record's attributes are named once, in a function
// template `XFelder(Io&& io, R& record)`; writing walks it with a
// FeldSchreiber over a const record, reading with a FeldLeser over a record
// to fill, so names, kinds and the order written cannot drift apart.
//
// Kinds: Int (any integral or bool field, stored as int), Double (double or
// float fields, stored as double), String, Formel (a CFormulaValue with its
// formula), Doubles / Int32s (binary arrays; the ...WennDa forms write an
// empty array not at all, as the result elements do).

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/expr/formula_value.h"
#include "model/document/kelf_dom.h"
#include "platform/qxdom/qxdom.h"

namespace kelf::doc {

class FeldSchreiber {
public:
    explicit FeldSchreiber(QXDOM_HANDLE e) : e_(e) {}
    template <class T>
    void Int(const char* name, const T& v) {
        QXDOM_SetInt(e_, name, static_cast<int>(v));
    }
    template <class T>
    void Double(const char* name, const T& v) {
        QXDOM_SetDouble(e_, name, static_cast<double>(v));
    }
    void String(const char* name, const std::string& v) { QXDOM_SetString(e_, name, v); }
    void Formel(const char* name, const CFormulaValue& v) { WriteFormulaValue(e_, name, v); }
    void Doubles(const char* name, const std::vector<double>& v) { dom::SetDoubleArray(e_, name, v); }
    void Int32s(const char* name, const std::vector<std::int32_t>& v) { dom::SetInt32Array(e_, name, v); }
    void DoublesWennDa(const char* name, const std::vector<double>& v) {
        if (!v.empty()) dom::SetDoubleArray(e_, name, v);
    }
    void Int32sWennDa(const char* name, const std::vector<std::int32_t>& v) {
        if (!v.empty()) dom::SetInt32Array(e_, name, v);
    }

private:
    QXDOM_HANDLE e_;
};

class FeldLeser {
public:
    explicit FeldLeser(QXDOM_HANDLE e) : e_(e) {}
    template <class T>
    void Int(const char* name, T& v) {
        v = static_cast<T>(QXDOM_GetInt(e_, name));
    }
    template <class T>
    void Double(const char* name, T& v) {
        v = static_cast<T>(QXDOM_GetDouble(e_, name));
    }
    void String(const char* name, std::string& v) { v = QXDOM_GetString(e_, name); }
    void Formel(const char* name, CFormulaValue& v) { v.ReadDom(e_, name); }
    void Doubles(const char* name, std::vector<double>& v) { v = dom::GetDoubleArray(e_, name); }
    void Int32s(const char* name, std::vector<std::int32_t>& v) { v = dom::GetInt32Array(e_, name); }
    void DoublesWennDa(const char* name, std::vector<double>& v) { Doubles(name, v); }
    void Int32sWennDa(const char* name, std::vector<std::int32_t>& v) { Int32s(name, v); }

private:
    QXDOM_HANDLE e_;
};

}  // namespace kelf::doc
