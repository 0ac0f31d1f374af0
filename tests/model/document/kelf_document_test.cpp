// The slab's position document: round trip, version gates, elements that must
// occur once, and the mends of the document form.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/settings/reg_settings.h"
#include "platform/ui/message_service.h"
#include "tests/model/document/kelf_document_fixture.h"

using kelftest::Dokument;
using kelftest::Meldungen;

namespace {

// A model with every kind of record, written into `doc`.
void SchreibeVolles(Dokument& doc, kelftest::TestAnbindung& anbindung) {
    CKelfData m;
    m.SetAnbindung(&anbindung);
    kelftest::FuelleModell(m);
    ASSERT_TRUE(m.WriteDokument(doc.handle()).Ok());
}

TEST(KelfDocument, EveryKindOfRecordReadsBackEqual) {
    ui::ScopedScriptedMessages messages;
    kelftest::TestAnbindung anbindung;
    CKelfData a;
    a.SetAnbindung(&anbindung);
    kelftest::FuelleModell(a);
    Dokument doc;
    const KelfDokumentStatus status = a.WriteDokument(doc.handle());
    EXPECT_TRUE(status.Ok());

    CKelfData b;
    b.SetAnbindung(&anbindung);
    EXPECT_EQ(b.ReadData(doc.handle()), 1);
    kelftest::ErwarteGleich(a, b);
    EXPECT_EQ(b.NachweiseVorhanden, 111);
    EXPECT_EQ(b.ErgebnisVeraltet, 0);
    EXPECT_EQ(anbindung.purnIndex, 0);
    EXPECT_TRUE(Meldungen(b).empty()) << Meldungen(b).front();

    // Writing what was read gives the same document parts.
    Dokument doc2;
    ASSERT_TRUE(b.WriteDokument(doc2.handle()).Ok());
    for (const char* pfad : {"Einstellungen", "input/system", "input/Auflager", "input/Balken",
                             "input/Belastung", "input/Einwirkungen", "input/Bettung", "result"})
        EXPECT_EQ(doc.Fingerabdruck(doc.Element(pfad)), doc2.Fingerabdruck(doc2.Element(pfad))) << pfad;
}

TEST(KelfDocument, NewModelIsStampedWithTheFormItWrites) {
    // Without a registry entry the base part stamps the model's own version
    // (0.1 for a new model); the slab parts would then read back as an old
    // document and lose their results and remarks.
    ui::ScopedScriptedMessages messages;
    CKelfData a;
    a.Anmerkungen[2] = "bleibt";
    a.FEKnoten.push_back({0, 1, 0, 0, 0.0, 0.0});
    a.FEElemente.push_back({1, 1, {0, 0, 0, 0}, {}});
    Dokument doc;
    ASSERT_TRUE(a.WriteDokument(doc.handle()).Ok());
    EXPECT_GE(QXDOM_GetDouble(doc.root(), "version"), 13.64);
    CKelfData b;
    b.ReadData(doc.handle());
    EXPECT_EQ(b.Anmerkungen[2], "bleibt");
    EXPECT_EQ(b.FEKnoten.size(), 1u);
    EXPECT_TRUE(Meldungen(b).empty());
}

// ---- version gates ----

struct VersionFall {
    double version;  // below 0: no "version" attribute
    bool altesDokument;
    bool ergebnisse;           // results read at all
    bool winkel;               // stored region angles kept
    bool anmerkungenAusInput;  // remarks taken from "input"
    bool zehnSchichten;        // bedding layers numbered 0 .. 9
    bool verlegebereiche;      // laying areas read (else removed when results are read)
    bool grundbewehrung;       // stored basic reinforcement read (else defaults when results are read)
    std::vector<std::string> meldungen;
};

const char* kAlteErgebnisse = "Versionsbedingt werden Ihre alten Ergebnisdaten gelöscht.";
const char* kRissnachweise = "Versionsbedingt werden Ihre Rissnachweise gelöscht!";
const char* kGrundbewehrung = "Versionsbedingt werden Ihre alten Grundbewehrungsdaten gelöscht.";

TEST(KelfDocument, VersionGates) {
    const VersionFall faelle[] = {
        {-1.0, true, false, false, true, false, false, false, {kAlteErgebnisse}},
        {13.07, true, false, false, true, false, false, false, {kAlteErgebnisse}},
        {13.09, true, false, false, true, false, false, false, {kAlteErgebnisse}},
        {13.10, false, false, false, true, false, false, false, {kAlteErgebnisse}},
        {13.19, false, true, false, true, false, false, false, {kRissnachweise, kGrundbewehrung}},
        {13.22, false, true, false, true, true, false, false, {kRissnachweise, kGrundbewehrung}},
        {13.24, false, true, true, true, true, false, true, {kRissnachweise}},
        {13.29, false, true, true, true, true, false, true, {kRissnachweise}},
        {13.30, false, true, true, true, true, true, true, {}},
        {13.63, false, true, true, true, true, true, true, {}},
        {13.64, false, true, true, false, true, true, true, {}},
    };
    for (const VersionFall& f : faelle) {
        SCOPED_TRACE(f.version);
        ui::ScopedScriptedMessages messages;
        kelftest::TestAnbindung anbindung;
        Dokument doc;
        SchreibeVolles(doc, anbindung);
        if (f.version < 0.0)
            QXDOM_DeleteAttr(doc.root(), "version");
        else
            QXDOM_SetString(doc.root(), "version", std::to_string(f.version));
        // Older documents keep the remarks in "input" and one soil layer.
        QXDOM_SetString(doc.Element("input"), "Anmerkung_0", "aus input");
        const QXDOM_HANDLE werte = doc.Element("input/Bettung/BettungsDaten/BettungsWerte");
        QXDOM_SetDouble(werte, "Steifeziffer", 12345.0);

        CKelfData m;
        m.SetAnbindung(&anbindung);
        m.ReadData(doc.handle());
        EXPECT_EQ(m.AltesDokument, f.altesDokument ? 1 : 0);
        EXPECT_EQ(!m.FEKnoten.empty(), f.ergebnisse);
        EXPECT_EQ(m.Ergebnis.HasData(), f.ergebnisse);
        EXPECT_EQ(m.Regionen.GetHead()->Winkel_xu, f.winkel ? 30.0 : 0.0);
        EXPECT_EQ(m.Regionen.GetHead()->Winkel_xv, f.winkel ? 120.0 : 90.0);
        EXPECT_EQ(m.Anmerkungen[0], f.anmerkungenAusInput ? "aus input" : "erste");
        EXPECT_EQ(m.Bettung.Werte[0].Steifeziffer[0], f.zehnSchichten ? 80000.0 : 12345.0);
        EXPECT_EQ(m.Bettung.Werte[0].Steifeziffer[9], f.zehnSchichten ? 1.0 : 0.0);
        EXPECT_EQ(m.Verlegebereiche.GetCount(), f.verlegebereiche ? 1u : 0u);
        EXPECT_EQ(doc.Element("result/Verlegebereiche") != 0, f.verlegebereiche || !f.ergebnisse);
        if (f.ergebnisse && !f.grundbewehrung) {
            // Defaults indexed by region number: plates 1 and 3 need four entries.
            ASSERT_EQ(m.Grundbewehrung.size(), 4u);
            for (const CKelfGrundbewehrung& g : m.Grundbewehrung) EXPECT_EQ(g, CKelfGrundbewehrung{});
        } else {
            EXPECT_EQ(m.Grundbewehrung.size(), f.grundbewehrung ? 2u : 0u);
        }
        EXPECT_EQ(Meldungen(m), f.meldungen);
    }
}

// ---- elements that must occur once ----

struct DoppelFall {
    const char* eltern;  // "" for the root
    const char* name;
    bool (*nichtGelesen)(const CKelfData&);
};

TEST(KelfDocument, DuplicatedElementsStopWritingBeforeAnythingIsWritten) {
    const DoppelFall faelle[] = {
        {"", "input", [](const CKelfData& m) { return m.Punkte.IsEmpty() && m.Lasten.IsEmpty(); }},
        {"", "result", [](const CKelfData& m) { return m.FEKnoten.empty() && !m.Ergebnis.HasData(); }},
        {"input", "system", [](const CKelfData& m) { return m.Punkte.IsEmpty() && !m.Lasten.IsEmpty(); }},
        {"input", "Auflager", [](const CKelfData& m) { return m.Auflager.IsEmpty() && !m.Balken.IsEmpty(); }},
        {"input", "Balken", [](const CKelfData& m) { return m.Balken.IsEmpty() && !m.Auflager.IsEmpty(); }},
        {"input", "Belastung", [](const CKelfData& m) { return m.Lasten.IsEmpty() && m.Kollektive.empty(); }},
        {"input", "Einwirkungen", [](const CKelfData& m) { return m.TragA == 0 && !m.Lasten.IsEmpty(); }},
        {"input", "Bettung", [](const CKelfData& m) { return m.Bettung.Werte.empty(); }},
        // Without the mesh the array numbers nodes that do not exist: dropped whole.
        {"result", "Netzdaten",
         [](const CKelfData& m) {
             return m.FEKnoten.empty() && !m.Ergebnis.HasData() && !m.Punkte.IsEmpty();
         }},
        {"result", "Ergebnisdaten",
         [](const CKelfData& m) { return !m.Ergebnis.HasData() && !m.FEKnoten.empty(); }},
    };
    for (const DoppelFall& f : faelle) {
        SCOPED_TRACE(f.name);
        ui::ScopedScriptedMessages messages;
        kelftest::TestAnbindung anbindung;
        Dokument doc;
        SchreibeVolles(doc, anbindung);
        const QXDOM_HANDLE eltern = *f.eltern == '\0' ? doc.root() : doc.Element(f.eltern);
        QXDOM_AddChildElement(eltern, f.name);
        const std::string vorher = doc.Fingerabdruck(doc.root());

        CKelfData m;
        m.SetAnbindung(&anbindung);
        kelftest::FuelleModell(m);
        m.Anmerkungen[0] = "geändert";
        m.Punkte.RemoveAll();
        const KelfDokumentStatus status = m.WriteDokument(doc.handle());
        EXPECT_EQ(status.code, KelfDokumentStatus::Code::NichtEindeutig);
        EXPECT_EQ(status.element, f.name);
        EXPECT_EQ(Meldungen(m),
                  std::vector<std::string>{"Kein eindeutiger '" + std::string(f.name) + "' - Knoten!"});
        EXPECT_EQ(doc.Fingerabdruck(doc.root()), vorher) << "the document must stay untouched";
        // The virtual form keeps the status for callers of the base class.
        m.WriteData(doc.handle());
        EXPECT_EQ(m.LetzterSchreibStatus.element, f.name);

        CKelfData gelesen;
        gelesen.SetAnbindung(&anbindung);
        gelesen.ReadData(doc.handle());
        EXPECT_TRUE(f.nichtGelesen(gelesen));
    }
}

TEST(KelfDocument, WritingWithoutADocumentReportsIt) {
    CKelfData m;
    EXPECT_EQ(m.WriteDokument(0).code, KelfDokumentStatus::Code::KeinDokument);
}

}  // namespace
