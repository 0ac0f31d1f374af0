#pragma once
// RtfSchreiber: the report's single way into the RTF writer (platform/rtfx). It
// owns the writer of its document, so each report writes through its own.
//
// Every call goes on in order whatever the earlier ones returned, so that the
// document keeps its structure, but the first failure is kept with the
// writer's explanation: a report that could not be written completely is never
// passed off as written. Texts are translated here (category "Vomo Ausgabe",
// class "Crtf_Ausgabe"); a text that carries the user's input is escaped first
// (Benutzer...), so that only the module's own texts may hold RTF markup.
//
// Lengths are centimetres; number cells take the writer's "@N" formats.

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtfx/rtfx.h"

namespace kelf::bericht {

// Translated German text of the report.
std::string Tr(std::string_view deutsch);
// The text with its first "%d" replaced by the number.
std::string MitZahl(std::string text, int zahl);
// The number with `stellen` decimals and a decimal point, whatever the locale.
std::string Fest(double wert, int stellen);

class RtfSchreiber {
public:
    // The first failure ("" while everything went through).
    const std::string& Fehler() const { return fehler_; }
    bool Ok() const { return fehler_.empty(); }
    // Records a failure found outside the writer (a picture that could not be drawn, ...).
    void Melde(std::string fehler);

    bool Beginne(const std::string& pfad, int startSeite, std::string_view kopfBlock);
    bool Beende();
    // Drops the document begun: nothing is written, a file under its name stays as it was.
    void Verwirf() {
        wartend_.clear();
        writer_.Discard();
    }

    // Program texts (translated, may carry markup).
    void Absatz(int ebene, std::string_view deutsch);
    void Zelle(std::string_view deutsch);
    // Program text that is translated and followed by the user's text, escaped:
    // "\ql Punkte: " + "1,2,3".
    void Zelle(std::string_view deutsch, std::string_view benutzer);
    // Texts as they stand: numbers, units, RTF cell formats; never user input.
    void ZelleRoh(std::string_view text);
    // The user's text, escaped.
    void BenutzerAbsatz(int ebene, std::string_view text);
    void BenutzerZelle(std::string_view text);

    void ZelleInt(long wert);  // "@0"
    void ZelleZahl(double wert, std::string_view format = "@2");

    void Tabelle(std::span<const double> breitenCm);
    void Kopf(bool an);
    // The rows that follow keep with the row after them (a group under one plate and place).
    void ZeilenZusammen(bool an);
    void TabellenEnde();

    void Bild(const std::string& datei, double breiteCm, double hoeheCm);
    void ZellenBild(const std::string& datei, double breiteCm, double hoeheCm);
    // The same for a picture file that is being drawn meanwhile: read when the document ends.
    void SpaetesBild(const std::string& datei, double breiteCm, double hoeheCm);
    void SpaetesZellenBild(const std::string& datei, double breiteCm, double hoeheCm);
    void RtfDatei(const std::string& datei);
    // A body paragraph of the text that `text` gives when the document ends (after the pictures drawn
    // meanwhile): program text, translated by the caller; an empty text writes nothing.
    void SpaeterAbsatz(int ebene, std::function<std::string()> text);

private:
    bool Pruefe(rtfx::Status status, std::string_view was);
    // Paragraphs wait until the next piece is known: those directly before a table (its title,
    // notes and unit lines) keep with it, so that none stands alone at a page's foot.
    void SchreibeWartende(bool vorTabelle);
    struct Wartend {
        int ebene;
        std::string text;
    };
    std::vector<Wartend> wartend_;
    rtfx::Writer writer_;
    std::string fehler_;
};

}  // namespace kelf::bericht
