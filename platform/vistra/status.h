#pragma once
// Outcome of a graph operation that can fail (writing a picture or an XML
// file): ok, or a message saying what went wrong.

#include <string>

namespace vistra {

struct Status {
    bool ok = true;
    std::string message;

    static Status Ok() { return {}; }
    static Status Error(std::string text) { return {false, std::move(text)}; }
    explicit operator bool() const { return ok; }
};

}  // namespace vistra
