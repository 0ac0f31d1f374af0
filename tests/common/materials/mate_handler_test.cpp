// Lists, precedence, lookup, cache, name conversion and the material editor.
#include "common/materials/mate_handler.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "common/materials/mate_namen.h"
#include "mate_test_folders.h"
#include "platform/ui/message_service.h"

namespace {

using Names = std::vector<std::string>;

// Puts one material under the fixed path Beton/Normalbeton/norm with fck as its only property. The
// tests use fck as a marker: two entries with the same name are told apart by its value. A prio of
// -1 stands for an entry without a priority. The returned handle lets a caller change the entry or
// climb from it to its parents.
QXDOM_HANDLE Add(QXDOM_HANDLE root, const char* norm, const char* name, int prio, const char* fck) {
    const QXDOM_HANDLE o = QXMATE_AddObjekt(root, "Beton", "Normalbeton", norm, name, prio);
    QXMATE_SetEigenschaft(o, "fck", fck);
    return o;
}

// Each row gives the four inputs and the name expected afterwards. The last four rows differ from
// a converted one in a single input (code, name, category or subcategory) and must come back
// unchanged, so a rewrite that looked at the name alone would fail here.
TEST(MateNamen, Conversions) {
    struct Fall {
        const char *kat, *ukat, *norm, *name, *expected;
    };
    const Fall faelle[] = {
        {"Stahl", "Betonstahl", "EC2", "BSt 500 SA", "B500A"},
        {"Stahl", "Betonstahl", "EC2", "BSt 500 MA", "B500A"},
        {"Stahl", "Betonstahl", "EC2 NA (DE)", "BSt 500 SB", "B500B"},
        {"Stahl", "Betonstahl", "EC2 NA (DE)", "BSt 500 MB", "B500B"},
        {"Stahl", "Betonstahl", "DIN 1045-1", "BSt 500 SA", "BSt 500 SA"},  // still current there
        {"Stahl", "Betonstahl", "EC2", "BSt 500 S", "BSt 500 S"},
        {"Bewehrung", "Betonstahl", "EC2", "BSt 500 SA", "BSt 500 SA"},
        {"Stahl", "Lagermatten", "EC2", "BSt 500 MA", "BSt 500 MA"},
    };
    for (const Fall& f : faelle) {
        // The conversion rewrites its last argument in place, so each row works on its own copy
        // and f.name stays available for the failure text.
        std::string name = f.name;
        MateConvertStahlName(f.kat, f.ukat, f.norm, name);
        EXPECT_EQ(name, f.expected) << f.kat << "/" << f.ukat << "/" << f.norm << "/" << f.name;
    }
    std::string norm = "DIN 1045-I";
    MateConvertNorm(norm);
    EXPECT_EQ(norm, "DIN 1045-1");
    norm = "DIN 1045";
    MateConvertNorm(norm);
    EXPECT_EQ(norm, "DIN 1045");
}

TEST(MateHandler, OutdatedNamesFindCurrentMaterials) {
    CMateHandler handler(true);  // the shipped database
    Names din;
    EXPECT_EQ(handler.GetObjekte("Beton", "Normalbeton", "DIN 1045-I", din), 15);
    EXPECT_EQ(
        handler.GetMaterial("Beton", "Normalbeton", "DIN 1045-I", std::string_view("C30/37")).GetZahl("Ecm"),
        31900);
    // A std::string variable is passed here because this form of GetMaterial writes the converted
    // name back. The std::string_view form above finds the same materials but has no way to return
    // the current name.
    std::string name = "BSt 500 SA";
    const CMateObjekt stahl = handler.GetMaterial("Stahl", "Betonstahl", "EC2", name);
    EXPECT_EQ(name, "B500A");  // changed for the caller
    EXPECT_DOUBLE_EQ(stahl.GetZahl("epsilon_uk"), 25);
}

TEST(MateHandler, ListsByPriority) {
    ui::ScopedScriptedMessages messages;
    MateTestFolders folders;
    const QXDOM_HANDLE db = MateTestFolders::NewDatabase();
    // Priorities 1 and 3 only: four entries, two empty.
    for (auto [name, prio] : {std::pair{"Eins", "1"}, std::pair{"Drei", "3"}}) {
        // These two categories hold no materials; they exist only for the category list. "Beton"
        // itself comes into being with the first Add below.
        const QXDOM_HANDLE k = QXDOM_AddChildElement(db, "Kategorie");
        QXDOM_SetString(k, "Name", name);
        QXDOM_SetString(k, "Prioritaet", prio);
    }
    // Same priority: the first by name keeps the slot, the other follows at the end;
    // without priority: at the end in reading order.
    Add(db, "EC2", "Zeta", 0, "1");
    // Zeta and Alpha both ask for slot 0. Alpha sorts first and gets it, Beta takes slot 1, and
    // Zeta follows at index 2. Ohne2 and Ohne1 then keep their reading order, which is
    // deliberately not alphabetical.
    Add(db, "EC2", "Alpha", 0, "2");
    Add(db, "EC2", "Ohne2", -1, "3");
    Add(db, "EC2", "Beta", 1, "4");
    Add(db, "EC2", "Ohne1", -1, "5");
    // Saving also closes the document, so db and every handle taken from it are dead from here on.
    // The handler has to be created after this, since it reads the file.
    folders.SaveStandard(db);

    CMateHandler handler(true);
    Names names;
    // "Beton" was added third and got priority 2.
    EXPECT_EQ(handler.GetKategorien(names), 4);
    // The index in the list is the priority. Slot 0 is claimed by nobody and stays as an empty
    // string, and the returned count of 4 includes it.
    EXPECT_EQ(names, (Names{"", "Eins", "Beton", "Drei"}));
    EXPECT_EQ(handler.GetObjekte("Beton", "Normalbeton", "EC2", names), 5);
    EXPECT_EQ(names, (Names{"Alpha", "Beta", "Zeta", "Ohne2", "Ohne1"}));
    EXPECT_TRUE(ui::MessageService::instance().records().empty());
}

TEST(MateHandler, NegativePriorityIsReportedAndListedAtTheEnd) {
    ui::ScopedScriptedMessages messages;
    MateTestFolders folders;
    const QXDOM_HANDLE db = MateTestFolders::NewDatabase();
    Add(db, "EC2", "A", 0, "1");
    // The negative number is written straight into the attribute, after a regular Add with
    // priority 0, because -1 passed to Add means "no priority" and would not produce the mismatch.
    QXDOM_SetString(Add(db, "EC2", "Minus", 0, "1"), "Prioritaet", "-2");
    folders.SaveStandard(db);
    CMateHandler handler(true);
    Names names;
    // Without a sink the handler keeps the message for its caller; it shows nothing itself.
    handler.GetObjekte("Beton", "Normalbeton", "EC2", names);
    EXPECT_EQ(names, (Names{"A", "Minus"}));
    EXPECT_TRUE(ui::MessageService::instance().records().empty());
    // Fetching the messages also takes them out of the handler, which is why a second call a few
    // lines below returns an empty list.
    const std::vector<PositionsMeldung> behalten = handler.NimmMeldungen();
    ASSERT_EQ(behalten.size(), 1u);
    EXPECT_EQ(behalten[0].text, "mateHandler: priority mismatch!");
    EXPECT_EQ(behalten[0].art, MeldungsArt::Meldung);
    EXPECT_TRUE(handler.NimmMeldungen().empty());
    // With a sink it goes there, once per listing; the category lists never report.
    std::vector<std::string> gesendet;
    // The sink holds gesendet by reference, and gesendet is destroyed before handler. No listing
    // may therefore run after the end of this scope.
    handler.melde = [&gesendet](const PositionsMeldung& m) { gesendet.push_back(m.text); };
    handler.GetObjekte("Beton", "Normalbeton", "EC2", names);
    handler.GetObjekte("Beton", "Normalbeton", "EC2", names);
    handler.GetKategorien(names);
    // Two object listings give two messages. The category listing in between adds none, and
    // nothing is kept back in the handler once a sink is set.
    EXPECT_EQ(gesendet, (std::vector<std::string>(2, "mateHandler: priority mismatch!")));
    EXPECT_TRUE(handler.NimmMeldungen().empty());
}

// Standard database: C20 (0), C30 (1), C40 (2). User database: C30 again with
// other values at priority 5, and "Eigen" at priority 1 (taken by the standard's C30).
class Precedence : public ::testing::Test {
protected:
    // Writes both databases before the test body runs, so a handler created in the body finds
    // them. A test that needs another user database can save a new one over this one, as long as
    // it does so before it creates its handler.
    void SetUp() override {
        const QXDOM_HANDLE std = MateTestFolders::NewDatabase();
        Add(std, "EC2", "C20", 0, "20");
        Add(std, "EC2", "C30", 1, "30");
        Add(std, "EC2", "C40", 2, "40");
        folders.SaveStandard(std);
        const QXDOM_HANDLE user = MateTestFolders::NewDatabase();
        Add(user, "EC2", "C30", 5, "31");
        Add(user, "EC2", "Eigen", 1, "33");
        folders.SaveUser(user);
    }
    // As a fixture member this is built before SetUp and destroyed after the test body, so the
    // redirected paths hold for as long as a handler of the test exists.
    MateTestFolders folders;
};

TEST_F(Precedence, UserEntryWinsInListAndLookupAlike) {
    CMateHandler handler(true);
    Names names;
    handler.GetObjekte("Beton", "Normalbeton", "EC2", names);
    // C30 once, at the user's priority 5; "Eigen" takes slot 1, which C30 left.
    EXPECT_EQ(names, (Names{"C20", "Eigen", "C40", "", "", "C30"}));
    // The lookup has to follow the same precedence as the list. If it took the standard entry
    // instead, fck would read "30" while the list shows the user's C30 at index 5.
    const CMateObjekt c30 = handler.GetMaterial("Beton", "Normalbeton", "EC2", std::string_view("C30"));
    EXPECT_TRUE(c30.IsFromUserDB());
    EXPECT_EQ(c30.GetWert("fck"), "31");
    EXPECT_EQ(c30.GetPrioritaet(), 5);
    const CMateObjekt c40 = handler.GetMaterial("Beton", "Normalbeton", "EC2", std::string_view("C40"));
    EXPECT_FALSE(c40.IsFromUserDB());
    EXPECT_EQ(c40.GetWert("fck"), "40");
}

TEST_F(Precedence, StandardEntryKeepsItsSlotAgainstANewUserName) {
    // Replaces the user database from SetUp by one without C30. The standard C30 is then no longer
    // overridden and occupies slot 1, so Eigen, which also asks for 1, is moved to the end at
    // index 3.
    const QXDOM_HANDLE user = MateTestFolders::NewDatabase();
    Add(user, "EC2", "Eigen", 1, "33");
    folders.SaveUser(user);
    CMateHandler handler(true);
    Names names;
    handler.GetObjekte("Beton", "Normalbeton", "EC2", names);
    EXPECT_EQ(names, (Names{"C20", "C30", "C40", "Eigen"}));
}

TEST_F(Precedence, ClosedStandardDatabaseDoesNotHideTheUserDatabase) {
    CMateHandler handler(true);
    // Only the user entries are left: Eigen with priority 1 and C30 with priority 5. The list
    // still has six places, because slots 0, 2, 3 and 4 are filled with empty names to keep each
    // index equal to its priority.
    handler.OpenStandardDB(false);
    const CMateObjekt eigen = handler.GetMaterial("Beton", "Normalbeton", "EC2", std::string_view("Eigen"));
    EXPECT_EQ(eigen.GetWert("fck"), "33");
    Names names;
    handler.GetObjekte("Beton", "Normalbeton", "EC2", names);
    EXPECT_EQ(names, (Names{"", "Eigen", "", "", "", "C30"}));
    // C20 exists only in the closed database, so the lookup yields an empty object instead of a
    // leftover result.
    EXPECT_TRUE(handler.GetMaterial("Beton", "Normalbeton", "EC2", std::string_view("C20")).IsEmpty());
}

TEST(MateHandler, FirstCodeElementHoldingTheMaterialIsTaken) {
    MateTestFolders folders;
    const QXDOM_HANDLE db = MateTestFolders::NewDatabase();
    Add(db, "EC2", "C30", 0, "30");
    // A second "EC2" element below the same subcategory without that material.
    const QXDOM_HANDLE ukat = QXDOM_GetParentElement(QXDOM_GetParentElement(Add(db, "EC2", "X", 1, "1")));
    const QXDOM_HANDLE zweite = QXDOM_AddChildElement(ukat, "Norm");
    QXDOM_SetString(zweite, "Name", "EC2");
    QXDOM_SetString(QXDOM_AddChildElement(zweite, "Objekt"), "Name", "Anderes");
    folders.SaveStandard(db);

    CMateHandler handler(true);
    EXPECT_EQ(handler.GetMaterial("Beton", "Normalbeton", "EC2", std::string_view("C30")).GetWert("fck"),
              "30");
    // "Anderes" is held only by the second "EC2" element. The search must go on when the first
    // element with a matching name lacks the material; stopping there would return an empty
    // object.
    EXPECT_FALSE(handler.GetMaterial("Beton", "Normalbeton", "EC2", std::string_view("Anderes")).IsEmpty());
    const CMateObjekt fehlt = handler.GetMaterial("Beton", "Normalbeton", "EC2", std::string_view("C99"));
    EXPECT_TRUE(fehlt.IsEmpty());
    // A failed lookup is marked by priority -1, unlike a default-constructed CMateObjekt, which
    // has priority 1. Reading a property of the empty object gives an empty text.
    EXPECT_EQ(fehlt.GetPrioritaet(), -1);
    EXPECT_EQ(fehlt.GetWert("fck"), "");
}

TEST(MateHandler, RepeatedLookupIsServedFromTheCache) {
    CMateHandler handler(true);
    std::string name = "C30/37";
    handler.GetMaterial("Beton", "Normalbeton", "EC2", name);
    handler.GetMaterial("Beton", "Normalbeton", "EC2", name);
    EXPECT_EQ(handler.GetLadeZaehler(), 1);
    handler.GetMaterial("Beton", "Normalbeton", "EC2", std::string_view("C35/45"));
    handler.GetMaterial("Beton", "Normalbeton", "EC2", name);
    // The counter goes 1 for C30/37, 2 for C35/45 and 3 for C30/37 again. The cache thus holds
    // just the last material; one that kept both would stop at 2.
    EXPECT_EQ(handler.GetLadeZaehler(), 3);
    handler.OpenUserDB(false);  // any change of the databases empties the cache
    handler.GetMaterial("Beton", "Normalbeton", "EC2", name);
    EXPECT_EQ(handler.GetLadeZaehler(), 4);
    EXPECT_EQ(handler.GetUserRoot(), 0u);
    EXPECT_NE(handler.GetStandardRoot(), 0u);
}

TEST(MateHandler, MissingEditorIsReported) {
    ui::ScopedScriptedMessages messages;
    CMateHandler handler(true);
    // The name must not match any installed program, because the test depends on the start
    // failing.
    handler.SetEditorProgram("kelf-no-such-material-editor");
    std::string name = "C30/37";
    std::string grund;
    EXPECT_EQ(handler.EditMaterial("Beton", "Normalbeton", "EC2", name, false, &grund),
              CMateHandler::EditResult::NotStarted);
    // The caller is told why and decides how to show it; nothing is shown here.
    EXPECT_TRUE(ui::MessageService::instance().records().empty());
    EXPECT_NE(grund.find("Der Materialeditor \"kelf-no-such-material-editor\" ist nicht installiert"),
              std::string::npos)
        << grund;
    // Both databases are open again.
    EXPECT_NE(handler.GetStandardRoot(), 0u);
    EXPECT_NE(handler.GetUserRoot(), 0u);
}

TEST(MateHandler, EditorGetsAnArgumentVectorAndItsChangesAreRead) {
    MateTestFolders folders;
    const QXDOM_HANDLE std = MateTestFolders::NewDatabase();
    Add(std, "EC2", "C30", 0, "30");
    folders.SaveStandard(std);

    // The editor writes its arguments and stores a changed value in the user database.
    const std::filesystem::path args = folders.path() / "args.txt";
    const std::filesystem::path editor = folders.path() / "editor.sh";
    const QXDOM_HANDLE user = MateTestFolders::NewDatabase();
    Add(user, "EC2", "C30", 0, "32");
    const std::filesystem::path edited = folders.path() / "edited.xml";
    // The edited database is saved beside the script, not at the user path, so the handler does
    // not see it until the script copies it there. The document is closed by hand because
    // SaveUser, which would do that, is not used.
    QXDOM_SaveDocAs(QXDOM_GetDocOfElement(user), edited.string());
    QXDOM_CloseDoc(QXDOM_GetDocOfElement(user));
    {
        // The block ends the stream's life, so the script is flushed and closed before it is run.
        // Linux refuses to execute a file that is still open for writing.
        std::ofstream script(editor);
        // The script writes one argument per line, which makes any splitting or merging of
        // arguments visible. It creates the user folder itself, since MateTestFolders sets up only
        // the data folder.
        script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << args.string() << "'\n"
               << "mkdir -p '" << QXMATE_UserPath().parent_path().string() << "'\n"
               << "cp '" << edited.string() << "' '" << QXMATE_UserPath().string() << "'\n";
    }
    // A file created by std::ofstream has no execute permission, so the owner's execute bit has to
    // be added.
    chmod(editor.c_str(), 0700);

    CMateHandler handler(true);
    handler.SetEditorProgram(editor.string());
    // Besides checking the start value, this lookup puts C30 into the cache. The same lookup after
    // the edit then gives "32" only if the cached object was dropped.
    EXPECT_EQ(handler.GetMaterial("Beton", "Normalbeton", "EC2", std::string_view("C30")).GetWert("fck"),
              "30");
    std::string name = "C30";
    EXPECT_EQ(handler.EditMaterial("Beton", "Normalbeton", "EC2", name, true), CMateHandler::EditResult::Ok);
    EXPECT_EQ(handler.GetMaterial("Beton", "Normalbeton", "EC2", std::string_view("C30")).GetWert("fck"),
              "32");

    // A name with quotes and shell characters reaches the editor as one argument.
    std::string odd = "C30 \"x\"; rm -rf $HOME";
    // The script overwrites args.txt on each run, so the text below comes from this call alone.
    // The outdated code name is converted before it reaches the editor, while the odd material
    // name passes through unchanged.
    handler.EditMaterial("Beton", "Normalbeton", "DIN 1045-I", odd, false);
    std::ifstream in(args);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "kat=Beton\nukat=Normalbeton\nnorm=DIN 1045-1\nobjekt=C30 \"x\"; rm -rf $HOME\n");
}

}  // namespace

namespace {

TEST(MateHandler, GlobalHandlerOpensBothDatabasesAndLogsItsStart) {
    MateTestFolders folders;
    const QXDOM_HANDLE db = MateTestFolders::NewDatabase();
    Add(db, "EC2", "C30", 0, "30");
    folders.SaveStandard(db);
    std::filesystem::create_directories(folders.path() / "bin");
    const char* old = std::getenv("KELF_PROGRAM_DIR");
    // Copied into a string at once, because the pointer from getenv may become invalid when setenv
    // changes the variable below.
    const std::string oldProgram = old ? old : "";
    setenv("KELF_PROGRAM_DIR", (folders.path() / "bin").c_str(), 1);
    setenv("KELF_STATE_HOME", folders.path().c_str(), 1);

    // The environment must be prepared before the first call of theMateHandler() in the process,
    // because creating the handler opens the databases and writes the startup log. Later calls
    // return the same object.
    CMateHandler& handler = theMateHandler();
    EXPECT_EQ(&handler, &theMateHandler());
    EXPECT_NE(handler.GetStandardRoot(), 0u);
    EXPECT_NE(handler.GetUserRoot(), 0u);
    EXPECT_EQ(handler.GetMaterial("Beton", "Normalbeton", "EC2", std::string_view("C30")).GetWert("fck"),
              "30");

    std::ifstream in(folders.path() / "log" / "startup.log");
    std::string line;
    std::vector<std::string> markers;
    while (std::getline(in, line)) markers.push_back(line.substr(line.find("] ") + 2));
    // The comparison covers number and order of the log lines, each cut after its first "] ". A
    // second start writing to the same log would add markers and fail here.
    EXPECT_EQ(markers, (Names{"CMateHandler():110", "CMateHandler():115", "CMateHandler():117"}));
    // The global handler outlives this test, whereas the folder with its databases is removed at
    // the end, so both are closed explicitly.
    handler.OpenStandardDB(false);
    handler.OpenUserDB(false);
    if (oldProgram.empty()) {
        unsetenv("KELF_PROGRAM_DIR");
    } else {
        setenv("KELF_PROGRAM_DIR", oldProgram.c_str(), 1);
    }
    unsetenv("KELF_STATE_HOME");
}

}  // namespace
