// Load take-over records: normalisation, document form, the list, and the
// source position they open.

#include <gtest/gtest.h>

#include <filesystem>

#include "common/takeover/last_uebernahme.h"
#include "platform/os/folders.h"
#include "platform/qxdom/qxdom.h"
#include "platform/ui/message_service.h"

namespace {

// Owns a document with an "input" element under its root and closes it on destruction, also when
// an assertion leaves the test early. Copying is forbidden because two owners would close the same
// handle.
class Doc {
public:
    Doc() : doc(QXDOM_CreateDoc("")) { input = QXDOM_AddChildElement(QXDOM_GetRootElement(doc), "input"); }
    ~Doc() { QXDOM_CloseDoc(doc); }
    Doc(const Doc&) = delete;
    Doc& operator=(const Doc&) = delete;
    QXDOM_HANDLE doc;
    QXDOM_HANDLE input = 0;
};

// Only the load case, the force in val[2] and the length vary. ltype is left alone on purpose:
// writing a record decides whether its loads are line or point loads.
LULoad Load(int lc, double fz, double length) {
    LULoad load;
    load.lc = lc;
    load.lcGen.SetText("3,7");
    load.desc = "infolge Einw. Eigengewicht";
    load.node = 1;
    load.direction = 2;
    load.offset = 1.5;
    load.length = length;
    load.val[2] = fz;
    load.val[4] = -0.25;
    return load;
}

// Counts direct children only; a handle of 0 ends the search.
int CountChildren(QXDOM_HANDLE parent, const char* name) {
    int n = 0;
    for (QXDOM_HANDLE c = QXDOM_FindFirstChild(parent, name); c != 0; c = QXDOM_FindNextChild(c, name)) ++n;
    return n;
}

}  // namespace

TEST(LCGenList, TextFormAndParsing) {
    struct Case {
        const char* text;
        std::vector<long> values;
    };
    // Blanks around a number are ignored, and an empty text gives an empty list, not a single 0.
    const Case cases[] = {
        {"3,7 , 12", {3, 7, 12}},
        {"", {}},
        {"5", {5}},
        {"-4,x,9", {-4, 0, 9}},  // C integer conversion: no number reads as 0
    };
    for (const Case& c : cases) {
        LCGenList list;
        list.SetText(c.text);
        EXPECT_EQ(list.Values(), c.values) << c.text;
    }
    LCGenList list;
    list.SetValues({3, 7, 12});
    // The text form has no blanks, so "3,7 , 12" would come back as "3,7,12".
    EXPECT_EQ(list.GetText(), "3,7,12");
}

TEST(LUData, SpacingAndFactorAreNormalisedOnReading) {
    struct Case {
        double e, faktor, expectedE, expectedFaktor;
    };
    // Values too close to zero are replaced by 1.0. The factor is judged without its sign: -0.0009
    // becomes 1.0, while -2.0 and exactly 0.001 are kept.
    const Case cases[] = {
        {0.0, 0.0004, 1.0, 1.0},
        {0.0009, -2.0, 1.0, -2.0},
        {0.5, -0.0009, 0.5, 1.0},
        {2.5, 0.001, 2.5, 0.001},
    };
    for (const Case& c : cases) {
        Doc doc;
        const QXDOM_HANDLE list = QXDOM_AddChildElement(doc.input, "lastUebernahme");
        const QXDOM_HANDLE lu = QXDOM_AddChildElement(list, "lu");
        QXDOM_SetDouble(lu, "e", c.e);
        QXDOM_SetDouble(lu, "Faktor", c.faktor);
        LUData record;
        ASSERT_TRUE(record.ReadData(list, true));
        EXPECT_DOUBLE_EQ(record.e, c.expectedE) << c.e;
        EXPECT_DOUBLE_EQ(record.Faktor, c.expectedFaktor) << c.faktor;
        EXPECT_TRUE(record.EinwSrc2DestMax.empty());
        EXPECT_FALSE(record.aktiv);  // a missing "aktiv" reads as 0
        // The call with true has read the only "lu"; the call with false finds no further one, and
        // its result is what ends a reading loop.
        EXPECT_FALSE(record.ReadData(list, false));
    }
}

TEST(LUData, RoundTripWithLoadsAndLittleEndianActionMaps) {
    Doc doc;
    LUData record;
    record.position = "Dach1";
    record.auflager = "A";
    record.progModul = "trae";
    record.ProgModulDest = "";  // no own code: line loads
    record.einwModus = 2;
    record.richtung = 3;
    record.xa.SetText("l/2");
    record.xl = 4.0;
    record.e = 2.0;
    record.Faktor = -1.5;
    record.eModByUser = true;
    record.streckenLast = 1;
    record.einwMod = 7;
    record.EinwSrc2DestMax = {0, 5, 6};
    record.EinwSrc2DestMin = {0, -2};
    record.m_load = {Load(1, -12.5, 4.0), Load(2, 3.0, 4.0)};
    record.WriteData(doc.input);

    const QXDOM_HANDLE lu = QXDOM_FindFirstChild(doc.input, "lu");
    const QXDOM_HANDLE max = QXDOM_FindFirstChild(lu, "EinwSrc2DestMax");
    // dataLength counts entries, not bytes: three entries take twelve bytes, four for each, lowest
    // byte first.
    EXPECT_EQ(QXDOM_GetInt(max, "dataLength"), 3);
    EXPECT_EQ(QXDOM_GetBinDataVector(max, "data"),
              (std::vector<std::uint8_t>{0, 0, 0, 0, 5, 0, 0, 0, 6, 0, 0, 0}));
    // Negative entries are stored in two's complement, so -2 becomes FE FF FF FF.
    EXPECT_EQ(QXDOM_GetBinDataVector(QXDOM_FindFirstChild(lu, "EinwSrc2DestMin"), "data"),
              (std::vector<std::uint8_t>{0, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(CountChildren(lu, "load"), 2);

    LUData back;
    back.Reset();
    ASSERT_TRUE(back.ReadData(doc.input, true));
    EXPECT_EQ(back.position, "Dach1");
    EXPECT_EQ(back.einwModus, 2);
    EXPECT_EQ(back.richtung, 3);
    EXPECT_EQ(back.xa.GetExpression(), "l/2");
    EXPECT_DOUBLE_EQ(back.xl.GetValue(), 4.0);
    EXPECT_DOUBLE_EQ(back.e, 2.0);
    EXPECT_DOUBLE_EQ(back.Faktor, -1.5);
    EXPECT_TRUE(back.eModByUser);
    EXPECT_TRUE(back.aktiv);
    EXPECT_EQ(back.streckenLast, 1);
    EXPECT_EQ(back.einwMod, 7);
    EXPECT_EQ(back.EinwSrc2DestMax, (std::vector<std::int32_t>{0, 5, 6}));
    EXPECT_EQ(back.EinwSrc2DestMin, (std::vector<std::int32_t>{0, -2}));
    // The flag is not set by reading, so a record fresh from a document does not yet count as OK.
    EXPECT_FALSE(back.m_bEinwIsOK);
    ASSERT_EQ(back.m_load.size(), 2u);
    const LULoad& load = back.m_load[0];
    EXPECT_EQ(load.lc, 1);
    // Load() did not set the kind. It was assigned while writing, from the empty ProgModulDest,
    // and then read back.
    EXPECT_EQ(load.ltype, kLoadKindLine);
    EXPECT_EQ(load.lcGen.Values(), (std::vector<long>{3, 7}));
    EXPECT_EQ(load.desc, "infolge Einw. Eigengewicht");
    EXPECT_DOUBLE_EQ(load.val[2].GetValue(), -12.5);
    EXPECT_DOUBLE_EQ(load.val[4].GetValue(), -0.25);
    EXPECT_DOUBLE_EQ(load.length.GetValue(), 4.0);
}

TEST(LUData, CorruptMapLengthDoesNotAllocateBeyondItsData) {
    Doc doc;
    const QXDOM_HANDLE lu = QXDOM_AddChildElement(doc.input, "lu");
    const QXDOM_HANDLE max = QXDOM_AddChildElement(lu, "EinwSrc2DestMax");
    // The stored count alone must not decide how much memory is taken: a thousand million entries
    // are announced, but only eight bytes follow.
    QXDOM_SetInt(max, "dataLength", 1000000000);
    const std::uint8_t data[] = {1, 0, 0, 0, 2, 0, 0, 0};
    QXDOM_SetBinData(max, "data", sizeof data, data, 0);
    const QXDOM_HANDLE min = QXDOM_AddChildElement(lu, "EinwSrc2DestMin");
    QXDOM_SetInt(min, "dataLength", 3);  // longer than its data: the rest is "none"
    QXDOM_SetBinData(min, "data", 4, data, 0);
    LUData record;
    ASSERT_TRUE(record.ReadData(doc.input, true));
    // Eight bytes hold two entries, so the huge count ends as two. The modest count of 3 is kept
    // although its four bytes hold only one entry, and the other two are filled with 0.
    EXPECT_EQ(record.EinwSrc2DestMax, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(record.EinwSrc2DestMin, (std::vector<std::int32_t>{1, 0, 0}));
}

TEST(LUData, PointLoadsAreWrittenWithoutLengthAndInactiveRecordsWithoutLoads) {
    Doc doc;
    LUData onto_slab;
    onto_slab.progModul = "trae";
    onto_slab.ProgModulDest = "kelf";
    onto_slab.EinwSrc2DestMax.clear();
    onto_slab.m_load = {Load(1, -10.0, 3.0)};
    onto_slab.WriteData(doc.input);
    // Writing changes the record itself: the load onto "kelf" becomes a point load, and its length
    // of 3.0 is set to 0.
    EXPECT_EQ(onto_slab.m_load[0].ltype, kLoadKindPoint);
    EXPECT_DOUBLE_EQ(onto_slab.m_load[0].length.GetValue(), 0.0);  // changed in memory as well
    const QXDOM_HANDLE lu = QXDOM_FindFirstChild(doc.input, "lu");
    // An empty action map leaves no element at all, not one with length 0.
    EXPECT_EQ(QXDOM_FindFirstChild(lu, "EinwSrc2DestMax"), 0u);
    EXPECT_EQ(QXDOM_GetInt(QXDOM_FindFirstChild(lu, "load"), "ltype"), kLoadKindPoint);

    LUData inactive;
    inactive.aktiv = false;
    inactive.m_load = {Load(1, -10.0, 3.0)};
    inactive.WriteData(doc.input);
    // The second "lu" belongs to the inactive record. It is written without its loads, which stay
    // in memory, as the next check shows.
    EXPECT_EQ(CountChildren(QXDOM_FindNextChild(lu, "lu"), "load"), 0);
    EXPECT_EQ(inactive.m_load.size(), 1u);

    struct Case {
        const char* src;
        const char* dst;
        int einzelLast, streckenLast, richtung;
        bool line;
    };
    // The pair of modules decides first, then a flag or the direction for some pairs. "dach" onto
    // "trae" gives line loads with no flag set, "trae" onto "trae" only with streckenLast, and
    // "wand" onto "trae" with richtung 2 but not with 1. Any change to YieldsLineLoads should keep
    // these rows.
    const Case cases[] = {
        {"dach", "trae", 0, 0, 0, true},  {"dach", "wand", 1, 0, 0, false}, {"trae", "trae", 0, 1, 0, true},
        {"trae", "trae", 0, 0, 0, false}, {"wand", "dach", 0, 0, 1, true},  {"wand", "trae", 0, 0, 2, true},
        {"wand", "trae", 0, 0, 1, false}, {"dach", "kelf", 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        LUData record;
        record.progModul = c.src;
        record.ProgModulDest = c.dst;
        record.einzelLast = c.einzelLast;
        record.streckenLast = c.streckenLast;
        record.richtung = c.richtung;
        EXPECT_EQ(record.YieldsLineLoads(), c.line) << c.src << " onto " << c.dst;
    }
}

TEST(LastUebernahme, ListRoundTripAndAnEmptyListLeavesNoElement) {
    Doc doc;
    CLastUebernahme list;
    // A document without the list element is valid and reads as an empty list.
    list.ReadData(doc.input);
    EXPECT_TRUE(list.Records().empty());

    int settingsWritten = 0;
    // The callback gets the "input" element itself, not the list element, and runs once for each
    // WriteData.
    list.SetOwnerSettingsWriter([&](QXDOM_HANDLE input) {
        EXPECT_EQ(input, doc.input);
        ++settingsWritten;
    });
    LUData first, second;
    first.position = "P1";
    second.position = "P2";
    list.Records() = {first, second};
    list.WriteData(doc.input);
    // Writing twice shows that the old list element is replaced: appending would leave two and
    // double the records on the next read.
    list.WriteData(doc.input);
    EXPECT_EQ(CountChildren(doc.input, "lastUebernahme"), 1);
    EXPECT_EQ(settingsWritten, 2);

    CLastUebernahme back;
    back.ReadData(doc.input);
    ASSERT_EQ(back.Records().size(), 2u);
    EXPECT_EQ(back.Records()[0].position, "P1");
    EXPECT_EQ(back.Records()[1].position, "P2");

    // Deleted take-overs must not come back on the next read.
    back.Records().clear();
    // With no records left, writing still has to remove the element of the earlier write.
    back.WriteData(doc.input);
    EXPECT_EQ(QXDOM_FindFirstChild(doc.input, "lastUebernahme"), 0u);
    CLastUebernahme again;
    again.ReadData(doc.input);
    EXPECT_TRUE(again.Records().empty());
}

TEST(LUData, SourceIsOpenedOnlyInsideTheProjectFolderAndClosedByItsLastHolder) {
    ui::ScopedScriptedMessages messages;
    std::vector<PositionsMeldung> gesagt;
    // Collects what the record reports, so the test can count the messages and compare them with
    // what reached the message service.
    const MeldungsSenke melde = [&gesagt](const PositionsMeldung& m) { gesagt.push_back(m); };
    os::PrivateTempFolder project("kelf-takeover-test");
    ASSERT_TRUE(project.valid());
    const QXDOM_HANDLE source = QXDOM_CreateDoc((project.path() / "Dach1.qxx").string());
    ASSERT_EQ(QXDOM_SaveDoc(source), 1);
    // The source is saved and closed first, so that OpenSource has to open it from the project
    // folder.
    QXDOM_CloseDoc(source);

    // Declared outside the block so that the handle can still be probed once its holders are gone:
    // a root element of 0 means the document is closed.
    QXDOM_HANDLE opened = 0;
    {
        LUData record;
        record.position = "Dach1";
        ASSERT_TRUE(record.OpenSource(project.path(), melde));
        opened = record.GetSourceDoc();
        EXPECT_NE(QXDOM_GetRootElement(opened), 0u);
        ASSERT_TRUE(record.OpenSource(project.path(), melde));  // same source: not opened twice
        EXPECT_EQ(record.GetSourceDoc(), opened);
        // Copying a record shares the open source, so closing it in the original must not close it
        // for the copy.
        LUData copy(record);
        record.CloseSource();
        EXPECT_NE(QXDOM_GetRootElement(opened), 0u);  // the copy still holds it
    }
    EXPECT_EQ(QXDOM_GetRootElement(opened), 0u);  // closed with its last holder

    LUData outside;
    // Three ways out of the project folder: up through the parent, an absolute path and a path
    // with a drive letter.
    for (const char* position : {"..\\Dach1", "/etc/Dach1", "C:\\Proj\\Dach1"}) {
        outside.position = position;
        EXPECT_FALSE(outside.OpenSource(project.path(), melde)) << position;
        EXPECT_FALSE(outside.OpenSource(project.path(), melde)) << position;  // said once per name
    }
    // Six failed attempts give three messages, because the second attempt with the same name fails
    // silently.
    ASSERT_EQ(gesagt.size(), 3u);
    EXPECT_NE(gesagt[0].text.find("Projektordner"), std::string::npos);
    EXPECT_EQ(gesagt[0].art, MeldungsArt::Warnung);
    EXPECT_EQ(gesagt[0].titel, "Lastübernahme");
    EXPECT_TRUE(ui::MessageService::instance().records().empty());  // the record shows nothing itself
}
