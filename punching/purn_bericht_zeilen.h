#pragma once
// The pieces the punching report's blocks share: translated and formatted
// texts, and the writer calls that keep the first failure.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "platform/rtfx/rtfx.h"
#include "punching/purn_daten.h"
#include "punching/purn_format.h"

namespace purn::bericht {

// A block text translated ("Vomo Ausgabe", "morv_o_purn_lib", "Drucken"), then formatted.
// The text with " = " and the blank between a number and its unit made non-breaking (RTF).
std::string Ungebrochen(std::string_view text);
std::string Druck(std::string_view deutsch, std::initializer_list<PurnArg> args = {});
// A frame text ("Vomo Eingabe", "morv_i_kelf", "PurnBerechnenDrucken").
std::string Rahmen(std::string_view deutsch, std::initializer_list<PurnArg> args = {});

// The writer calls of one piece; after the first failure nothing more is
// written and that failure is kept.
class Schreiber {
public:
    explicit Schreiber(rtfx::Writer& writer) : writer_(writer) {}
    void Absatz(int ebene, std::string_view text);
    void Tabelle(std::span<const double> breiten);
    void Kopfzeilen(bool an);
    void TabelleEnde();
    void Text(std::string_view text);
    void Ganz(std::string_view format, long wert);
    void Zahl(std::string_view format, double wert);
    void Bild(const std::string& datei, double breite, double hoehe);
    void Leer(int anzahl);
    void Pruefe(RtfxStatus s);
    // A failure of a step outside the writer (a picture), with its own reason.
    void Pruefe(RtfxStatus s, const std::string& grund);
    bool Ok() const { return status_ == RtfxStatus::Ok; }
    const RtfxStatus& Status() const { return status_; }
    // The writer's explanation of the first failure.
    const std::string& Fehler() const { return fehler_; }
    rtfx::Writer& Writer() { return writer_; }

private:
    rtfx::Writer& writer_;
    RtfxStatus status_ = RtfxStatus::Ok;
    std::string fehler_;
};

// The result block of the point's design code (after the input block).
void ErgebnisBlock(Schreiber& s, const CPurnDaten& fall);

}  // namespace purn::bericht
