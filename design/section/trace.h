#pragma once
// The design trace of the section core.
//
// `Trace` is where the section core writes its plain-text trace (the input and
// result tables of every run, the iteration steps, the final reinforcement).
// The library keeps no trace of its own: a caller that wants one hands it to
// the object or the check it runs (the beam design hands its file trace
// "testbem.dru" to the beam object for the time of its run); without one
// nothing is written. Tracing never changes a result.

#include <cstdio>
#include <string>
#include <string_view>

namespace design {

class Trace {
public:
    virtual ~Trace() = default;
    virtual void Schreibe(std::string_view text) = 0;
    // printf-style line; numbers are formatted in the "C" locale's style.
    void Printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
};

// Appends to an open C file (the caller opens and closes it).
class DateiTrace : public Trace {
public:
    explicit DateiTrace(std::FILE* datei) : datei_(datei) {}
    void Schreibe(std::string_view text) override;

private:
    std::FILE* datei_;
};

// Collects the trace in memory.
class TextTrace : public Trace {
public:
    void Schreibe(std::string_view text) override { text_.append(text); }
    const std::string& Text() const { return text_; }
    void Leeren() { text_.clear(); }

private:
    std::string text_;
};

// Row writer of the trace tables: up to three labelled values; a value of 1e9
// or more marks an empty place. Writes nothing when `trace` is null or
// `schreiben` is false.
void SchreibeZeile(bool schreiben, Trace* trace, const char* label1, const char* label2, const char* label3,
                   const char* trenner, double wert1, double wert2, double wert3);

}  // namespace design
