#pragma once
// The design trace of the section core and the design state of the calling thread.
//
// `Trace` is where the section core writes its plain-text trace (the input and
// result tables of every run, the iteration steps, the final reinforcement).
// In normal operation no trace is set and nothing is written; the beam design
// sets a file trace ("testbem.dru") for the time of its run. Tracing never
// changes a result.
//
// The state of the design library is the trace handle and the beam-design flag,
// one pair per thread (designs on other threads neither see nor change it). `BemessungsLauf` sets both for
// one design and restores the previous values when it ends, and `ResetBemessungsZustand` clears them, so that
// a design never depends on what ran before it.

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

// The trace handle of the design library; nullptr in normal operation.
Trace* TraceDatei();
void SetzeTraceDatei(Trace* trace);

// Set while the beam design runs: lets the pre-design redistribute trial
// reinforcement between the two groups when kd < kd*.
bool BalkenBemessungAktiv();
void SetzeBalkenBemessungAktiv(bool aktiv);

// Clears the trace handle and the beam-design flag.
void ResetBemessungsZustand();

// Sets the design state for one run and restores the previous state on exit,
// also when the run leaves early.
class BemessungsLauf {
public:
    BemessungsLauf(Trace* trace, bool balkenBemessung);
    ~BemessungsLauf();
    BemessungsLauf(const BemessungsLauf&) = delete;
    BemessungsLauf& operator=(const BemessungsLauf&) = delete;

private:
    Trace* alteTrace_;
    bool alteBalkenBemessung_;
};

// Row writer of the trace tables: up to three labelled values; a value of 1e9
// or more marks an empty place. Writes nothing when `trace` is null or
// `schreiben` is false.
void SchreibeZeile(bool schreiben, Trace* trace, const char* label1, const char* label2, const char* label3,
                   const char* trenner, double wert1, double wert2, double wert3);

}  // namespace design
