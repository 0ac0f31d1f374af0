// kelf-dxf2bg: turns the lines of a DXF drawing into the background exchange
// file of the slab module.
//
//   kelf-dxf2bg DRAWING.dxf OUTPUT.tmp
//
// Exit codes: 0 written (a line on standard output says how many records were
// written and how many entities were skipped), 1 the drawing cannot be read
// or holds no lines (the reason on standard error; nothing is written), 2
// wrong usage.
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "chapters/system/hintergrund_datei.h"
#include "tools/dxf2bg/dxf_pruefung.h"
#include "tools/dxf2bg/dxf_umsetzung.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Aufruf: kelf-dxf2bg ZEICHNUNG.dxf AUSGABE.tmp\n";
        return 2;
    }
    const std::string eingabe = argv[1];
    std::ifstream datei(eingabe, std::ios::binary);
    if (!datei) {
        std::cerr << "Die Zeichnung " << eingabe << " kann nicht gelesen werden.\n";
        return 1;
    }
    std::ostringstream inhalt;
    inhalt << datei.rdbuf();
    std::string fehler;
    if (!dxf2bg::PruefeDxfText(inhalt.str(), fehler)) {
        std::cerr << "Die Zeichnung " << eingabe << " ist keine lesbare DXF-Datei: " << fehler << ".\n";
        return 1;
    }
    dxf2bg::Umsetzung u;
    if (!dxf2bg::SetzeUm(eingabe, u)) {
        std::cerr << "Die Zeichnung " << eingabe << " kann nicht gelesen werden.\n";
        return 1;
    }
    if (u.saetze.empty()) {
        std::cerr << "Die Zeichnung " << eingabe << " enthält keine Linien, Polylinien oder Flächen";
        if (u.uebersprungen > 0) std::cerr << " (" << u.uebersprungen << " andere Objekte übersprungen)";
        std::cerr << ".\n";
        return 1;
    }
    const std::vector<unsigned char> bytes = kelf::system::SchreibeHintergrund(u.saetze);
    std::ofstream aus(argv[2], std::ios::binary | std::ios::trunc);
    aus.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!aus.flush()) {
        std::cerr << "Die Ausgabedatei " << argv[2] << " kann nicht geschrieben werden.\n";
        return 1;
    }
    std::cout << u.saetze.size() << " Objekte übernommen";
    if (u.uebersprungen > 0)
        std::cout << ", " << u.uebersprungen << " Objekte übersprungen (Bögen, Kreise, Texte u. a.)";
    std::cout << ".\n";
    return 0;
}
