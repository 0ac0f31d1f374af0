// "kelf combinations" on a position document: generates with the loads
// chapter's rules, stores and prints; refusals leave the file as it was. The
// settings' own warnings reach standard error in their place, also from "kelf calc".

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "model/kelf_data.h"
#include "platform/os/folders.h"
#include "platform/os/process.h"
#include "platform/qxdom/qxdom.h"
#include "platform/ui/message_service.h"

namespace {

namespace fs = std::filesystem;

fs::path SourceDir() {
    const char* dir = std::getenv("KELF_SOURCE_DIR");
    return dir ? fs::path(dir) : fs::path(".");
}

std::string Lies(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The bundled example (EC 2, load cases 1 and 2) with its load cases assigned
// to the actions `einw` (0: not assigned), saved at `ziel`.
void Vorbereiten(const fs::path& ziel, int einw1, int einw2) {
    fs::copy_file(SourceDir() / "examples" / "deckenplatte.qxx", ziel, fs::copy_options::overwrite_existing);
    ui::ScopedScriptedMessages messages;
    const QXDOM_HANDLE doc = QXDOM_OpenDoc(ziel.string());
    ASSERT_NE(doc, 0u);
    CKelfData m;
    m.m_hDoc = doc;
    ASSERT_NE(m.ReadData(doc), 0);
    m.m_lkData.lastfaelle = {{1, einw1}, {2, einw2}};
    m.Kollektive.clear();
    ASSERT_TRUE(m.WriteDokument(doc).Ok());
    ASSERT_EQ(QXDOM_SaveDoc(doc), 1);
    QXDOM_CloseDoc(doc);
}

// The bundled example at `ziel`, the first `alt` of its text replaced by `neu`, for each pair.
void Abgewandelt(const fs::path& ziel, const std::vector<std::pair<std::string, std::string>>& ersetzungen) {
    std::string text = Lies(SourceDir() / "examples" / "deckenplatte.qxx");
    for (const auto& [alt, neu] : ersetzungen) {
        const std::size_t pos = text.find(alt);
        ASSERT_NE(pos, std::string::npos) << alt;
        text.replace(pos, alt.size(), neu);
    }
    std::ofstream(ziel, std::ios::binary) << text;
}

struct Lauf {
    int exitCode;
    std::string out, err;
};

Lauf Kelf(const std::vector<std::string>& args, const fs::path& ordner) {
    os::RunOptions opt;
    opt.stdoutFile = (ordner / "out.txt").string();
    opt.stderrFile = (ordner / "err.txt").string();
    std::vector<std::string> argv{KELF_TOOL_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    const auto r = os::RunProcess(argv, opt);
    return {r.exitCode, Lies(opt.stdoutFile), Lies(opt.stderrFile)};
}

// EC 2 -> EN 1990 with the recommended values. The example's actions are the
// standard ones: G (load case 1, favourable too), imposed load category A (2).
// Eq. (6.10): G alone at 1.35 and 1.00, then A leading (1.50) with G at 1.35 and 1.00.
TEST(KelfCombinations, GeneratesStoresAndPrints) {
    os::PrivateTempFolder tmp;
    const fs::path pos = tmp.path() / "decke.qxx";
    Vorbereiten(pos, 1, 2);
    const Lauf lauf = Kelf({"combinations", pos.string()}, tmp.path());
    ASSERT_EQ(lauf.exitCode, 0) << lauf.err;
    EXPECT_NE(lauf.out.find("  MAX/MIN Überlagerung\n"
                            "  LK[1],Ed = 1,35*(1)\n"
                            "  LK[2],Ed = 1,00*(1)\n"
                            "  LK[3],Ed = 1,35*(1)+1,50*(2)\n"
                            "  LK[4],Ed = 1,00*(1)+1,50*(2)\n"),
              std::string::npos)
        << lauf.out;

    // Stored in the document: the combination table with the kinds, and the settings.
    ui::ScopedScriptedMessages messages;
    const QXDOM_HANDLE doc = QXDOM_OpenDoc(pos.string());
    ASSERT_NE(doc, 0u);
    CKelfData m;
    m.m_hDoc = doc;
    ASSERT_NE(m.ReadData(doc), 0);
    QXDOM_CloseDoc(doc);
    ASSERT_GE(m.AnzahlKollektive(), 5);
    EXPECT_EQ(m.Kollektive[0].Formel, "MAX/MIN Überlagerung");
    EXPECT_EQ(m.Kollektive[3].Formel, "1,35*(1)+1,50*(2)");
    EXPECT_EQ(m.Kollektive[3].Name, "Ed");
    EXPECT_EQ(m.Kollektive[3].Typ, 1);
    EXPECT_EQ(m.m_lkData.results.size(), static_cast<std::size_t>(m.AnzahlKollektive() - 1));
    ASSERT_EQ(m.Lastfaelle.size(), 2u);
    EXPECT_EQ(m.Lastfaelle[0].Typ, 0);  // the group of each load case's action
    EXPECT_EQ(m.Lastfaelle[1].Typ, 1);

    // Run again: the same combinations in the same order.
    const Lauf nochmal = Kelf({"combinations", pos.string()}, tmp.path());
    EXPECT_EQ(nochmal.exitCode, 0);
    EXPECT_EQ(nochmal.out, lauf.out);
}

TEST(KelfCombinations, RefusalsLeaveTheFileAsItWas) {
    os::PrivateTempFolder tmp;
    const fs::path pos = tmp.path() / "decke.qxx";
    Vorbereiten(pos, 0, 0);  // no load case assigned to an action
    const std::string vorher = Lies(pos);
    const Lauf lauf = Kelf({"combinations", pos.string()}, tmp.path());
    EXPECT_EQ(lauf.exitCode, 1);
    EXPECT_NE(lauf.err.find("Bitte alle Lastfälle zu Einwirkungen zuordnen"), std::string::npos) << lauf.err;
    EXPECT_EQ(Lies(pos), vorher);

    EXPECT_EQ(Kelf({"combinations", (tmp.path() / "fehlt.qxx").string()}, tmp.path()).exitCode, 1);
    EXPECT_EQ(Kelf({"combinations"}, tmp.path()).exitCode, 2);
}

// Two actions numbered 1: the settings refuse to generate and say why, then the command says
// that nothing was generated.
TEST(KelfCombinations, TheSettingsWarningComesBeforeTheCommandsOwn) {
    os::PrivateTempFolder tmp;
    const fs::path pos = tmp.path() / "decke.qxx";
    Abgewandelt(pos, {{"<einwirkung einw=\"1\" ", "<einwirkung einw=\"1\"/><einwirkung einw=\"1\" "}});
    const std::string vorher = Lies(pos);
    const Lauf lauf = Kelf({"combinations", pos.string()}, tmp.path());
    EXPECT_EQ(lauf.exitCode, 1);
    EXPECT_EQ(lauf.err,
              "kelf: Warnung: Einwirkung 1 ist mehrfach definiert worden\n"
              "kelf: Warnung: Die Lastkombinationen konnten nicht erzeugt werden.\n"
              "kelf: für " +
                  pos.string() + " wurden keine Lastkombinationen erzeugt\n");
    EXPECT_EQ(Lies(pos), vorher);
}

// Settings stored before the action groups were renumbered, with an alternative variable
// action but alternatives off: reading them warns once, and the calculation goes on.
TEST(KelfCombinations, AConversionWarningOnReadingReachesStandardErrorOfTheCalculation) {
    os::PrivateTempFolder tmp;
    const fs::path pos = tmp.path() / "decke.qxx";
    Abgewandelt(pos, {{"version=\"2\" nachweisMitGammaInf=\"1\" mitAlternativLasten=\"1\"",
                       "version=\"0\" nachweisMitGammaInf=\"1\" mitAlternativLasten=\"0\""},
                      {"lastfaelle=\"2 \" indexGruppe=\"1\" indexGruppeHHHH=\"1\"",
                       "lastfaelle=\"2 \" indexGruppe=\"7\" indexGruppeHHHH=\"7\""}});
    const Lauf lauf = Kelf({"calc", pos.string()}, tmp.path());
    EXPECT_EQ(lauf.exitCode, 0) << lauf.err;
    EXPECT_EQ(
        lauf.err,
        "kelf: Warnung: Beim Konvertieren der Einwirkungen ist ein Fehler mit einer alternativen Einwirkung "
        "aufgetreten\n");
}

}  // namespace
