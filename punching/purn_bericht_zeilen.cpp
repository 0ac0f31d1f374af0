#include "punching/purn_bericht_zeilen.h"

#include <string>

#include "platform/tramo/tramo.h"
#include "punching/purn_hilfen.h"

namespace purn::bericht {

std::string Druck(std::string_view deutsch, std::initializer_list<PurnArg> args) {
    return PurnFormat(TRAMO_Translate("Vomo Ausgabe", "morv_o_purn_lib", "Drucken", std::string(deutsch)),
                      args);
}

std::string Rahmen(std::string_view deutsch, std::initializer_list<PurnArg> args) {
    return PurnFormat(
        TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "PurnBerechnenDrucken", std::string(deutsch)), args);
}

void Schreiber::Pruefe(RtfxStatus s) {
    // A cell outside a table or stray braces still write their text; only a
    // failure that loses the document counts.
    if (Ok() && s != RtfxStatus::Ok && s != RtfxStatus::NoTable && s != RtfxStatus::BadRtf) {
        status_ = s;
        fehler_ = writer_.LastError();
    }
}

void Schreiber::Absatz(int ebene, std::string_view text) {
    if (Ok()) Pruefe(writer_.WriteParagraph(ebene, text));
}

void Schreiber::Tabelle(std::span<const double> breiten) {
    if (Ok()) Pruefe(writer_.BeginTable(breiten));
}

void Schreiber::Kopfzeilen(bool an) {
    if (Ok()) Pruefe(writer_.SetHeaderRows(an));
}

void Schreiber::TabelleEnde() {
    if (Ok()) Pruefe(writer_.EndTable());
}

void Schreiber::Text(std::string_view text) {
    if (Ok()) Pruefe(writer_.CellText(text));
}

void Schreiber::Ganz(std::string_view format, long wert) {
    if (Ok()) Pruefe(writer_.CellInt(format, wert));
}

void Schreiber::Zahl(std::string_view format, double wert) {
    if (Ok()) Pruefe(writer_.CellDouble(format, wert));
}

void Schreiber::Bild(const std::string& datei, double breite, double hoehe) {
    if (Ok()) Pruefe(writer_.CellPicture(datei, breite, hoehe));
}

void Schreiber::Leer(int anzahl) {
    if (Ok()) Pruefe(LeerAbsaetze(writer_, anzahl));
}

}  // namespace purn::bericht
