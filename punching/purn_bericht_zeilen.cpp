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

namespace {

// Whether the blank at `i` ends a control word with its number ("\\f2 k"): it belongs to the word, and
// what follows is no unit of a value.
bool EndetSteuerwort(std::string_view text, std::size_t i) {
    std::size_t a = i;
    while (a > 0 && ((text[a - 1] >= '0' && text[a - 1] <= '9') || text[a - 1] == '-')) --a;
    while (a > 0 &&
           ((text[a - 1] >= 'a' && text[a - 1] <= 'z') || (text[a - 1] >= 'A' && text[a - 1] <= 'Z')))
        --a;
    return a < i && a > 0 && text[a - 1] == '\\' && text[a] >= 'a' && text[a] <= 'z';
}

}  // namespace

std::string Ungebrochen(std::string_view text) {
    // A line broken between a symbol and its value, or a value and its unit, reads as two values:
    // " = " and the blank after a number before its unit become non-breaking.
    std::string out;
    out.reserve(text.size() + 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ' && i + 2 < text.size() && text[i + 1] == '=' && text[i + 2] == ' ') {
            out += "\\~=\\~";
            i += 2;
            continue;
        }
        if (c == ' ' && i > 0 && i + 1 < text.size() && text[i - 1] >= '0' && text[i - 1] <= '9' &&
            !EndetSteuerwort(text, i)) {
            const char n = text[i + 1];
            if (n == 'k' || n == 'N' || n == 'M' || n == 'c' || n == 'm' || n == '%') {
                out += "\\~";
                continue;
            }
        }
        out += c;
    }
    return out;
}

void Schreiber::Pruefe(RtfxStatus s, const std::string& grund) {
    Pruefe(s);
    if (status_ == s && s != RtfxStatus::Ok && fehler_.empty()) fehler_ = grund;
}

void Schreiber::Absatz(int ebene, std::string_view text) {
    if (Ok()) Pruefe(writer_.WriteParagraph(ebene, ebene == 0 ? Ungebrochen(text) : std::string(text)));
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
