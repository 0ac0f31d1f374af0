/*
 * Checks how ProgDB gathers its program entries and how a position file is traced back to one of
 * them. The tests of this lay program-info documents and program files below the fixture's root_
 * before they construct the ProgDB, since the entries are collected from what is installed then.
 * Position files may follow later, because FindByFile reads them when it is called. The readers
 * behind that lookup, for XML heads, classic designations and zip containers, are also tested
 * directly with damaged input. The last test adds entries by hand to check who destroys the module
 * windows.
 */
#include "common/settings/prog_db.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <fstream>

#include "common/settings/classic_programs.h"
#include "common/settings/position_file_id.h"
#include "platform/qxdom/qxdom.h"
#include "platform/registry/registry.h"
#include "settings_fixture.h"

namespace {

using settings::ProgDB;
using settings::ProgDBEntry;

// A plain aggregate, so attribute lists can be written in braces. The lists are vectors because
// tests append to them and replace elements by position.
struct Attr {
    std::string name;
    std::string value;
};

// Adds the "pi" folder for program-info documents to the settings fixture, and helpers that write
// such documents, arbitrary files and zip containers below root_.
class ProgDBTest : public SettingsWorld {
protected:
    void SetUp() override {
        SettingsWorld::SetUp();
        std::filesystem::create_directories(root_ / "pi");
    }

    // A program-info document <root>/pi/<file> with root attributes, "interface"
    // attributes and `masks` companion-file masks.
    void WritePi(const std::string& file, const std::vector<Attr>& rootAttrs,
                 const std::vector<Attr>& iface = {}, int masks = 1, bool withIcon = true) {
        // The document is built without a path and gets its file name only when it is saved.
        const QXDOM_HANDLE doc = QXDOM_CreateDoc("");
        const QXDOM_HANDLE root = QXDOM_GetRootElement(doc);
        for (const Attr& a : rootAttrs) QXDOM_SetString(root, a.name, a.value);
        const QXDOM_HANDLE i = QXDOM_AddChildElement(root, "interface");
        for (const Attr& a : iface) QXDOM_SetString(i, a.name, a.value);
        // An empty element is enough here: its presence decides whether the program counts.
        if (withIcon) QXDOM_AddChildElement(root, "icon");
        const QXDOM_HANDLE files = QXDOM_AddChildElement(root, "additionalFiles");
        // "num" announces how many mask_ attributes follow, numbered from 0. With 2 masks they are
        // mask_0 = "%s.m0" and mask_1 = "%s.m1".
        QXDOM_SetInt(files, "num", masks);
        for (int m = 0; m < masks; ++m)
            QXDOM_SetString(files, "mask_" + std::to_string(m), "%s.m" + std::to_string(m));
        const QXDOM_HANDLE menu = QXDOM_AddChildElement(root, "contextmenue");
        QXDOM_SetString(menu, "desc", "Öffnen");
        QXDOM_SetString(menu, "command", "open");
        ASSERT_EQ(QXDOM_SaveDocAs(doc, Path("pi/" + file)), 1);
        QXDOM_CloseDoc(doc);
    }

    // Attributes of a program that passes as installed and modular. Keep the order: the plug-in
    // test overwrites elements 5 (progType) and 6 (iconName) by index.
    static std::vector<Attr> Module(const std::string& id, const std::string& module,
                                    const std::string& version) {
        return {{"shortProgName", id},    {"shortModuleName", module}, {"progName", id + " Programm"},
                {"progVersion", version}, {"bModularisieren", "1"},    {"progType", "0"},
                {"iconName", "IDI_KELF"}};
    }

    // Creates missing parent folders and replaces an existing file. The stream closes with the
    // statement, so the contents can be read at once.
    void Touch(const std::string& relative, const std::string& content = "x") {
        std::filesystem::create_directories((root_ / relative).parent_path());
        std::ofstream(root_ / relative) << content;
    }

    // A zip container with the given entries (name, contents).
    void WriteZip(const std::string& relative,
                  const std::vector<std::pair<std::string, std::string>>& entries) {
        zipFile zf = zipOpen64(Path(relative).c_str(), APPEND_STATUS_CREATE);
        ASSERT_NE(zf, nullptr);
        for (const auto& [name, data] : entries) {
            // The entries are deflated like those of an ordinary archive, so the module type
            // cannot be found by searching the raw bytes.
            ASSERT_EQ(zipOpenNewFileInZip64(zf, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr,
                                            Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0),
                      ZIP_OK);
            ASSERT_EQ(zipWriteInFileInZip(zf, data.data(), static_cast<unsigned>(data.size())), ZIP_OK);
            // An entry has to be closed before the next one is opened; closing completes its
            // compressed data and checksum.
            zipCloseFileInZip(zf);
        }
        // This writes the central directory, without which the entries cannot be found.
        zipClose(zf, nullptr);
    }
};

TEST_F(ProgDBTest, ProgramInfoDocumentsFillEntriesAndOnlyInstalledModularOnesCount) {
    // One library lies in bin, where DLLName is looked up, the other one level above it, for the
    // document that tries to leave that folder.
    Touch("bin/libkelf.so");
    Touch("libouter.so");
    auto kelf = Module("KELF", "Decke", "2.5");
    // moduleName is the title for display; the key is formed with shortModuleName, here "Decke".
    kelf.push_back({"moduleName", "Hochbaudecke"});
    WritePi("kelf.pi", kelf,
            {{"DLLName", "libkelf.so"},
             {"calcDLLName", "libkelf.so"},
             {"calcProcName", "kelfCalc"},
             {"rtfDLLName", "libkelf.so"},
             {"rtfProcName", "kelfCreateRTF"}},
            2);
    // From here the documents depart from a valid one in a single respect: not modular, library
    // absent, library outside bin, no icon, no masks. Of these only the last is still accepted.
    WritePi("notmodular.pi", {{"shortProgName", "NOMOD"}, {"bModularisieren", "0"}});
    WritePi("missinglib.pi", Module("NOLIB", "", "1"), {{"DLLName", "libmissing.so"}});
    WritePi("outside.pi", Module("OUTSIDE", "", "1"), {{"DLLName", "..\\libouter.so"}});
    WritePi("noicon.pi", Module("NOICON", "", "1"), {}, 1, false);
    WritePi("nomasks.pi", Module("NOMASK", "", "1"), {}, 0);
    // The truncated document and the file with a foreign extension must not keep the others from
    // being read.
    Touch("pi/broken.pi", "<root progname=\"X\"");
    Touch("pi/readme.txt", "not a program-info document");

    ProgDB db;
    const ProgDBEntry* e = db.Find("KELF", "Decke");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->progName, "KELF Programm");
    EXPECT_EQ(e->moduleTitle, "Hochbaudecke");
    EXPECT_EQ(e->calcProcName, "kelfCalc");
    EXPECT_EQ(e->rtfProcName, "kelfCreateRTF");
    EXPECT_DOUBLE_EQ(e->progVersion, 2.5);
    // The icon name IDI_KELF is resolved to its number.
    EXPECT_EQ(e->iconId, 104);
    EXPECT_EQ(e->fileMasks, (std::vector<std::string>{"%s.m0", "%s.m1"}));
    EXPECT_EQ(e->contextMenuTexts, std::vector<std::string>{"Öffnen"});
    EXPECT_EQ(e->contextMenuCommands, std::vector<std::string>{"open"});
    EXPECT_GT(e->modifiedTime, 0);
    EXPECT_EQ(db.Find("KELF", "decke"), nullptr);  // keys are case-sensitive
    EXPECT_EQ(db.Find("KELFDecke", ""), e);        // the key is id + module name

    EXPECT_EQ(db.Find("NOMOD", ""), nullptr);
    EXPECT_EQ(db.Find("NOLIB", ""), nullptr);
    EXPECT_EQ(db.Find("OUTSIDE", ""), nullptr);
    EXPECT_EQ(db.Find("NOICON", ""), nullptr);
    ASSERT_NE(db.Find("NOMASK", ""), nullptr);
    EXPECT_TRUE(db.Find("NOMASK", "")->fileMasks.empty());
}

// Three documents share one key. 2.0 replaces 1.5, but the second 2.0 is not greater and changes
// nothing, so group "b" stays. progGroup serves only to tell them apart.
TEST_F(ProgDBTest, GreaterVersionWinsEqualVersionKeepsTheFirstAndBuiltinsReplaceDocuments) {
    auto older = Module("DUP", "", "1.5");
    older.push_back({"progGroup", "a"});
    auto newer = Module("DUP", "", "2.0");
    newer.push_back({"progGroup", "b"});
    auto same = Module("DUP", "", "2.0");
    same.push_back({"progGroup", "c"});
    WritePi("a.pi", older);
    WritePi("b.pi", newer);
    WritePi("c.pi", same);
    // Version 9 would win by the rule for documents, yet the built-in entry replaces it whatever
    // its version.
    auto rtf = Module("RTFPOS", "", "9");
    WritePi("d.pi", rtf);

    ProgDB db;
    ASSERT_NE(db.Find("DUP", ""), nullptr);
    EXPECT_EQ(db.Find("DUP", "")->progGroup, "b");
    const ProgDBEntry* text = db.Find("RTFPOS", "");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->progName, "Freie Textposition");
    EXPECT_EQ(text->progType, settings::kProgTypeFreeTextPosition);
    EXPECT_EQ(text->iconId, 106);
    // The document brought one mask; the empty list shows that the entry is replaced as a whole
    // and not merged.
    EXPECT_TRUE(text->fileMasks.empty());
    ASSERT_NE(db.Find("VORRTF", ""), nullptr);
}

TEST_F(ProgDBTest, MissingPiFolderLeavesTheBuiltinEntries) {
    std::filesystem::remove_all(root_ / "pi");
    ProgDB db;
    // The two are RTFPOS and VORRTF.
    EXPECT_EQ(db.Entries().size(), 2u);  // no classic program is installed
    EXPECT_NE(db.Find("RTFPOS", ""), nullptr);
}

TEST_F(ProgDBTest, PositionDocumentsAreFoundByTheirHead) {
    Touch("bin/libkelf.so");
    WritePi("kelf.pi", Module("KELF", "Decke", "1"), {{"DLLName", "libkelf.so"}});
    const QXDOM_HANDLE doc = QXDOM_CreateDoc("");
    QXDOM_SetString(QXDOM_GetRootElement(doc), "progname", "KELF");
    QXDOM_SetString(QXDOM_GetRootElement(doc), "modulename", "Decke");
    // The capital extension checks that the file type is recognised regardless of case.
    ASSERT_EQ(QXDOM_SaveDocAs(doc, Path("Pos 1.QXX")), 1);
    QXDOM_CloseDoc(doc);
    Touch("other.qxx", "<root progname=\"OTHER\" modulename=\"\"/>");

    ProgDB db;
    EXPECT_EQ(db.FindByFile(Path("Pos 1.QXX")), db.Find("KELF", "Decke"));
    // The comparison above would also hold if both lookups returned null, so a hit is demanded
    // separately.
    EXPECT_NE(db.FindByFile(Path("Pos 1.QXX")), nullptr);
    EXPECT_EQ(db.FindByFile(Path("other.qxx")), nullptr);
    EXPECT_EQ(db.FindByFile(Path("missing.qxx")), nullptr);
    EXPECT_EQ(db.FindByFile(Path("notes.txt")), nullptr);
    // The extension counts in the last part of the path, not in a folder name.
    EXPECT_EQ(db.FindByFile(Path("dir.qxx/file")), nullptr);
    // An RTF file is assigned by its extension alone; this one does not even exist.
    EXPECT_EQ(db.FindByFile(Path("Bericht.RTF")), db.Find("RTFPOS", ""));
}

// Feeds heads of different shape to the reader. With <doc> in place of <root> the id and module
// are still found but the version is not, and with a progname of 201 characters none of them is.
TEST_F(ProgDBTest, ReadPositionHeaderTakesTheVersionOnlyBehindRoot) {
    struct Case {
        std::string head;
        std::string id, module, version;
    };
    const Case cases[] = {
        {"<root progname=\"A\" modulename=\"B\" version=\"3\">", "A", "B", "3"},
        {"<?xml version=\"1.0\"?><root progname=\"A\" modulename=\"\">", "A", "", ""},
        {"<doc progname=\"A\" modulename=\"B\" version=\"3\">", "A", "B", ""},
        {"<root progname=\"A" + std::string(200, 'x') + "\" modulename=\"B\">", "", "", ""},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        Touch("h.qxx", c.head);
        // The question marks show that the results are overwritten even when the head holds
        // nothing, as with the empty file, which still counts as read.
        std::string id = "?", module = "?", version = "?";
        EXPECT_TRUE(settings::ReadPositionHeader(Path("h.qxx"), id, module, &version));
        EXPECT_EQ(id, c.id) << c.head;
        EXPECT_EQ(module, c.module) << c.head;
        EXPECT_EQ(version, c.version) << c.head;
    }
    // A file that cannot be opened is reported as false and leaves the caller's id alone. The
    // version argument may be omitted.
    std::string id = "keep", module = "keep";
    EXPECT_FALSE(settings::ReadPositionHeader(Path("none.qxx"), id, module));
    EXPECT_EQ(id, "keep");

    EXPECT_EQ(settings::GetHeaderAttr("a=\"1\" b=\"2\"", "b"), "2");
    // A value without its closing quote counts as absent, as does a name without a value.
    EXPECT_EQ(settings::GetHeaderAttr("a=\"1", "a"), "");
    EXPECT_EQ(settings::GetHeaderAttr("a", "a"), "");
    EXPECT_EQ(settings::GetHeaderAttr("x=\"1\"", "y"), "");
}

TEST_F(ProgDBTest, ClassicFilesAreFoundByTheirDesignation) {
    // A classic program counts as installed when its executable lies in bin. The file names differ
    // from the ids: TRDEDW.EXE stands for TRAG/DE, for example.
    Touch("bin/DT10DW.EXE");
    Touch("bin/TRDEDW.EXE");
    Touch("bin/TR10W.EXE");
    Touch("bin/LA10DW.EXE");
    // Only the first line counts, so a leading line break yields nothing. In the first case the
    // designation starts at the apostrophe and ends at the blank, giving QX-DT10, and the QX-EF10
    // of the second line is ignored. QX-TRDE and LASTAUFSTELLUNG are translated to the
    // designations of their programs.
    const std::pair<const char*, const char*> designations[] = {
        {"Projekt 'QX-DT10 Durchlauftraeger\n'QX-EF10", "QX-DT10"},
        {"Position QX-TR10\n", "QX-TR10"},
        {"'QX-TRDE", "QX-TRAG/DE"},
        {"Eine LASTAUFSTELLUNG", "QX-LA10"},
        {"-", "-"},
        {"'", ""},
        {"\nQX-DT10", ""},
        {"nichts", ""},
    };
    for (const auto& [head, designation] : designations) {
        Touch("c.qx1", head);
        EXPECT_EQ(settings::ReadClassicDesignation(Path("c.qx1")), designation) << head;
    }

    ProgDB db;
    EXPECT_EQ(db.Entries().size(), 2u + 4u);  // RTFPOS, VORRTF and the four installed programs
    // The id is the designation without its "QX-": a head with 'QX-TRDE is read as QX-TRAG/DE and
    // leads to TRAG/DE.
    const std::pair<const char*, const char*> files[] = {
        {"'QX-DT10", "DT10"}, {"'QX-TRDE", "TRAG/DE"}, {"x QX-TR10", "TR10"}, {"LASTAUFSTELLUNG", "LA10"}};
    for (const auto& [head, id] : files) {
        // The same file is rewritten in each pass while the database stays, so the head must be
        // read anew on every lookup.
        Touch("c.qx1", head);
        const ProgDBEntry* e = db.FindByFile(Path("c.qx1"));
        ASSERT_NE(e, nullptr) << head;
        EXPECT_EQ(e->progId, id);
        EXPECT_EQ(e->moduleName, "classic");
        EXPECT_EQ(e->progType, settings::kProgTypeClassic);
        EXPECT_EQ(e->fileMasks, (std::vector<std::string>{"%s.rtf", "%s.zlw", "%s.sdb"}));
    }
    Touch("c.qx1", "'QX-EF10");  // not installed
    EXPECT_EQ(db.FindByFile(Path("c.qx1")), nullptr);
}

TEST_F(ProgDBTest, ZipContainersAreFoundByTheirModuleType) {
    WritePi("stahl.pi", Module("QZSTAHL", "", "1"));
    const std::string desc = "QZMD_description.xml";
    // The first entry carries a decoy type 600; the result 101 proves that the type is taken from
    // the description entry.
    WriteZip("ok.qzp", {{"readme.txt", "ModuleType=\"600\""}, {desc, "<d ModuleType=\"101\" x=\"1\"/>"}});
    EXPECT_EQ(settings::ReadZipModuleType(Path("ok.qzp")), 101);
    std::filesystem::copy_file(Path("ok.qzp"), Path("Upper.QZP"));
    ProgDB db;
    // Module type 101 is mapped to the program id QZSTAHL, whose document was written above.
    ASSERT_NE(db.FindByFile(Path("Upper.QZP")), nullptr);
    EXPECT_EQ(db.FindByFile(Path("Upper.QZP"))->progId, "QZSTAHL");

    // Archives that are intact but whose contents are lacking give 0. The exception is the type at
    // the very end: its digits are read as 1 although the closing quote is missing.
    const std::pair<std::string, std::vector<std::pair<std::string, std::string>>> containers[] = {
        {"short name", {{"QZMD.xml", "ModuleType=\"101\""}}},
        {"no type", {{desc, "<d/>"}}},
        {"type at the end", {{desc, "ModuleType=\"1"}}},
        {"type cut short", {{desc, "ModuleType="}}},
        {"not a number", {{desc, "ModuleType=\"abc\""}}},
        {"empty entry", {{desc, ""}}},
        {"no entries", {}},
    };
    for (const auto& [what, entries] : containers) {
        WriteZip("bad.qzp", entries);
        EXPECT_EQ(settings::ReadZipModuleType(Path("bad.qzp")), what == "type at the end" ? 1 : 0) << what;
        // Removed so that no pass can read the archive of the one before.
        std::filesystem::remove(Path("bad.qzp"));
    }

    // Damaged archives: garbage, a truncated copy, a missing file.
    Touch("garbage.qzp", std::string(5000, 'P') + "PK\x05\x06" + std::string(30, '\xff'));
    // The garbage contains the signature of a zip end record followed by 0xff bytes, so a reader
    // may find the record, but its counts and offsets are nonsense.
    EXPECT_EQ(settings::ReadZipModuleType(Path("garbage.qzp")), 0);
    std::string bytes;
    {
        std::ifstream in(Path("ok.qzp"), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Half the file and the copy short of 10 bytes both lack a complete end record; 40 bytes reach
    // no further than the first entry's header and name.
    for (std::size_t cut : {bytes.size() / 2, bytes.size() - 10, std::size_t{40}}) {
        Touch("cut.qzp", bytes.substr(0, cut));
        EXPECT_EQ(settings::ReadZipModuleType(Path("cut.qzp")), 0) << cut;
    }
    // The description lies compressed in the archive: flip bytes of its data.
    std::string flipped = bytes;
    // The first occurrence of the name is in the entry's local header, directly before its data;
    // the directory at the end repeats it. Flipping ten bytes there leaves the entry findable but
    // its contents corrupt.
    const std::size_t data = flipped.find(desc) + desc.size();
    for (std::size_t i = data; i < data + 10 && i < flipped.size(); ++i)
        flipped[i] = static_cast<char>(~flipped[i]);
    Touch("flipped.qzp", flipped);
    EXPECT_EQ(settings::ReadZipModuleType(Path("flipped.qzp")), 0);
    EXPECT_EQ(settings::ReadZipModuleType(Path("missing.qzp")), 0);
    EXPECT_EQ(db.FindByFile(Path("garbage.qzp")), nullptr);
}

TEST_F(ProgDBTest, LargeDescriptionIsReadOnlyToItsBound) {
    // With 5 bytes left before the bound only "Modul" still fits, so the attribute is not
    // recognised.
    std::string big(settings::kZipDescriptionBytes - 5, ' ');
    big += "ModuleType=\"200\"";  // begins inside the bound, its value beyond it
    WriteZip("big.qzp", {{"QZMD_description.xml", big}});
    EXPECT_EQ(settings::ReadZipModuleType(Path("big.qzp")), 0);
    std::string fits(100, ' ');
    // Here the type lies near the start; the 20000 blanks behind it must not matter.
    fits += "ModuleType=\"200\"" + std::string(20000, ' ');
    WriteZip("fits.qzp", {{"QZMD_description.xml", fits}});
    EXPECT_EQ(settings::ReadZipModuleType(Path("fits.qzp")), 200);
}

TEST_F(ProgDBTest, PlugInsDeclareTheirExtensionAndProgramThroughRegistryReferences) {
    // The reference [$HLM\software\Tools\Home] names the hive, the key software\Tools and its
    // value Home. It is replaced by the tools folder, and the backslash behind it becomes a path
    // separator.
    registry::WriteText("software\\Tools", "Home", (root_ / "tools").string(), registry::Hive::LocalMachine);
    Touch("tools/plug.bin");
    Touch("tools/plug.png");
    auto plug = Module("PLUG", "", "1");
    // Elements 5 and 6 of Module are progType and iconName. With the icon name -1 the plug-in
    // brings its own image.
    plug[5] = {"progType", "6"};
    plug[6] = {"iconName", "-1"};
    WritePi("plug.pi", plug,
            {{"plugInExt", ".ABC"},
             {"plugInExe", "[$HLM\\software\\Tools\\Home]\\plug.bin"},
             {"plugInTemplate", "[$HLM\\software\\Tools\\Home]\\vorlage.abc"}});
    // Its program does not exist, so neither the entry nor its extension xyz may be known.
    auto gone = Module("GONE", "", "1");
    gone[5] = {"progType", "6"};
    WritePi("gone.pi", gone, {{"plugInExt", "xyz"}, {"plugInExe", "missing.bin"}});

    ProgDB db;
    const ProgDBEntry* e = db.Find("PLUG", "");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->plugInExe, (root_ / "tools/plug.bin").string());
    // The template's path is resolved although no such file was created; only the program has to
    // exist.
    EXPECT_EQ(e->plugInTemplate, (root_ / "tools/vorlage.abc").string());
    // The declared ".ABC" also matches a file in small letters.
    EXPECT_EQ(db.FindByFile(Path("Plan.abc")), e);
    EXPECT_EQ(db.FindByFile(Path("Plan.xyz")), nullptr);
    EXPECT_EQ(db.Find("GONE", ""), nullptr);

    // Icons: the leading images first, then the plug-in's own, then the trailing ones.
    EXPECT_EQ(db.GetIconIndex(104), 0);
    // The leading images take the indices 0 to 7, so the plug-in's own image gets 8.
    EXPECT_EQ(db.GetIconIndex(174), 7);
    EXPECT_EQ(e->iconId, 8);
    // The image is the PNG beside the program with the same base name.
    EXPECT_EQ(db.GetImageList().images.at(8), "file:" + (root_ / "tools/plug.png").string());
    EXPECT_EQ(db.GetIconIndex(521), static_cast<int>(db.GetImageList().images.size()) - 4);
    // An icon number that is not in the list comes back unchanged.
    EXPECT_EQ(db.GetIconIndex(4711), 4711);
}

TEST_F(ProgDBTest, WindowsOfModulesAreDestroyedOnceUnlessKept) {
    // Counts the DestroyWindow calls in a variable of the test, which must outlive the database.
    struct Window : settings::ModuleWindow {
        explicit Window(int* count) : count_(count) {}
        void DestroyWindow() override { ++*count_; }
        int* count_;
    };
    int destroyed = 0;
    int kept = 0;
    {
        // The block ends the database's life before the counters are checked, since its destructor
        // destroys the windows.
        ProgDB db;
        ProgDBEntry shared;
        shared.inputWindow = std::make_shared<Window>(&destroyed);
        // Input and preview share one window, which must be destroyed once and not once per
        // pointer.
        shared.previewWindow = shared.inputWindow;
        db.Add("A", "", shared);
        ProgDBEntry keep;
        // With this flag set the database must leave the window undestroyed, so its counter stays
        // 0.
        keep.bNeverDeleteWnds = 1;
        keep.inputWindow = std::make_shared<Window>(&kept);
        db.Add("B", "", keep);
    }
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(kept, 0);
}

}  // namespace
