// Output templates: the ranges written for a selection, what they select in
// another slab, the picture entries and the settings.
#include "chapters/ausgabe/ausgabe_vorlage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "evaluation/ausgabe_kapitel.h"
#include "evaluation/ausgabe_umfang.h"
#include "model/kelf_data.h"
#include "platform/os/folders.h"
#include "platform/ui/message_service.h"

namespace {

namespace fs = std::filesystem;
using namespace kelf::ausgabe;
using Bereiche = std::vector<std::pair<std::int32_t, std::int32_t>>;

// Gives the model the extent a test needs: the number of load cases, `kollektive` entries all of
// kind 1, and section lines numbered from 1. The old section lines are removed first, so a
// repeated call replaces the extent instead of adding to it. Selection and picture entries stay as
// they are.
void Slab(CKelfData& d, int lastfaelle, int kollektive, int schnitte = 0) {
    d.AnzahlLastfaelle = lastfaelle;
    d.Kollektive.assign(static_cast<std::size_t>(kollektive), CKelfKollektiv{"", "LK", 1});
    d.Schnittlinien.RemoveAll();
    for (int j = 1; j <= schnitte; ++j) {
        CKelfSchnittlinie s;
        s.Nummer = j;
        d.Schnittlinien.AddTail(s);
    }
}

// Builds the output tree for this slab's extent and returns its codes. The tests hand them to
// ReadVorlage as the codes a stored range can select, so the same document gives different
// selections for slabs of different size.
std::vector<std::int32_t> BaumCodes(const CKelfData& d) {
    std::vector<std::int32_t> out;
    const AusgabeSchema schema{UmfangAusModell(d)};
    for (const auto& e : schema.Eintraege()) out.push_back(e.code);
    return out;
}

// Takes the Start/Ende pairs straight from the document, in document order and without
// ReadVorlage, so the written form is checked on its own and a matching error in the reader cannot
// hide one in the writer.
Bereiche Gelesen(QXDOM_HANDLE doc) {
    Bereiche out;
    const QXDOM_HANDLE baum = QXDOM_FindFirstChild(QXDOM_GetRootElement(doc), "Ausgabebaum");
    for (QXDOM_HANDLE id = QXDOM_FindFirstChild(baum, "ID"); id; id = QXDOM_FindNextChild(id, "ID"))
        out.emplace_back(QXDOM_GetInt(id, "Start"), QXDOM_GetInt(id, "Ende"));
    return out;
}

// Puts the message service into scripted mode, where messages are recorded and can be compared.
// Clearing at both ends keeps the counts of one test free of another's messages.
struct Messages {
    Messages() {
        ui::MessageService::instance().setMode(ui::MessageService::Mode::Scripted);
        ui::MessageService::instance().clear();
    }
    ~Messages() { ui::MessageService::instance().clear(); }
    std::vector<std::string> Texte() const {
        std::vector<std::string> out;
        for (const auto& r : ui::MessageService::instance().records()) out.push_back(r.text);
        return out;
    }
};

// Owns a document created without a path and closes it at the end of the scope, also when an
// ASSERT leaves the test early.
struct Doc {
    QXDOM_HANDLE h = QXDOM_CreateDoc("");
    ~Doc() { QXDOM_CloseDoc(h); }
};

TEST(AusgabeVorlage, LoadCaseAndCollectiveMarksBecomeRanges) {
    struct Fall {
        const char* was;
        std::vector<std::int32_t> liste;
        Bereiche erwartet;
    };
    // Every case runs on three load cases, three collectives and one section line. Load cases 1 to
    // 3 have the codes 220009 to 220011; with all three chosen, one range runs on to 220999, and
    // with one missing each code stands alone. For the collectives 221001 and 221002 are the
    // complete set after 221000, and their range ends at 228999 because 229000 is already the
    // section-line folder.
    const std::vector<Fall> faelle{
        {"all load cases: one open range; the extremum alone",
         {220000, 220005, 220008, 220009, 220010, 220011},
         {{220000, 220000}, {220005, 220005}, {220008, 220008}, {220009, 220999}}},
        {"two of three load cases: single codes",
         {220000, 220005, 220009, 220011},
         {{220000, 220000}, {220005, 220005}, {220009, 220009}, {220011, 220011}}},
        {"all collectives: up to the section-line folder, not including it",
         {220000, 221000, 221001, 221002, 229000, 229001},
         {{220000, 220000}, {221000, 221000}, {221001, 228999}, {229000, 229000}, {229001, 229001}}},
        {"codes below 150000 and the group heads alone, each group once",
         {100000, 110000, 190000, 200000, 210001, 210007, 220001, 610000, 650001},
         {{100000, 100000},
          {110000, 110000},
          {190000, 190000},
          {200000, 200000},
          {210001, 210001},
          {210007, 210007},
          {220001, 220001},
          {610000, 610000},
          {650001, 650001}}},
    };
    for (const auto& f : faelle) {
        CKelfData d;
        Slab(d, 3, 3, 1);
        d.AusgabeCodes = f.liste;
        Doc doc;
        ASSERT_TRUE(WriteVorlage(doc.h, d, false)) << f.was;
        EXPECT_EQ(Gelesen(doc.h), f.erwartet) << f.was;
    }
}

TEST(AusgabeVorlage, RangesSelectTheCasesOfAnotherSlab) {
    CKelfData klein;
    Slab(klein, 3, 3, 1);
    klein.AusgabeCodes = {220000, 220005, 220009, 220010, 220011, 220006, 221001, 221002, 220007};
    // The list above is not in ascending order; the codes are sorted before they are written, like
    // the lists of the other tests.
    std::sort(klein.AusgabeCodes.begin(), klein.AusgabeCodes.end());
    Doc doc;
    ASSERT_TRUE(WriteVorlage(doc.h, klein, false));

    CKelfData gross;
    // Five load cases stretch the stored range 220009 to 220999 over 220009 to 220013, and four
    // collectives stretch 221001 to 228999 over 221001 to 221003. The single codes 220005 to
    // 220007 select just themselves, and the section lines stay unselected because no range
    // reaches 229000.
    Slab(gross, 5, 4, 2);
    ASSERT_TRUE(ReadVorlage(doc.h, gross, BaumCodes(gross)));
    EXPECT_EQ(gross.AusgabeCodes,
              (std::vector<std::int32_t>{220000, 220005, 220006, 220007, 220009, 220010, 220011, 220012,
                                         220013, 221001, 221002, 221003}));
}

TEST(AusgabeVorlage, SettingsAndPictureEntriesRoundTrip) {
    Messages m;
    CKelfData d;
    Slab(d, 1, 0);
    d.Bettung.BettungsID = 1;
    d.BildBreite = 12.5;
    d.BildBreiteSetzen = 1;
    d.AusgabeSchubMitVed = 1;
    d.AusgabeRasterUV = 1;
    d.Nachkommastellen = 3;
    CKelfDarstellung bild;
    bild.DrawTyp = 2;
    bild.ColorSchriftBemassung = CKelfDarstellung::RGB(1, 2, 3);
    bild.SchriftGroesseBemassung = 14;
    bild.ErgFaktor = 2.5;
    bild.BildBreite = 800;
    bild.BildHoehe = 600;
    bild.Zoom_xmin_2D = -1.0;
    bild.Zoom_xmax_2D = 7.0;
    // The first and the last of the 60 bytes are set, so a shortened or shifted copy shows in the
    // comparison.
    bild.Grafik3D[0] = 9;
    bild.Grafik3D[59] = 7;
    // The same record is stored once as a 2D and once as a 3D picture, under different codes, so
    // an entry landing in the wrong map changes the sizes checked below.
    d.Ausgabe2D[220003] = bild;
    d.Ausgabe3D[220004] = bild;
    // No record for the 2D picture of mxy: message, range, no entry.
    d.AusgabeCodes = {220000, 220003, 220004, 220007, 240000, 240003};

    for (bool bildfuellend : {false, true}) {
        Doc doc;
        ASSERT_TRUE(WriteVorlage(doc.h, d, bildfuellend));
        EXPECT_EQ(Gelesen(doc.h), (Bereiche{{220000, 220000},
                                            {220003, 220003},
                                            {220004, 220004},
                                            {220007, 220007},
                                            {240000, 240000},
                                            {240003, 240003}}));
        CKelfData ziel;
        Slab(ziel, 1, 0);
        // Starts at a value other than the expected 3, so the 3 found after reading cannot be a
        // leftover.
        ziel.AuflagerSchriftAnz = 5;
        ASSERT_TRUE(ReadVorlage(doc.h, ziel, BaumCodes(ziel)));
        EXPECT_EQ(ziel.AusgabeCodes, d.AusgabeCodes);
        EXPECT_DOUBLE_EQ(ziel.BildBreite, 12.5);
        // Each flag was set to 1, so one lost flag would make the sum 2.
        EXPECT_EQ(ziel.BildBreiteSetzen + ziel.AusgabeSchubMitVed + ziel.AusgabeRasterUV, 3);
        EXPECT_EQ(ziel.Nachkommastellen, 3);
        EXPECT_EQ(ziel.AuflagerSchriftAnz, 3);
        ASSERT_EQ(ziel.Ausgabe2D.size(), 1u);
        ASSERT_EQ(ziel.Ausgabe3D.size(), 1u);
        const CKelfDarstellung& r = ziel.Ausgabe2D.at(220003);
        EXPECT_EQ(r.DrawTyp, 2);
        EXPECT_EQ(r.ColorSchriftBemassung, CKelfDarstellung::RGB(1, 2, 3));
        EXPECT_EQ(r.SchriftGroesseBemassung, 14);
        EXPECT_EQ(r.BildBreite, 800);  // the picture size is kept in either case
        EXPECT_EQ(r.BildHoehe, 600);
        // With `bildfuellend` the view is not carried over: the factor comes back as -1, the zoom
        // window as 0 and the 3D view as zeros. Draw type, colour, font size and picture size
        // survive in both modes.
        if (bildfuellend) {
            EXPECT_DOUBLE_EQ(r.ErgFaktor, -1.0);
            EXPECT_DOUBLE_EQ(r.Zoom_xmin_2D, 0.0);
            EXPECT_DOUBLE_EQ(r.Zoom_xmax_2D, 0.0);
            EXPECT_EQ(r.Grafik3D, (std::array<std::uint8_t, 60>{}));
        } else {
            EXPECT_DOUBLE_EQ(r.ErgFaktor, 2.5);
            EXPECT_DOUBLE_EQ(r.Zoom_xmin_2D, -1.0);
            EXPECT_EQ(r.Grafik3D, bild.Grafik3D);
        }
    }
    // One message for each of the two writes. 220007 has no picture record either but draws no
    // message, and reading adds none.
    EXPECT_EQ(m.Texte(),
              (std::vector<std::string>(2, "Konnte keine Grafikeinstellung für ID=240003 finden")));
}

TEST(AusgabeVorlage, CodesTheSlabLacksSelectNothingButKeepTheirPictures) {
    Doc doc;
    const QXDOM_HANDLE root = QXDOM_GetRootElement(doc.h);
    const QXDOM_HANDLE baum = QXDOM_AddChildElement(root, "Ausgabebaum");
    QXDOM_SetInt(baum, "AuflagerSchriftAnz", 0);
    // No code of this slab's tree lies in this range, so it selects nothing; the next one matches
    // exactly one code.
    WriteBereich(baum, 700000, 799999);
    WriteBereich(baum, 100000, 100000);
    const QXDOM_HANDLE b2 = QXDOM_AddChildElement(root, "Ausgabe2D");
    const QXDOM_HANDLE e = QXDOM_AddChildElement(b2, "ID");
    QXDOM_SetInt(e, "ID", 710003);
    QXDOM_SetInt(e, "DrawTyp", 1);
    const std::uint8_t kurz[10] = {1, 2, 3};
    QXDOM_SetBinData(e, "Grafik3D", sizeof kurz, kurz, 0);  // not a view of ours
    QXDOM_AddChildElement(root, "Ausgabe3D");

    CKelfData d;
    Slab(d, 1, 0);
    // Ten bytes are too few for the 60-byte view, so the entry takes the model's own view instead.
    // The fill value 5 makes that fallback recognisable.
    d.Darstellung.Grafik3D.fill(5);
    d.AusgabeCodes = {220000};
    ASSERT_TRUE(ReadVorlage(doc.h, d, BaumCodes(d)));
    // The stored selection replaces the old one: 220000 was chosen before and is gone.
    EXPECT_EQ(d.AusgabeCodes, (std::vector<std::int32_t>{100000}));
    // The document holds 0 here, yet 3 is what arrives in the model.
    EXPECT_EQ(d.AuflagerSchriftAnz, 3);
    ASSERT_EQ(d.Ausgabe2D.count(710003), 1u);
    EXPECT_EQ(d.Ausgabe2D.at(710003).DrawTyp, 1);
    EXPECT_EQ(d.Ausgabe2D.at(710003).Grafik3D, d.Darstellung.Grafik3D);
}

TEST(AusgabeVorlage, BadDocumentsChangeNothingAndDoubledElementsStopWriting) {
    Messages m;
    CKelfData d;
    Slab(d, 1, 0);
    d.AusgabeCodes = {100000};
    d.Ausgabe2D[220003] = CKelfDarstellung{};
    // A null handle is refused before the model is touched; the selection and the picture entry
    // set above are there to prove it.
    EXPECT_FALSE(ReadVorlage(0, d, BaumCodes(d)));
    EXPECT_EQ(d.AusgabeCodes, (std::vector<std::int32_t>{100000}));
    EXPECT_EQ(d.Ausgabe2D.size(), 1u);

    for (const char* doppelt : {"Ausgabebaum", "Ausgabe2D", "Ausgabe3D"}) {
        Doc doc;
        const QXDOM_HANDLE root = QXDOM_GetRootElement(doc.h);
        QXDOM_AddChildElement(root, doppelt);
        QXDOM_AddChildElement(root, doppelt);
        EXPECT_FALSE(WriteVorlage(doc.h, d, false));
        // Whichever of the three elements is doubled, no range has been written, so the check
        // comes before the first output.
        EXPECT_TRUE(Gelesen(doc.h).empty());
        EXPECT_EQ(m.Texte().back(), std::string("Kein eindeutiger '") + doppelt + "' - Knoten!");
        // A doubled part is passed over when reading; the rest is read.
        CKelfData ziel;
        Slab(ziel, 1, 0);
        EXPECT_TRUE(ReadVorlage(doc.h, ziel, BaumCodes(ziel)));
    }
    // One message for each refused write; neither the null handle nor the reading of doubled parts
    // adds one.
    EXPECT_EQ(m.Texte().size(), 3u);
}

TEST(AusgabeVorlage, ReadingClearsTheOutputFingerprintAndDeletesNoFile) {
    os::PrivateTempFolder t("vorlage");
    ASSERT_TRUE(t.valid());
    const fs::path pos = t.path() / "Decke.QXX";
    const QXDOM_HANDLE position = QXDOM_CreateDoc(pos.string());
    QXDOM_AddChildElement(QXDOM_GetRootElement(position), "info");
    ASSERT_EQ(QXDOM_SaveDoc(position), 1);
    // Files an output of another name might be mistaken for.
    for (const char* name : {"decke.rtf", "Decke.rtf"}) std::ofstream(t.path() / name) << "{\\rtf1}";
    CKelfData d;
    // The model only borrows this handle here; the test closes it itself at the end.
    d.m_hDoc = position;
    d.StoreOutputFingerprint();
    ASSERT_EQ(d.IsOutputChanged(), 0);

    Doc vorlage;
    // The template is empty, so even a read that brings no selection succeeds and makes the output
    // count as changed.
    ASSERT_TRUE(ReadVorlage(vorlage.h, d, BaumCodes(d)));
    EXPECT_NE(d.IsOutputChanged(), 0);
    EXPECT_TRUE(fs::exists(t.path() / "decke.rtf"));
    EXPECT_TRUE(fs::exists(t.path() / "Decke.rtf"));
    QXDOM_CloseDoc(position);
}

}  // namespace
