#pragma once
// One list of a record's attributes for both directions. A record names its
// attributes once, in a function template `Fields(Io&& io, R& record)`;
// writing walks it with an AttrWriter over a const record, reading with an
// AttrReader over a record to fill, so names, kinds and the order written
// cannot drift apart between the two.
//
// Kinds: Int (any integral, enum or bool field, stored as int: a bool as 1 or
// 0, read back as "not 0"), Double (double or float fields, stored as double),
// String. Layers above add their own kinds by deriving.

#include <string>

#include "platform/qxdom/qxdom.h"

namespace qxdom {

class AttrWriter {
public:
    explicit AttrWriter(QXDOM_HANDLE e) : e_(e) {}
    template <class T>
    void Int(const char* name, const T& v) {
        QXDOM_SetInt(e_, name, static_cast<int>(v));
    }
    template <class T>
    void Double(const char* name, const T& v) {
        QXDOM_SetDouble(e_, name, static_cast<double>(v));
    }
    void String(const char* name, const std::string& v) { QXDOM_SetString(e_, name, v); }
    QXDOM_HANDLE element() const { return e_; }

private:
    QXDOM_HANDLE e_;
};

class AttrReader {
public:
    explicit AttrReader(QXDOM_HANDLE e) : e_(e) {}
    template <class T>
    void Int(const char* name, T& v) {
        v = static_cast<T>(QXDOM_GetInt(e_, name));
    }
    template <class T>
    void Double(const char* name, T& v) {
        v = static_cast<T>(QXDOM_GetDouble(e_, name));
    }
    void String(const char* name, std::string& v) { v = QXDOM_GetString(e_, name); }
    QXDOM_HANDLE element() const { return e_; }

private:
    QXDOM_HANDLE e_;
};

}  // namespace qxdom
