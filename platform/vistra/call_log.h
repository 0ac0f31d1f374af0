#pragma once
// One line per call of a graph, "Name(arg, arg, ...)": numbers in their
// shortest exact form, texts quoted, arrays as [a, b, ...]. The recording
// graphs write it; tests compare against it or search it.

#include <charconv>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>

namespace vistra {

class CallLine {
public:
    explicit CallLine(const char* name) : text_(name) { text_ += '('; }

    template <typename T>
    CallLine& Arg(const T& value) {
        Separate();
        Append(value);
        return *this;
    }
    std::string Done() const { return text_ + ')'; }

private:
    void Separate() {
        if (text_.back() != '(') text_ += ", ";
    }
    void Append(const std::string& s) { text_ += '"' + s + '"'; }
    void Append(const char* s) { Append(std::string(s)); }
    void Append(bool b) { text_ += b ? "true" : "false"; }
    template <typename T>
    requires std::is_arithmetic_v<T>
    void Append(T v) {
        char buf[64];
        const auto r = std::to_chars(buf, buf + sizeof buf, v);
        text_.append(buf, r.ptr);
    }
    template <typename T, std::size_t N>
    void Append(std::span<T, N> values) {
        if constexpr (!std::is_const_v<T>) {
            // An array the graph fills: its size only.
            text_ += "out[" + std::to_string(values.size()) + ']';
            return;
        }
        text_ += '[';
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i) text_ += ", ";
            Append(static_cast<std::remove_cv_t<T>>(values[i]));
        }
        text_ += ']';
    }

    std::string text_;
};

}  // namespace vistra
