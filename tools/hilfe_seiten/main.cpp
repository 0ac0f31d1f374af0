// kelf-hilfe FORM QUELLE.md ZIEL: makes a help page (html), a chapter tip (rtf) or the getting-started
// guide (pdf) from a help text of docs/hilfe. Run by the build; exit 1 with the reason when it cannot.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "tools/hilfe_seiten/hilfe_formen.h"
#include "tools/hilfe_seiten/hilfe_text.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "Aufruf: kelf-hilfe html|rtf|pdf QUELLE.md ZIEL\n";
        return 2;
    }
    const std::string form = argv[1];
    std::ifstream in(argv[2], std::ios::binary);
    if (!in) {
        std::cerr << "kelf-hilfe: " << argv[2] << " kann nicht gelesen werden\n";
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const std::vector<hilfe::Block> bloecke = hilfe::Lies(text.str());
    std::string fehler;
    const bool ok = form == "html"  ? hilfe::SchreibeHtml(bloecke, argv[3], fehler)
                    : form == "rtf" ? hilfe::SchreibeRtf(bloecke, argv[3], fehler)
                    : form == "pdf" ? hilfe::SchreibePdf(bloecke, argv[3], fehler)
                                    : (fehler = "unbekannte Form " + form, false);
    if (!ok) std::cerr << "kelf-hilfe: " << fehler << "\n";
    return ok ? 0 : 1;
}
