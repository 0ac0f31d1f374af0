#include "punching/purn_hilfen.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/tramo/tramo.h"

float BildSkala(int left, int top, int right, int bottom, int rand, double weltBreite, double weltHoehe) {
    const double breite = static_cast<double>(right - 2 * rand - left);
    const double hoehe = static_cast<double>(bottom - 2 * rand - top);
    return static_cast<float>(std::max(weltBreite / breite, weltHoehe / hoehe));
}

int Runde(double wert) {
    const double t = std::trunc(wert);
    const int ganz = static_cast<int>(t);
    if (std::fabs(wert - t) > 0.499) return wert > 0.0 ? ganz + 1 : ganz - 1;
    return ganz;
}

int RundeF(float wert) {
    return Runde(static_cast<double>(wert));
}

void StuetzentypName(std::string& text, int fall) {
    static constexpr std::array<std::string_view, 9> kNamen = {"Rechteck-Innenstütze ",
                                                               "Rechteck-Randstütze Rand || d",
                                                               "Rechteck-Randstütze Rand || b",
                                                               "Rechteck-Eckstütze",
                                                               "Kreis-Innenstütze ",
                                                               "Kreis-Randstütze",
                                                               "Kreis-Eckstütze",
                                                               "Innen-Wandecke",
                                                               "Wandende"};
    if (fall < 0 || fall >= static_cast<int>(kNamen.size())) return;
    text = TRAMO_Translate("Vomo Ausgabe", "morv_o_purn_lib", "Graftool",
                           kNamen[static_cast<std::size_t>(fall)]);
}

std::span<const std::string_view> StuetzentypListe() {
    static constexpr std::array<std::string_view, 9> kListe = {"Rechteck-Innenstütze",
                                                               "Rechteck-Randstütze Rand ||d",
                                                               "Rechteck-Randstütze Rand ||b",
                                                               "Rechteck-Eckstütze",
                                                               "Kreis-Innenstütze",
                                                               "Kreis-Randstütze",
                                                               "Kreis-Eckstütze",
                                                               "Wandecke",
                                                               "Wandende"};
    return kListe;
}

std::string StuetzentypListenName(int fall) {
    const std::span<const std::string_view> liste = StuetzentypListe();
    if (fall < 0 || fall >= static_cast<int>(liste.size())) return {};
    return TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "CKelfDlgPurnGrid",
                           liste[static_cast<std::size_t>(fall)]);
}

char VergleichsZeichen(double a, double b) {
    if (std::fabs(a - b) < 0.00001) return '=';
    return a < b ? '<' : '>';
}

RtfxStatus LeerAbsaetze(rtfx::Writer& writer, int anzahl) {
    for (int i = 0; i < anzahl; ++i) {
        const RtfxStatus s = writer.WriteParagraph(0, " ");
        if (s != RtfxStatus::Ok) return s;
    }
    return RtfxStatus::Ok;
}

int TraceMeldung(PurnTrace& trace, int level, std::string_view text) {
    if (trace.datei == nullptr) return 0;
    ++trace.meldungen;
    if (level > 0)
        std::fprintf(trace.datei, "FEHLER:  %.*s\n", static_cast<int>(text.size()), text.data());
    else if (level == 0)
        std::fprintf(trace.datei, "WARNUNG: %.*s\n", static_cast<int>(text.size()), text.data());
    return level;
}
