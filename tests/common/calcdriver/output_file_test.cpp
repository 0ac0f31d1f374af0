// The output file's name and the programs that show and print it.

#include "common/calcdriver/output_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "common/settings/reg_settings.h"
#include "platform/ui/message_service.h"

namespace {

TEST(OutputFileName, ReplacesOnlyTheFinalExtensionAndKeepsCase) {
    const struct {
        std::string document, output;
    } cases[] = {
        {"/Projekte/Bau/Decke EG.qxx", "/Projekte/Bau/Decke EG.rtf"},
        {"/PROJEKTE/BAU/DECKE.QXX", "/PROJEKTE/BAU/DECKE.rtf"},
        {"/Projekte/Alt.qxx/Decke.qxx", "/Projekte/Alt.qxx/Decke.rtf"},  // a folder keeps its ".qxx"
        {"/Projekte/Decke.qxx.qxx", "/Projekte/Decke.qxx.rtf"},
        {"/Projekte/Alt.qxx/Decke", "/Projekte/Alt.qxx/Decke.rtf"},  // no extension: one is added
        {"/Projekte/.qxx", "/Projekte/.qxx.rtf"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(MakeOutputFileName(c.document), c.output) << c.document;
}

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old, had_ = true;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (had_)
            setenv(name_, old_.c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::string old_;
    bool had_ = false;
};

// The caller's sink is told, as a warning; nothing goes to the screen by itself.
TEST(OutputViewer, SaysSoWhenNoProgramIsPresent) {
    ui::ScopedScriptedMessages messages;
    std::vector<PositionsMeldung> gemeldet;
    const MeldungsSenke senke = [&gemeldet](const PositionsMeldung& m) { gemeldet.push_back(m); };
    {
        ScopedEnv path("PATH", "/nonexistent-kelf-path");
        EXPECT_EQ(FindProgram("xdg-open"), "");
        EXPECT_FALSE(OpenOutputInViewer("/tmp/bericht.rtf", senke));
        EXPECT_FALSE(PrintOutputFile("/tmp/bericht.rtf", senke));
    }
    EXPECT_TRUE(ui::MessageService::instance().records().empty());
    ASSERT_EQ(gemeldet.size(), 2u);
    EXPECT_NE(gemeldet[0].text.find("Kein Programm zum Anzeigen"), std::string::npos);
    EXPECT_NE(gemeldet[1].text.find("Kein Programm zum Drucken"), std::string::npos);
    // Each names the file and what to install or set.
    for (const PositionsMeldung& m : gemeldet) EXPECT_NE(m.text.find("/tmp/bericht.rtf"), std::string::npos);
    EXPECT_NE(gemeldet[0].text.find("xdg-utils"), std::string::npos) << gemeldet[0].text;
    EXPECT_NE(gemeldet[1].text.find("KELF_PRINT_PROGRAM"), std::string::npos) << gemeldet[1].text;
    for (const PositionsMeldung& m : gemeldet) EXPECT_EQ(m.art, MeldungsArt::Warnung) << m.text;
    EXPECT_EQ(FindProgram("sh"), "sh");  // found along PATH
    EXPECT_EQ(FindProgram("/bin/sh"), "/bin/sh");

    // With a viewer and a printer at hand, a report that is not there is named, unmarked.
    gemeldet.clear();
    ScopedEnv drucker("KELF_PRINT_PROGRAM", "/bin/true");
    const std::string lister = std::exchange(settings::theRegSettings().lister, "/bin/true");
    EXPECT_FALSE(OpenOutputInViewer("/no/such/bericht.rtf", senke));
    EXPECT_FALSE(PrintOutputFile("/no/such/bericht.rtf", senke));
    settings::theRegSettings().lister = lister;
    EXPECT_TRUE(ui::MessageService::instance().records().empty());
    ASSERT_EQ(gemeldet.size(), 2u);
    EXPECT_EQ(gemeldet[0].text, "Fehler beim Öffnen der Datei /no/such/bericht.rtf");
    EXPECT_EQ(gemeldet[1].text, "Datei '/no/such/bericht.rtf' nicht gefunden!");
    for (const PositionsMeldung& m : gemeldet) {
        EXPECT_EQ(m.art, MeldungsArt::Meldung) << m.text;
        EXPECT_EQ(m.titel, "") << m.text;
    }
}

}  // namespace
