#pragma once
// Small helpers the punching pictures, the result text, the report and the
// checks share. No state of their own: the trace counter lives in the caller's
// PurnTrace.

#include <cstdio>
#include <span>
#include <string>
#include <string_view>

#include "platform/rtfx/rtfx.h"

// World length per picture unit (cm per logical unit) that fits a world of
// weltBreite × weltHoehe (cm) into the rectangle (left, top, right, bottom)
// inside `rand` units on every side.
float BildSkala(int left, int top, int right, int bottom, int rand, double weltBreite, double weltHoehe);

// Rounding to picture units: a fraction of 0.499 or less is dropped, above it
// the value is rounded away from zero (the comparison is made in double).
int Runde(double wert);
int RundeF(float wert);

// The translated name of column type 0 to 8 ("Rechteck-Innenstütze " ... the
// names of types 0 and 4 end with a blank); `text` stays as it was for any
// other type.
void StuetzentypName(std::string& text, int fall);

// The column types 0 to 8 as the punching chapter's list offers them (German, untranslated), and one of
// them translated as the list translates it: a hint that names a type names it by these, so that what
// it says can be chosen from the list as written. Empty for any other type.
std::span<const std::string_view> StuetzentypListe();
std::string StuetzentypListenName(int fall);

// '=' when |a − b| < 0.00001, else '<' or '>': the sign printed between an
// acting and a resisting value.
char VergleichsZeichen(double a, double b);

// `anzahl` paragraphs holding a single blank in the writer's open document;
// the first failure of the writer is returned.
RtfxStatus LeerAbsaetze(rtfx::Writer& writer, int anzahl);

// The trace of a punching calculation: off (no file) in normal runs.
struct PurnTrace {
    std::FILE* datei = nullptr;  // not owned
    int meldungen = 0;           // messages written
};

// Writes "FEHLER:  text" for a level above 0, "WARNUNG: text" for level 0 and
// nothing for a negative level into an open trace and counts the message;
// returns the level, or 0 (writing nothing) when the trace has no file.
int TraceMeldung(PurnTrace& trace, int level, std::string_view text);
