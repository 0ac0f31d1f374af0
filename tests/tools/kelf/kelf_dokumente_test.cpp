// Every script example of README.md and docs/*.md runs as printed: each fenced
// block "```kelf-input EXAMPLE [calculated]" is given to `kelf input` on a copy
// of examples/EXAMPLE (calculated first when the block says so), must end with
// exit 0 and must have saved the position (a script ending in "cancel" must
// leave it byte for byte). Each block "```kelf-position COMMAND..." is a whole position document:
// written to a file as printed, each kelf COMMAND (combinations, calc, ...) must end with exit 0.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "model/kelf_data.h"
#include "tests/tools/kelf/kelf_aufruf.h"
#include "tests/tools/kelf/kelf_programm.h"

namespace {

namespace fs = std::filesystem;
using kelftest::LiesText;

struct SkriptBeispiel {
    std::string datei;  // "README.md:123"
    std::string position;
    bool berechnet = false;
    std::string skript;
};

std::vector<SkriptBeispiel> SkriptBeispiele(const fs::path& md, const std::string& name) {
    std::vector<SkriptBeispiel> aus;
    std::istringstream in(LiesText(md));
    std::string zeile;
    SkriptBeispiel* offen = nullptr;
    for (int nr = 1; std::getline(in, zeile); ++nr) {
        if (offen != nullptr) {
            if (zeile.rfind("```", 0) == 0)
                offen = nullptr;
            else
                offen->skript += zeile + "\n";
            continue;
        }
        if (zeile.rfind("```kelf-input", 0) != 0) continue;
        std::istringstream kopf(zeile.substr(13));
        SkriptBeispiel b;
        b.datei = name + ":" + std::to_string(nr);
        kopf >> b.position;
        std::string wort;
        while (kopf >> wort) b.berechnet |= wort == "calculated";
        aus.push_back(b);
        offen = &aus.back();
    }
    return aus;
}

class Dokumente : public kelftest::KelfProgramm {
protected:
    // The example, calculated once per test.
    fs::path Berechnet(const std::string& beispiel) {
        auto it = berechnet_.find(beispiel);
        if (it != berechnet_.end()) return it->second;
        const fs::path p = Beispiel(fs::path(beispiel).filename().string(),
                                    "berechnet-" + fs::path(beispiel).filename().string());
        const kelftest::Lauf l = Kelf({"calc", p.string()});
        EXPECT_EQ(l.rc, 0) << l.aus << l.err;
        return berechnet_[beispiel] = p;
    }
    std::map<std::string, fs::path> berechnet_;
};

TEST_F(Dokumente, EveryScriptExampleRunsAsPrinted) {
    std::vector<SkriptBeispiel> beispiele = SkriptBeispiele(quelle_ / "README.md", "README.md");
    const std::size_t imReadme = beispiele.size();
    EXPECT_GE(imReadme, 1u);
    for (const auto& e : fs::directory_iterator(quelle_ / "docs"))
        if (e.path().extension() == ".md") {
            auto b = SkriptBeispiele(e.path(), "docs/" + e.path().filename().string());
            beispiele.insert(beispiele.end(), b.begin(), b.end());
        }
    // The script language's page shows one example per chapter of the input dialog at least.
    EXPECT_GE(beispiele.size() - imReadme, 10u);
    for (const SkriptBeispiel& b : beispiele) {
        SCOPED_TRACE(b.datei);
        ASSERT_EQ(b.position.rfind("examples/", 0), 0u) << "the block names no example";
        const fs::path quelle = b.berechnet ? Berechnet(b.position) : quelle_ / b.position;
        // What taking the data back alone writes, against which the script's work is seen.
        const fs::path nurOk = Pfad("nur-ok.qxx");
        fs::copy_file(quelle, nurOk, fs::copy_options::overwrite_existing);
        ASSERT_EQ(Skript(nurOk, "ok\n").rc, 0);
        const fs::path pos = Pfad("position.qxx");
        fs::copy_file(quelle, pos, fs::copy_options::overwrite_existing);
        const std::string vorher = LiesText(pos);
        const kelftest::Lauf l = Skript(pos, b.skript);
        EXPECT_EQ(l.rc, 0) << b.skript << l.err;
        const bool abbruch = b.skript.size() >= 7 && b.skript.substr(b.skript.size() - 7) == "cancel\n";
        if (abbruch)
            EXPECT_EQ(LiesText(pos), vorher) << b.skript;
        else
            EXPECT_NE(LiesText(pos), LiesText(nurOk)) << "the script changed nothing:\n" << b.skript;
    }
}

struct PositionsBeispiel {
    std::string datei;  // "docs/position-format.md:123"
    std::vector<std::string> befehle;
    std::string text;
};

std::vector<PositionsBeispiel> PositionsBeispiele(const fs::path& md, const std::string& name) {
    std::vector<PositionsBeispiel> aus;
    std::istringstream in(LiesText(md));
    std::string zeile;
    bool offen = false;
    for (int nr = 1; std::getline(in, zeile); ++nr) {
        if (offen) {
            if (zeile.rfind("```", 0) == 0)
                offen = false;
            else
                aus.back().text += zeile + "\n";
            continue;
        }
        if (zeile.rfind("```kelf-position", 0) != 0) continue;
        PositionsBeispiel b;
        b.datei = name + ":" + std::to_string(nr);
        std::istringstream kopf(zeile.substr(16));
        // A word ending in ".qxx" names the file the text saves the position as.
        for (std::string wort; kopf >> wort;)
            if (wort.size() < 4 || wort.compare(wort.size() - 4, 4, ".qxx") != 0) b.befehle.push_back(wort);
        aus.push_back(b);
        offen = true;
    }
    return aus;
}

TEST_F(Dokumente, EveryPositionDocumentCalculatesAsPrinted) {
    std::vector<PositionsBeispiel> beispiele = PositionsBeispiele(quelle_ / "README.md", "README.md");
    for (const auto& e : fs::directory_iterator(quelle_ / "docs"))
        if (e.path().extension() == ".md") {
            auto b = PositionsBeispiele(e.path(), "docs/" + e.path().filename().string());
            beispiele.insert(beispiele.end(), b.begin(), b.end());
        }
    // The position format's page ends with a minimal slab that is calculated.
    ASSERT_GE(beispiele.size(), 1u);
    for (const PositionsBeispiel& b : beispiele) {
        SCOPED_TRACE(b.datei);
        const fs::path pos = Pfad("beispiel.qxx");
        fs::remove(pos);
        std::ofstream(pos, std::ios::binary) << b.text;
        bool gerechnet = false;
        for (const std::string& befehl : b.befehle) {
            const kelftest::Lauf l = Kelf({befehl, pos.string()});
            ASSERT_EQ(l.rc, 0) << befehl << "\n" << l.aus << l.err;
            if (befehl == "calc") {
                gerechnet = true;
                EXPECT_NE(l.aus.find("Nicht bemessene Knoten: 0\n"), std::string::npos) << l.aus;
            }
        }
        if (!gerechnet) continue;
        CKelfData d;
        ASSERT_TRUE(kelftest::LiesPosition(d, pos));
        EXPECT_TRUE(d.HatErgebnisse());
        EXPECT_FALSE(d.FEKnoten.empty());
    }
}

}  // namespace
