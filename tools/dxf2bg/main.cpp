// kelf-dxf2bg: turns the lines of a DXF drawing into the background exchange
// file of the slab module.
//
//   kelf-dxf2bg [--einheit m|cm|mm] [--versatz X Y] [--ebene NAME]... DRAWING.dxf OUTPUT.tmp
//   kelf-dxf2bg --ebenen DRAWING.dxf
//
// The first form converts: coordinates in the unit (m without the option)
// scaled to metres, then moved by the offset (m); with --ebene only the
// entities of the named layers (repeated for several). Exit codes: 0 written
// (a line on standard output says how many records were written and how many
// entities were skipped), 1 the drawing cannot be read or holds no lines (the
// reason on standard error; nothing is written), 2 wrong usage.
//
// The second form writes what the drawing holds on standard output, one line
// a fact, fields separated by tabs, numbers in drawing units with a decimal
// point:
//   einheit  CODE                                   the header's $INSUNITS (-1 when it has none)
//   ebene    TAKEN SKIPPED XMIN YMIN XMAX YMAX NAME  a layer (the box "-" four times without entities
//                                                    taken); NAME last, as UTF-8
// Exit code 1 (with the reason on standard error) when the drawing cannot be
// read or no layer holds a line.
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <new>
#include <optional>
#include <string_view>
#include <vector>

#include "chapters/system/hintergrund_datei.h"
#include "platform/os/side_file.h"
#include "tools/dxf2bg/dxf_pruefung.h"
#include "tools/dxf2bg/dxf_umsetzung.h"

namespace {

std::string Zahl(double wert) {
    char puffer[64];
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, wert);
    return fehler == std::errc{} ? std::string(puffer, ende) : std::string("0");
}

std::optional<double> LiesZahl(std::string_view text) {
    double wert = 0.0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (fehler != std::errc{} || ende != text.data() + text.size() || !std::isfinite(wert))
        return std::nullopt;
    return wert;
}

void Liste(const dxf2bg::Umsetzung& u) {
    std::cout << "einheit\t" << u.einheit << '\n';
    for (const auto& [name, e] : u.ebenen) {
        std::cout << "ebene\t" << e.objekte << '\t' << e.uebersprungen;
        if (e.hatBereich)
            std::cout << '\t' << Zahl(e.xmin) << '\t' << Zahl(e.ymin) << '\t' << Zahl(e.xmax) << '\t'
                      << Zahl(e.ymax);
        else
            std::cout << "\t-\t-\t-\t-";
        std::cout << '\t' << name << '\n';
    }
}

// Converts the drawing, or with `ausgabe` empty lists what it holds.
int Umsetzen(const std::string& eingabe, const std::string& ausgabe, const dxf2bg::Auswahl& auswahl) {
    std::error_code ec;
    const auto groesse = std::filesystem::file_size(eingabe, ec);
    std::ifstream datei(eingabe, std::ios::binary);
    if (ec || !datei) {
        std::cerr << "Die Zeichnung " << eingabe << " kann nicht gelesen werden.\n";
        return 1;
    }
    std::string fehler;
    if (groesse > dxf2bg::kGroesteDatei) {
        std::cerr << "Die Zeichnung " << eingabe << " ist keine lesbare DXF-Datei: die Datei ist größer als "
                  << (dxf2bg::kGroesteDatei >> 20) << " MiB.\n";
        return 1;
    }
    std::string text(static_cast<std::size_t>(groesse), '\0');
    datei.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(datei.gcount()));
    std::string geprueft;
    if (!dxf2bg::BereiteDxfVor(text, geprueft, fehler)) {
        std::cerr << "Die Zeichnung " << eingabe << " ist keine lesbare DXF-Datei: " << fehler << ".\n";
        return 1;
    }
    std::string().swap(text);
    dxf2bg::Umsetzung u;
    if (!dxf2bg::SetzeUm(geprueft, auswahl, u, fehler)) {
        std::cerr << "Die Zeichnung " << eingabe << " kann nicht gelesen werden: " << fehler << ".\n";
        return 1;
    }
    if (u.saetze.empty()) {
        std::cerr << "Die Zeichnung " << eingabe
                  << (auswahl.ebenen
                          ? " enthält auf den gewählten Ebenen keine Linien, Polylinien oder Flächen"
                          : " enthält keine Linien, Polylinien oder Flächen");
        if (u.uebersprungen > 0) std::cerr << " (" << u.uebersprungen << " andere Objekte übersprungen)";
        std::cerr << ".\n";
        return 1;
    }
    if (ausgabe.empty()) {
        Liste(u);
        return 0;
    }
    const std::vector<unsigned char> bytes = kelf::system::SchreibeHintergrund(u.saetze);
    // Written into a side file and renamed, so that a full disk never leaves half a file under
    // the name the caller reads.
    std::string schreibFehler;
    if (!os::WriteReplacing(ausgabe,
                            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                            schreibFehler)) {
        std::cerr << "Die Ausgabedatei " << ausgabe << " kann nicht geschrieben werden (" << schreibFehler
                  << ").\n";
        return 1;
    }
    std::cout << u.saetze.size() << " Objekte übernommen";
    if (u.uebersprungen > 0)
        std::cout << ", " << u.uebersprungen << " Objekte übersprungen (Bögen, Kreise, Texte u. a.)";
    std::cout << ".\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> a(argv + 1, argv + argc);
    const auto aufruf = [] {
        std::cerr
            << "Aufruf: kelf-dxf2bg [--einheit m|cm|mm] [--versatz X Y] [--ebene NAME]... ZEICHNUNG.dxf "
               "AUSGABE.tmp\n       kelf-dxf2bg --ebenen ZEICHNUNG.dxf\n";
        return 2;
    };
    std::string eingabe, ausgabe;
    dxf2bg::Auswahl auswahl;
    if (a.size() == 2 && a[0] == "--ebenen") {
        eingabe = a[1];
    } else {
        std::size_t i = 0;
        for (; i + 2 < a.size() && a[i].substr(0, 2) == "--"; ++i) {
            if (a[i] == "--einheit" && i + 1 < a.size()) {
                const std::string_view e = a[++i];
                if (e != "m" && e != "cm" && e != "mm") return aufruf();
                auswahl.faktor = e == "m" ? 1.0 : e == "cm" ? 0.01 : 0.001;
            } else if (a[i] == "--versatz" && i + 2 < a.size()) {
                const std::optional<double> x = LiesZahl(a[i + 1]), y = LiesZahl(a[i + 2]);
                if (!x || !y) return aufruf();
                auswahl.versatzX = *x, auswahl.versatzY = *y;
                i += 2;
            } else if (a[i] == "--ebene" && i + 1 < a.size()) {
                if (!auswahl.ebenen) auswahl.ebenen.emplace();
                auswahl.ebenen->emplace(a[++i]);
            } else {
                return aufruf();
            }
        }
        if (i + 2 != a.size()) return aufruf();
        eingabe = a[i], ausgabe = a[i + 1];
        if (ausgabe.empty()) return aufruf();
    }
    try {
        return Umsetzen(eingabe, ausgabe, auswahl);
    } catch (const std::bad_alloc&) {
        std::cerr << "Die Zeichnung " << eingabe
                  << " kann nicht gelesen werden: der Speicher reicht nicht aus.\n";
    } catch (const std::exception& e) {
        std::cerr << "Die Zeichnung " << eingabe << " kann nicht gelesen werden: " << e.what() << ".\n";
    }
    return 1;
}
