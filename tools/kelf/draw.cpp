#include "tools/kelf/draw.h"

#include <filesystem>

#include "graphics/system2d.h"
#include "model/kelf_data.h"
#include "platform/qxdom/qxdom.h"
#include "platform/vistra/scene2d.h"

namespace kelf {

namespace {

constexpr int kFehler = 1;
constexpr int kAufruf = 2;

int Aufruf(std::ostream& err, const std::string& grund) {
    err << "kelf draw: " << grund
        << "\nAufruf: kelf draw DATEI.qxx --view system|loads --out BILD.png|.svg\n";
    return kAufruf;
}

}  // namespace

int Draw(const std::vector<std::string>& args, std::ostream& err) {
    std::string datei, ansicht = "system", bild;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if ((a == "--view" || a == "--out") && i + 1 < args.size()) {
            (a == "--view" ? ansicht : bild) = args[++i];
        } else if (a.rfind("--", 0) == 0 || !datei.empty()) {
            return Aufruf(err, "unbekanntes Argument \"" + a + "\"");
        } else {
            datei = a;
        }
    }
    if (datei.empty() || bild.empty()) return Aufruf(err, "Datei und --out sind anzugeben");
    if (ansicht != "system" && ansicht != "loads")
        return Aufruf(err, "unbekannte Ansicht \"" + ansicht + "\"");
    const std::string endung = std::filesystem::path(bild).extension().string();
    if (endung != ".png" && endung != ".svg" && endung != ".pdf")
        return Aufruf(err, "das Bild muss auf .png, .svg oder .pdf enden");

    if (!std::filesystem::is_regular_file(datei)) {
        err << "kelf draw: " << datei << " nicht gefunden\n";
        return kFehler;
    }
    const QXDOM_HANDLE doc = QXDOM_OpenDoc(datei);
    if (doc == 0) {
        err << "kelf draw: " << datei << " kann nicht gelesen werden\n";
        return kFehler;
    }
    CKelfData model;
    const int gelesen = model.ReadData(doc);
    QXDOM_CloseDoc(doc);
    if (gelesen == 0) {
        err << "kelf draw: " << datei << " ist keine Position\n";
        return kFehler;
    }
    const int lasten = ansicht == "loads" ? 1 : 0;
    model.Darstellung.SymbolLast = lasten;
    model.Darstellung.SchriftLast = lasten;

    vistra::Scene2D graph;
    grafik::DrawGraph2D(model, grafik::Ansicht2D{}, graph,
                        [&](const std::string& w) { err << "kelf draw: Warnung: " << w << '\n'; });
    const vistra::Status s = graph.SavePicture(bild, vistra::PictureOptions{1200, 900, 96.0, 1.0});
    if (!s) {
        err << "kelf draw: " << s.message << '\n';
        return kFehler;
    }
    return 0;
}

}  // namespace kelf
