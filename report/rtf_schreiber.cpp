#include "report/rtf_schreiber.h"

#include <array>
#include <charconv>

#include "platform/rtfx/rtfx.h"
#include "platform/tramo/tramo.h"

namespace kelf::bericht {

std::string Tr(std::string_view deutsch) {
    return TRAMO_Translate("Vomo Ausgabe", "morv_o_kelf", "Crtf_Ausgabe", deutsch);
}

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
    if (fehler_.empty()) fehler_ = fehler.empty() ? std::string("?") : std::move(fehler);
}

bool RtfSchreiber::Pruefe(rtfx::Status status, std::string_view was) {
    if (status == rtfx::Status::Ok) return true;
    std::string grund = RTFX_LastError();
    if (grund.empty()) grund = rtfx::ToString(status);
    Melde(std::string(was) + ": " + grund);
    return false;
}

bool RtfSchreiber::Beginne(const std::string& pfad, int startSeite, std::string_view kopfBlock) {
    const bool ok = Pruefe(RTFX_Reset(), "RTF") && Pruefe(RTFX_SetOutputFile(pfad), "RTF");
    return Pruefe(RTFX_BeginDocument("", 0, 1, startSeite, kopfBlock), "Bericht") && ok;
}

bool RtfSchreiber::Beende() {
    return Pruefe(RTFX_EndDocument(0), "Bericht") && Ok();
}

void RtfSchreiber::Absatz(int ebene, std::string_view deutsch) {
    Pruefe(RTFX_WriteParagraph(ebene, deutsch.empty() ? std::string() : Tr(deutsch)), "Absatz");
}

void RtfSchreiber::Zelle(std::string_view deutsch) {
    Pruefe(RTFX_CellText(Tr(deutsch)), "Zelle");
}

void RtfSchreiber::Zelle(std::string_view deutsch, std::string_view benutzer) {
    Pruefe(RTFX_CellText(Tr(deutsch) + RTFX_Escape(benutzer)), "Zelle");
}

void RtfSchreiber::ZelleRoh(std::string_view text) {
    Pruefe(RTFX_CellText(text), "Zelle");
}

void RtfSchreiber::BenutzerAbsatz(int ebene, std::string_view text) {
    Pruefe(RTFX_WriteParagraph(ebene, RTFX_Escape(text)), "Absatz");
}

void RtfSchreiber::BenutzerZelle(std::string_view text) {
    Pruefe(RTFX_CellText(RTFX_Escape(text)), "Zelle");
}

void RtfSchreiber::ZelleInt(long wert) {
    Pruefe(RTFX_CellInt("@0", wert), "Zelle");
}

void RtfSchreiber::ZelleZahl(double wert, std::string_view format) {
    Pruefe(RTFX_CellDouble(format, wert), "Zelle");
}

void RtfSchreiber::Tabelle(std::span<const double> breitenCm) {
    Pruefe(RTFX_BeginTable(breitenCm), "Tabelle");
}

void RtfSchreiber::Kopf(bool an) {
    Pruefe(RTFX_SetHeaderRows(an ? 1 : 0), "Tabelle");
}

void RtfSchreiber::TabellenEnde() {
    Pruefe(RTFX_EndTable(), "Tabelle");
}

void RtfSchreiber::Bild(const std::string& datei, double breiteCm, double hoeheCm) {
    Pruefe(RTFX_InsertPicture(datei, 1, breiteCm, hoeheCm), "Bild");
}

void RtfSchreiber::ZellenBild(const std::string& datei, double breiteCm, double hoeheCm) {
    Pruefe(RTFX_CellPicture(datei, 1, breiteCm, hoeheCm), "Bild");
}

void RtfSchreiber::SpaetesBild(const std::string& datei, double breiteCm, double hoeheCm) {
    Pruefe(RTFX_InsertPictureLater(datei, breiteCm, hoeheCm), "Bild");
}

void RtfSchreiber::SpaetesZellenBild(const std::string& datei, double breiteCm, double hoeheCm) {
    Pruefe(RTFX_CellPictureLater(datei, breiteCm, hoeheCm), "Bild");
}

void RtfSchreiber::RtfDatei(const std::string& datei) {
    Pruefe(RTFX_InsertRtfFile(datei, "", 10, 0), "Einfügen");
}

}  // namespace kelf::bericht
