// kelf-dxf2bg: turns the lines of a DXF drawing into the background exchange
// file of the slab module.
//
//   kelf-dxf2bg DRAWING.dxf OUTPUT.tmp
//
// Exit codes: 0 written (a line on standard output says how many records were
// written and how many entities were skipped), 1 the drawing cannot be read
// or holds no lines (the reason on standard error; nothing is written), 2
// wrong usage.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <new>
#include <string_view>

#include "chapters/system/hintergrund_datei.h"
#include "platform/os/side_file.h"
#include "tools/dxf2bg/dxf_pruefung.h"
#include "tools/dxf2bg/dxf_umsetzung.h"

namespace {

int Umsetzen(const std::string& eingabe, const std::string& ausgabe) {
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
    if (!dxf2bg::SetzeUm(geprueft, u, fehler)) {
        std::cerr << "Die Zeichnung " << eingabe << " kann nicht gelesen werden: " << fehler << ".\n";
        return 1;
    }
    if (u.saetze.empty()) {
        std::cerr << "Die Zeichnung " << eingabe << " enthält keine Linien, Polylinien oder Flächen";
        if (u.uebersprungen > 0) std::cerr << " (" << u.uebersprungen << " andere Objekte übersprungen)";
        std::cerr << ".\n";
        return 1;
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
    if (argc != 3) {
        std::cerr << "Aufruf: kelf-dxf2bg ZEICHNUNG.dxf AUSGABE.tmp\n";
        return 2;
    }
    try {
        return Umsetzen(argv[1], argv[2]);
    } catch (const std::bad_alloc&) {
        std::cerr << "Die Zeichnung " << argv[1]
                  << " kann nicht gelesen werden: der Speicher reicht nicht aus.\n";
    } catch (const std::exception& e) {
        std::cerr << "Die Zeichnung " << argv[1] << " kann nicht gelesen werden: " << e.what() << ".\n";
    }
    return 1;
}
