/*
 * Exercises the material databases through integer handles: opening the standard and the user
 * database, adding objects with properties, saving, reopening and refusing damaged input. A failed
 * open gives handle 0 and leaves its reason in QXMATE_GetLastError. Tests that need files of their
 * own create a Folders object before the first database call, because it redirects both folders
 * through environment variables. Stored values are checked by closing the database and opening it
 * again, so that they come from the file.
 */
#include "platform/qxmate/qxmate.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/os/folders.h"
#include "platform/ui/message_service.h"

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Points the data and configuration folders at a private folder for one test.
class Folders {
public:
    // The old values are read before setenv replaces them. tmp_ is declared ahead of the strings,
    // so the folder object is already built when its path is used here.
    Folders() {
        oldData_ = Get("KELF_DATA_DIR");
        oldConfig_ = Get("KELF_CONFIG_HOME");
        setenv("KELF_DATA_DIR", (tmp_.path() / "data").c_str(), 1);
        setenv("KELF_CONFIG_HOME", (tmp_.path() / "config").c_str(), 1);
    }
    // The body runs before the members are destroyed, so the variables stop naming the private
    // folder while tmp_ still exists.
    ~Folders() {
        setenv("KELF_DATA_DIR", oldData_.c_str(), 1);
        setenv("KELF_CONFIG_HOME", oldConfig_.c_str(), 1);
    }
    const std::filesystem::path& path() const { return tmp_.path(); }

private:
    // Copies the value, since the pointer from getenv may not outlive a later setenv of the same
    // name. A variable that is not set gives an empty string.
    static std::string Get(const char* name) {
        const char* v = std::getenv(name);
        return v ? v : "";
    }
    os::PrivateTempFolder tmp_;
    std::string oldData_, oldConfig_;
};

TEST(QxMate, StandardDatabaseIsFoundThroughTheDataFolder) {
    // Run from the build tree: no data beside the test program, so the
    // repository's data folder named by KELF_SOURCE_DIR serves.
    ASSERT_NE(std::getenv("KELF_SOURCE_DIR"), nullptr);
    EXPECT_EQ(QXMATE_StandardPath(),
              std::filesystem::path(std::getenv("KELF_SOURCE_DIR")) / "data" / "materials" / "materials.xml");
    const QXDOM_HANDLE root = QXMATE_OpenStandard();
    ASSERT_NE(root, 0u) << QXMATE_GetLastError();
    const QXDOM_HANDLE beton = QXDOM_FindFirstChildWithAttr(root, "Name", "Beton");
    EXPECT_EQ(QXDOM_GetElementName(beton), "Kategorie");
    // The standard database is never written by this system.
    EXPECT_EQ(QXMATE_SaveUser(root), 0);
    // The refused save left the handle open, so the first close gives 1. The second finds nothing
    // to close and gives 0.
    EXPECT_EQ(QXMATE_Close(root), 1);
    EXPECT_EQ(QXMATE_Close(root), 0);
}

TEST(QxMate, MissingOrDamagedStandardDatabaseIsNotOpen) {
    ui::ScopedScriptedMessages messages;
    Folders folders;
    EXPECT_EQ(QXMATE_OpenStandard(), 0u);
    EXPECT_NE(QXMATE_GetLastError().find("materials.xml"), std::string::npos);

    // The first half ran without any data folder. An ofstream makes no folders, so they must exist
    // before the cut-off file is written.
    std::filesystem::create_directories(folders.path() / "data" / "materials");
    // The stream is a temporary and closes at the end of this statement, so the text is on disk
    // before the next open reads it.
    std::ofstream(folders.path() / "data" / "materials" / "materials.xml")
        << "<root><Kategorie Name=\"Beton\"";
    EXPECT_EQ(QXMATE_OpenStandard(), 0u);
    EXPECT_FALSE(QXMATE_GetLastError().empty());
}

TEST(QxMate, UserDatabaseStartsEmptyAndIsSavedInTheConfigurationFolder) {
    Folders folders;
    const std::filesystem::path file = folders.path() / "config" / "materials" / "user-materials.xml";
    EXPECT_EQ(QXMATE_UserPath(), file);

    QXDOM_HANDLE root = QXMATE_OpenUser();
    ASSERT_NE(root, 0u);
    EXPECT_EQ(QXDOM_GetChildCount(root), 0u);
    EXPECT_FALSE(std::filesystem::exists(file));  // opening writes nothing

    // Builds the whole path Kategorie, Unterkategorie, Norm, Objekt below the empty root and
    // returns the innermost element.
    const QXDOM_HANDLE objekt = QXMATE_AddObjekt(root, "Beton", "Normalbeton", "EC2", "C30/37 Sonder", 20);
    ASSERT_NE(objekt, 0u);
    // The third argument ends up in Wert01, the fourth in Formel and the sixth in Einheit, as the
    // checks after reopening show. The next call leaves out the last two.
    EXPECT_EQ(QXMATE_SetEigenschaft(objekt, "fck", "31", "", "Druckfestigkeit", "N/mm²"), 1);
    EXPECT_EQ(QXMATE_SetEigenschaft(objekt, "fcm", "0", "fck+8"), 1);
    // The same path again reuses every level.
    EXPECT_EQ(QXMATE_AddObjekt(root, "Beton", "Normalbeton", "EC2", "C30/37 Sonder", 20), objekt);
    ASSERT_EQ(QXMATE_SaveUser(root), 1) << QXMATE_GetLastError();
    QXMATE_Close(root);

    // A second open parses the saved file, so the checks below see what was stored and not the
    // tree that was just closed.
    root = QXMATE_OpenUser();
    ASSERT_NE(root, 0u);
    const QXDOM_HANDLE kat = QXDOM_FindFirstChild(root, "Kategorie");
    EXPECT_EQ(QXDOM_GetString(kat, "Name"), "Beton");
    // The priority 20 passed to AddObjekt belongs to the Objekt alone; the Kategorie created on
    // the way gets 0.
    EXPECT_EQ(QXDOM_GetString(kat, "Prioritaet"), "0");
    const QXDOM_HANDLE norm = QXDOM_FindFirstChild(QXDOM_FindFirstChild(kat, "Unterkategorie"), "Norm");
    const QXDOM_HANDLE stored = QXDOM_FindFirstChild(norm, "Objekt");
    EXPECT_EQ(QXDOM_GetString(stored, "Name"), "C30/37 Sonder");
    EXPECT_EQ(QXDOM_GetString(stored, "Prioritaet"), "20");
    const QXDOM_HANDLE fck = QXDOM_FindFirstChildWithAttr(stored, "Kurzname", "fck");
    EXPECT_EQ(QXDOM_GetString(fck, "Wert01"), "31");
    EXPECT_EQ(QXDOM_GetString(fck, "Einheit"), "N/mm²");
    EXPECT_EQ(QXDOM_GetString(QXDOM_FindFirstChildWithAttr(stored, "Kurzname", "fcm"), "Formel"), "fck+8");
    QXMATE_Close(root);
}

TEST(QxMate, DamagedUserDatabaseIsLeftAsItIs) {
    ui::ScopedScriptedMessages messages;
    Folders folders;
    const std::filesystem::path file = folders.path() / "config" / "materials" / "user-materials.xml";
    std::filesystem::create_directories(file.parent_path());
    // The text ends inside a tag, so no complete tree can be read from it. It is kept in a
    // variable to compare the file with it afterwards.
    const std::string broken = "<root><Kategorie Name=\"Beton\"><Unterkategorie";
    std::ofstream(file) << broken;

    EXPECT_EQ(QXMATE_OpenUser(), 0u);
    EXPECT_FALSE(QXMATE_GetLastError().empty());
    EXPECT_EQ(ReadFile(file), broken);
}

// A priority that is no whole number, does not fit 32 bits or lies above the bound refuses the
// database like a damaged file, with its line named, before anything is sized by it (a priority of
// 2147483647 once overflowed the list length, one of 100,000,000 sized a list of that many names).
// The file stays as it was. A priority within the bound, a negative one and none at all pass.
TEST(QxMate, PriorityThatDoesNotFitRefusesTheDatabaseWithItsLine) {
    ui::ScopedScriptedMessages messages;
    Folders folders;
    const std::filesystem::path file = folders.path() / "config" / "materials" / "user-materials.xml";
    std::filesystem::create_directories(file.parent_path());
    // 2147483647 still fits 32 bits and so gets the message about the bound, while 99999999999
    // gets the one about the size. The bound itself, 10000, passes.
    const struct {
        const char* prioritaet;
        const char* grund;  // "" when the database opens
    } faelle[] = {
        {"100000000", "Zeile 5: die Priorität \"100000000\" ist größer als 10000"},
        {"2147483647", "Zeile 5: die Priorität \"2147483647\" ist größer als 10000"},
        {"99999999999", "Zeile 5: die Priorität \"99999999999\" passt in keine ganze Zahl von 32 Bit"},
        {"-99999999999", "Zeile 5: die Priorität \"-99999999999\" passt in keine ganze Zahl von 32 Bit"},
        {"2.5", "Zeile 5: die Priorität \"2.5\" ist keine ganze Zahl"},
        {"1e9", "Zeile 5: die Priorität \"1e9\" ist keine ganze Zahl"},
        {"10000", ""},
        {" 7 ", ""},
        {"-1", ""},
        {"", ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.prioritaet);
        const std::string text = std::string("<root progname=\"kelf\" modulename=\"Materialdatenbank\">\n") +
                                 "<Kategorie Name=\"Beton\" Prioritaet=\"0\">\n"
                                 "<Unterkategorie Name=\"Normalbeton\" Prioritaet=\"0\"><Norm Name=\"EC2\">\n"
                                 "<Objekt Name=\"C1\"\n Prioritaet=\"" +
                                 f.prioritaet + "\"/>\n</Norm></Unterkategorie></Kategorie></root>\n";
        // Each row replaces the same file; truncating keeps the end of a longer earlier text from
        // remaining.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        const QXDOM_HANDLE root = QXMATE_OpenUser();
        if (*f.grund == '\0') {
            EXPECT_NE(root, 0u) << QXMATE_GetLastError();
            QXMATE_Close(root);
        } else {
            EXPECT_EQ(root, 0u);
            EXPECT_EQ(QXMATE_GetLastError(), f.grund);
            EXPECT_EQ(ReadFile(file), text);
        }
    }
}

// Incomplete input is answered with handle 0, or with 0 from SetEigenschaft: no root, an empty
// object name, an empty property name.
TEST(QxMate, AddObjektRefusesIncompleteInput) {
    EXPECT_EQ(QXMATE_AddObjekt(0, "Beton", "Normalbeton", "EC2", "C1", 0), 0u);
    const QXDOM_HANDLE doc = QXDOM_CreateDoc("");
    const QXDOM_HANDLE root = QXDOM_GetRootElement(doc);
    EXPECT_EQ(QXMATE_AddObjekt(root, "Beton", "Normalbeton", "EC2", "", 0), 0u);
    // A priority of -1 means that the attribute is not written, which differs from writing 0.
    const QXDOM_HANDLE ohne = QXMATE_AddObjekt(root, "Beton", "Normalbeton", "EC2", "C1", -1);
    EXPECT_FALSE(QXDOM_HasAttr(ohne, "Prioritaet"));
    EXPECT_EQ(QXMATE_SetEigenschaft(ohne, "", "1"), 0);
    // The tree came from QXDOM_CreateDoc and not from a QXMATE open, so it is closed through its
    // document handle.
    QXDOM_CloseDoc(doc);
}

}  // namespace
