/*
 * Passes the report's paragraphs, cells, tables and pictures on to the RTF writer in call order.
 * Paragraphs are not written at once: they queue in wartend_ until a later call shows what
 * follows, and SchreibeWartende then writes them, tied to the next paragraph if a table comes.
 * Writer results go through Pruefe, which records the first failure through Melde and lets later
 * calls go on. A document runs from Beginne to Beende, which flushes the queue and reports whether
 * everything succeeded.
 */
#include "report/rtf_schreiber.h"

#include <array>
#include <charconv>

#include "platform/rtfx/rtfx.h"
#include "platform/tramo/tramo.h"

namespace kelf::bericht {

std::string Tr(std::string_view deutsch) {
    return TRAMO_Translate("Vomo Ausgabe", "morv_o_kelf", "Crtf_Ausgabe", deutsch);
}

// A text without "%d" comes back unchanged.
std::string MitZahl(std::string text, int zahl) {
    if (const auto p = text.find("%d"); p != std::string::npos) text.replace(p, 2, std::to_string(zahl));
    return text;
}

std::string Fest(double wert, int stellen) {
    std::array<char, 64> buf{};
    const auto r =
        std::to_chars(buf.data(), buf.data() + buf.size(), wert, std::chars_format::fixed, stellen);
    return std::string(buf.data(), r.ptr);
}

void RtfSchreiber::Melde(std::string fehler) {
    // An empty message is stored as "?", because Ok() takes an empty fehler_ for success.
    if (fehler_.empty()) fehler_ = fehler.empty() ? std::string("?") : std::move(fehler);
}

bool RtfSchreiber::Pruefe(rtfx::Status status, std::string_view was) {
    if (status == rtfx::Status::Ok) return true;
    // The writer's own explanation comes first; the status name stands in only when there is none.
    std::string grund = writer_.LastError();
    if (grund.empty()) grund = rtfx::ToString(status);
    Melde(std::string(was) + ": " + grund);
    return false;
}

void RtfSchreiber::SchreibeWartende(bool vorTabelle) {
    // A run longer than this is running text: only its end keeps with the table. A picture's caption
    // stays with its picture and ends the run.
    constexpr std::size_t kHoechstens = 12;
    constexpr int kBildunterschrift = -12;
    std::size_t ab = wartend_.size() > kHoechstens ? wartend_.size() - kHoechstens : 0;
    // The last caption in the run decides where keeping starts. With 15 waiting paragraphs ab
    // begins at 3; a caption at index 5 moves it to 6, so only paragraphs 6 to 14 get \keepn.
    for (std::size_t i = ab; i < wartend_.size(); ++i)
        if (wartend_[i].ebene <= kBildunterschrift) ab = i + 1;
    for (std::size_t i = 0; i < wartend_.size(); ++i) {
        const std::string& text = wartend_[i].text;
        Pruefe(writer_.WriteParagraph(wartend_[i].ebene, vorTabelle && i >= ab ? "\\keepn " + text : text),
               "Absatz");
    }
    wartend_.clear();
}

// Drops queued paragraphs and any document still open, but keeps fehler_: a failure recorded
// earlier still makes Beende return false.
bool RtfSchreiber::Beginne(const std::string& pfad, int startSeite, std::string_view kopfBlock) {
    wartend_.clear();
    writer_.Discard();
    return Pruefe(writer_.BeginDocument(pfad, startSeite, kopfBlock), "Bericht");
}

bool RtfSchreiber::Beende() {
    SchreibeWartende(false);
    // The document is ended even after an earlier failure; Ok() then turns the result false
    // although ending it succeeded.
    return Pruefe(writer_.EndDocument(rtfx::Writer::Incomplete::Keep), "Bericht") && Ok();
}

void RtfSchreiber::Absatz(int ebene, std::string_view deutsch) {
    // An empty text skips the translation but still queues an empty paragraph.
    wartend_.push_back({ebene, deutsch.empty() ? std::string() : Tr(deutsch)});
}

void RtfSchreiber::Zelle(std::string_view deutsch) {
    SchreibeWartende(false);
    Pruefe(writer_.CellText(Tr(deutsch)), "Zelle");
}

void RtfSchreiber::Zelle(std::string_view deutsch, std::string_view benutzer) {
    SchreibeWartende(false);
    Pruefe(writer_.CellText(Tr(deutsch) + rtfx::Escape(benutzer)), "Zelle");
}

void RtfSchreiber::ZelleRoh(std::string_view text) {
    SchreibeWartende(false);
    Pruefe(writer_.CellText(text), "Zelle");
}

void RtfSchreiber::BenutzerAbsatz(int ebene, std::string_view text) {
    wartend_.push_back({ebene, rtfx::Escape(text)});
}

void RtfSchreiber::BenutzerZelle(std::string_view text) {
    SchreibeWartende(false);
    Pruefe(writer_.CellText(rtfx::Escape(text)), "Zelle");
}

void RtfSchreiber::ZelleInt(long wert) {
    SchreibeWartende(false);
    Pruefe(writer_.CellInt("@0", wert), "Zelle");
}

void RtfSchreiber::ZelleZahl(double wert, std::string_view format) {
    SchreibeWartende(false);
    Pruefe(writer_.CellDouble(format, wert), "Zelle");
}

void RtfSchreiber::Tabelle(std::span<const double> breitenCm) {
    SchreibeWartende(true);
    Pruefe(writer_.BeginTable(breitenCm), "Tabelle");
}

void RtfSchreiber::Kopf(bool an) {
    SchreibeWartende(false);
    Pruefe(writer_.SetHeaderRows(an), "Tabelle");
}

// Unlike the cell and table calls, this leaves the queue alone, so a title waiting for Tabelle can
// still be kept with it.
void RtfSchreiber::ZeilenZusammen(bool an) {
    Pruefe(writer_.SetKeepRows(an), "Tabelle");
}

void RtfSchreiber::TabellenEnde() {
    SchreibeWartende(false);
    Pruefe(writer_.EndTable(), "Tabelle");
}

void RtfSchreiber::Bild(const std::string& datei, double breiteCm, double hoeheCm) {
    SchreibeWartende(false);
    Pruefe(writer_.InsertPicture(datei, breiteCm, hoeheCm), "Bild");
}

void RtfSchreiber::ZellenBild(const std::string& datei, double breiteCm, double hoeheCm) {
    SchreibeWartende(false);
    Pruefe(writer_.CellPicture(datei, breiteCm, hoeheCm), "Bild");
}

void RtfSchreiber::SpaetesBild(const std::string& datei, double breiteCm, double hoeheCm) {
    SchreibeWartende(false);
    Pruefe(writer_.InsertPictureLater(datei, breiteCm, hoeheCm), "Bild");
}

void RtfSchreiber::SpaetesZellenBild(const std::string& datei, double breiteCm, double hoeheCm) {
    SchreibeWartende(false);
    Pruefe(writer_.CellPictureLater(datei, breiteCm, hoeheCm), "Bild");
}

void RtfSchreiber::RtfDatei(const std::string& datei) {
    SchreibeWartende(false);
    Pruefe(writer_.InsertRtfFile(datei), "Einfügen");
}

// Bypasses the queue, so this paragraph never gets \keepn, and those waiting before it are written
// without it too, even if a table follows.
void RtfSchreiber::SpaeterAbsatz(int ebene, std::function<std::string()> text) {
    SchreibeWartende(false);
    Pruefe(writer_.WriteParagraphLater(ebene, std::move(text)), "Absatz");
}

}  // namespace kelf::bericht
