// The material database as `kelf calc` and `kelf report` meet it: a value of a plate's grade that is
// not a number as a whole, or that no material of the kind can have, refuses the position with the
// database file, the grade and the property named, before anything is calculated or printed; so does a
// beam whose grade is no material of the database.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/tools/kelf/kelf_programm.h"

namespace {

namespace fs = std::filesystem;

class MaterialWerte : public kelftest::KelfProgramm {
protected:
    // A copy of the shipped data whose EC2 concrete C30/37 holds `fck` as given.
    fs::path DatenMitFck(const std::string& fck) {
        const fs::path daten = Pfad("daten");
        fs::remove_all(daten);
        fs::copy(quelle_ / "data", daten, fs::copy_options::recursive);
        const fs::path db = daten / "materials" / "materials.xml";
        std::string text = kelftest::LiesText(db);
        const std::size_t norm = text.find("<Norm Name=\"EC2\"");
        const std::size_t guete = text.find("<Objekt Name=\"C30/37\"", norm);
        const std::string alt = "Kurzname=\"fck\" Wert01=\"30\"";
        const std::size_t wert = text.find(alt, guete);
        EXPECT_TRUE(norm != std::string::npos && guete != std::string::npos && wert != std::string::npos);
        if (wert == std::string::npos) return daten;
        text.replace(wert, alt.size(), "Kurzname=\"fck\" Wert01=\"" + fck + "\"");
        std::ofstream(db, std::ios::binary) << text;
        return daten;
    }
};

// The example's plates are of EC2 concrete 4, C30/37. Once "3O" was read as 3 N/mm² (calc exit 4 with
// nothing about the database), "nan" as 0 and -30 accepted.
TEST_F(MaterialWerte, EinUnbrauchbarerWertDerGueteWirdMitDateiGueteUndEigenschaftAbgelehnt) {
    struct Fall {
        const char* fck;
        const char* grund;
    };
    const Fall faelle[] = {{"3O", "fck = \"3O\" ist keine Zahl"},
                           {"nan", "fck = \"nan\" ist keine Zahl"},
                           {"-30", "fck = -30 N/mm² liegt nicht im Bereich 0 < fck <= 200 N/mm²"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.fck);
        const fs::path daten = DatenMitFck(f.fck);
        const fs::path pos = Beispiel("deckenplatte.qxx", "decke.qxx");
        const std::string vorher = kelftest::LiesText(pos);
        const std::string db = (daten / "materials" / "materials.xml").string();
        for (const char* befehl : {"calc", "report"}) {
            SCOPED_TRACE(befehl);
            const kelftest::Lauf l = Kelf({befehl, pos.string()}, {"KELF_DATA_DIR=" + daten.string()});
            EXPECT_NE(l.rc, 0) << l.aus << l.err;
            const std::string text = l.aus + l.err;
            EXPECT_NE(text.find("Beton 4 (C30/37, Platte 1) in " + db + ": " + f.grund), std::string::npos)
                << text;
            EXPECT_TRUE(kelftest::LiesText(pos) == vorher) << "die Position wurde geändert";
            EXPECT_FALSE(fs::exists(Pfad("decke.rtf")));
        }
    }
    // The shipped value itself is used.
    const fs::path daten = DatenMitFck("30");
    const fs::path pos = Beispiel("deckenplatte.qxx", "decke.qxx");
    const kelftest::Lauf l = Kelf({"calc", pos.string()}, {"KELF_DATA_DIR=" + daten.string()});
    EXPECT_EQ(l.rc, 0) << l.aus << l.err;
}

// The example's beam given grades of its own in the file, as a hand edit would: concrete 99 and steel -1
// are no position in the EC2 lists, where the design took the list's last concrete and its first steel in
// their place. Every command that calculates, reports or saves the beam refuses it by name and leaves
// the file as it was; the beam with C30/37 (4) and B500B (1) of its own is calculated.
TEST_F(MaterialWerte, EinBalkenMitEinerGueteAusserhalbDerDatenbankWirdAbgelehnt) {
    const fs::path pos = Beispiel("deckenplatte.qxx", "balken.qxx");
    const std::string beispiel = kelftest::LiesText(pos);
    const std::string alt = "<BalkenDaten bFertig=\"0\" bGeom=\"0\" bTorsion=\"0\" BetonID=\"0\"";
    const std::size_t stelle = beispiel.find(alt);
    ASSERT_NE(stelle, std::string::npos);
    const std::size_t stahl = beispiel.find("StahlID=\"0\"", stelle);
    ASSERT_NE(stahl, std::string::npos);
    const auto mitGueten = [&](const std::string& beton, const std::string& stahlId) {
        std::string text = beispiel;
        text.replace(stahl, 11, "StahlID=\"" + stahlId + "\"");
        text.replace(stelle, alt.size(),
                     "<BalkenDaten bFertig=\"1\" bGeom=\"0\" bTorsion=\"0\" BetonID=\"" + beton + "\"");
        std::ofstream(pos, std::ios::binary) << text;
        return text;
    };

    mitGueten("4", "1");
    const kelftest::Lauf gut = Kelf({"calc", pos.string()});
    ASSERT_EQ(gut.rc, 0) << gut.aus << gut.err;

    const std::string text = mitGueten("99", "-1");
    const std::string beton = "Balken 1: Beton 99 ist keine Betongüte der Norm";
    const std::string betonstahl = "Balken 1: Betonstahl -1 ist keine Betonstahlgüte der Norm";
    const std::vector<std::vector<std::string>> befehle = {
        {"calc", pos.string()},
        {"report", pos.string(), "--out", Pfad("b.rtf").string()},
        {"describe", pos.string()},
    };
    for (const std::vector<std::string>& b : befehle) {
        SCOPED_TRACE(b[0]);
        const kelftest::Lauf l = Kelf(b);
        EXPECT_NE(l.rc, 0) << l.aus << l.err;
        EXPECT_NE((l.aus + l.err).find(beton), std::string::npos) << l.aus << l.err;
        EXPECT_NE((l.aus + l.err).find(betonstahl), std::string::npos) << l.aus << l.err;
        EXPECT_TRUE(kelftest::LiesText(pos) == text) << "die Position wurde geändert";
    }
    EXPECT_FALSE(fs::exists(Pfad("b.rtf")));
    const kelftest::Lauf eingabe = Skript(pos, "tab 3\nok\n");
    EXPECT_EQ(eingabe.rc, 1) << eingabe.err;
    EXPECT_NE(eingabe.err.find(beton), std::string::npos) << eingabe.err;
    EXPECT_TRUE(kelftest::LiesText(pos) == text) << "kelf input hat gespeichert";
}

}  // namespace
