// Positions far larger than a drawn slab: thousands of points, lines and plates read and drawn
// through kelf.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <utility>

#include "platform/os/process.h"
#include "tests/tools/kelf/beispiel_kopie.h"

namespace {

namespace fs = std::filesystem;

std::string Lies(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// m x m square plates of 1 m side by side: (m + 1)² points, 2m(m + 1) lines, m² plates.
std::string Kacheln(int m) {
    std::ostringstream x;
    x << "<root progname=\"KELF\" modulename=\"\" version=\"13.64\">\n<info/>\n<input>\n"
      << "<system Norm=\"1\" Netzgroesse=\"0.5\">\n<PunktDaten>\n";
    const auto p = [&](int i, int j) { return j * (m + 1) + i + 1; };
    const auto platte = [&](int i, int j) { return i >= 0 && i < m && j >= 0 && j < m ? j * m + i + 1 : 0; };
    for (int j = 0; j <= m; ++j)
        for (int i = 0; i <= m; ++i)
            x << "<Punkt PunktNummer=\"" << p(i, j) << "\" XKoord=\"" << i << "\" YKoord=\"" << j << "\"/>\n";
    x << "</PunktDaten>\n<LinienDaten>\n";
    std::map<std::pair<int, int>, int> linien;
    const auto linie = [&](int a, int b, int r1, int r2) {
        const int n = static_cast<int>(linien.size()) + 1;
        linien[{a, b}] = n;
        if (r1 == 0) std::swap(r1, r2);
        x << "<Linie LinienNummer=\"" << n << "\" StartPunkt=\"" << a << "\" EndPunkt=\"" << b
          << "\" Region1=\"" << r1 << "\" Region2=\"" << r2 << "\"/>\n";
    };
    for (int j = 0; j <= m; ++j)
        for (int i = 0; i < m; ++i) linie(p(i, j), p(i + 1, j), platte(i, j), platte(i, j - 1));
    for (int j = 0; j < m; ++j)
        for (int i = 0; i <= m; ++i) linie(p(i, j), p(i, j + 1), platte(i - 1, j), platte(i, j));
    x << "</LinienDaten>\n<RegionsDaten>\n";
    for (int j = 0; j < m; ++j)
        for (int i = 0; i < m; ++i) {
            x << "<Region RegionsNummer=\"" << platte(i, j)
              << "\" RegionGeschlossen=\"1\" RegionDicke=\"20\" "
              << "RegionBetonID=\"4\" RegionStahlID=\"1\" RegionCox=\"3\" RegionCoy=\"3\" RegionCux=\"3\" "
              << "RegionCuy=\"3\" Winkel_xu=\"0\" Winkel_xv=\"90\">\n<RegionsLinien>\n";
            for (const int l : {linien[{p(i, j), p(i + 1, j)}], linien[{p(i + 1, j), p(i + 1, j + 1)}],
                                linien[{p(i, j + 1), p(i + 1, j + 1)}], linien[{p(i, j), p(i, j + 1)}]})
                x << "<LinienNr RegLinienNummer=\"" << l << "\"/>\n";
            x << "</RegionsLinien>\n</Region>\n";
        }
    x << "</RegionsDaten>\n</system>\n</input>\n</root>\n";
    return x.str();
}

class KelfGross : public kelftest::BeispielKopie {
protected:
    int Lauf(const std::vector<std::string>& args, std::string& ausgabe) {
        std::vector<std::string> argv{(fs::path(bin_) / "tools" / "kelf" / "kelf").string()};
        argv.insert(argv.end(), args.begin(), args.end());
        os::RunOptions o;
        o.stdoutFile = (ordner_.path() / "ausgabe.txt").string();
        o.stderrFile = o.stdoutFile;
        o.timeout = std::chrono::minutes(2);
        const int rc = os::RunProcess(argv, o).exitCode;
        ausgabe = Lies(o.stdoutFile);
        return rc;
    }
    fs::path Schreibe(const std::string& name, const std::string& text) {
        const fs::path pos = ordner_.path() / name;
        std::ofstream(pos, std::ios::binary) << text;
        return pos;
    }
};

// A plan of 2,601 points, 5,100 lines and 2,500 plates has labels for a picture many times its
// size. Placing them once searched the whole picture for each and took minutes; now the picture
// is written with those that found a place, and kelf draw says how many it left out. A plan of a
// few plates keeps every label and says nothing.
TEST_F(KelfGross, DrawingAPlanOfThousandsOfLabelsSaysHowManyItLeftOut) {
    std::string ausgabe;
    for (const auto& [m, weggelassen] : {std::pair{2, false}, std::pair{50, true}}) {
        SCOPED_TRACE(m);
        const fs::path pos = Schreibe("kacheln.qxx", Kacheln(m));
        const fs::path bild = ordner_.path() / "system.png";
        fs::remove(bild);
        ASSERT_EQ(Lauf({"draw", pos.string(), "--view", "system", "--out", bild.string()}, ausgabe), 0)
            << ausgabe;
        EXPECT_GT(fs::file_size(bild), 8192u);
        const auto stelle =
            ausgabe.find(" Beschriftungen fanden im Bild keinen freien Platz und sind nicht gezeichnet");
        EXPECT_EQ(stelle != std::string::npos, weggelassen) << ausgabe;
        if (weggelassen) {
            EXPECT_GT(std::stoi(ausgabe.substr(ausgabe.find("kelf draw: ") + 11)), 1000) << ausgabe;
        }
    }
}

}  // namespace
