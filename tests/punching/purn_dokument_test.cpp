// The whole road: a position document with punching cases, read by the slab
// model and written back. The model gets its punching records from the
// punching library's standard connection; nothing is attached by hand.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>

#include "model/kelf_data.h"
#include "platform/qxdom/qxdom.h"
#include "platform/ui/message_service.h"
#include "punching/purn_daten.h"
#include "punching/purn_rundschnitt.h"
#include "purn_fixture.h"

namespace {

namespace fs = std::filesystem;

std::string Abdruck(QXDOM_HANDLE e) {
    std::string d(16, '\0');
    QXDOM_GetFingerPrint(e, d.data());
    return d;
}

QXDOM_HANDLE Durchstanz(QXDOM_HANDLE doc) {
    return QXDOM_FindFirstChild(QXDOM_FindFirstChild(QXDOM_GetRootElement(doc), "result"),
                                "Durchstanznachweis");
}

QXDOM_HANDLE Kind(QXDOM_HANDLE e, int i) {
    QXDOM_HANDLE c = QXDOM_FindFirstChild(e, "PurnDaten");
    while (i-- > 0) c = QXDOM_FindNextChild(c, "PurnDaten");
    return c;
}

class Ordner {
public:
    Ordner() : pfad_(fs::temp_directory_path() / ("kelf_purn_" + std::to_string(::getpid()))) {
        fs::create_directories(pfad_);
    }
    ~Ordner() {
        std::error_code ec;
        fs::remove_all(pfad_, ec);
    }
    fs::path operator/(const std::string& name) const { return pfad_ / name; }

private:
    fs::path pfad_;
};

TEST(PurnDokument, PunchingCasesGoThroughTheModelIntact) {
    ui::ScopedScriptedMessages meldungen;
    const char* quelle = std::getenv("KELF_SOURCE_DIR");
    ASSERT_NE(quelle, nullptr);
    Ordner ordner;
    const fs::path datei = ordner / "platte.qxx";
    fs::copy_file(fs::path(quelle) / "examples" / "deckenplatte.qxx", datei);

    // Two points: a circular edge column with an expression, two loads and an
    // opening; and a stored case with 21 loads that the record cannot hold.
    std::string abdruckA, abdruckB;
    {
        const QXDOM_HANDLE doc = QXDOM_OpenDoc(datei.string());
        ASSERT_NE(doc, 0u);
        const QXDOM_HANDLE result = QXDOM_FindFirstChild(QXDOM_GetRootElement(doc), "result");
        ASSERT_NE(result, 0u);
        // The example's own punching point gives way to the two written here.
        for (QXDOM_HANDLE alt; (alt = QXDOM_FindFirstChild(result, "Durchstanznachweis")) != 0;)
            ASSERT_EQ(QXDOM_DeleteElement(alt), 1);
        const QXDOM_HANDLE ds = QXDOM_AddChildElement(result, "Durchstanznachweis");
        QXDOM_SetInt(ds, "PurnLochGesetzt", 1);  // openings measured from the column centre

        CPurnDaten a = purntest::Stuetze(1, 40, 40, 5);
        a.Lage = 2;
        a.Rb = 0.0;
        a.Dst.SetText("2*20");
        a.ipktnr = 3;
        a.Lf = 2;
        a.Lasten[0].Aufla = 512.5;
        a.Lasten[0].LastText = "LF 1";
        a.Lasten[1].Aufla = 640.0;
        a.Lasten[1].LastText = "Kollektiv 2";
        purntest::Aussparung(a, 0, 20, 20, 0, 200);
        a.ResultText = "Schubbewehrung erforderlich";
        const QXDOM_HANDLE ea = QXDOM_AddChildElement(ds, "PurnDaten");
        a.WriteData(ea);
        abdruckA = Abdruck(ea);

        const QXDOM_HANDLE eb = QXDOM_AddChildElement(ds, "PurnDaten");
        QXDOM_SetInt(eb, "Fall", 0);
        QXDOM_SetInt(eb, "Lf", 21);
        QXDOM_SetString(eb, "Unbekannt", "bleibt erhalten");
        for (int i = 0; i < 21; ++i) QXDOM_SetDouble(QXDOM_AddChildElement(eb, "Lasten"), "Aufla", 10.0 * i);
        abdruckB = Abdruck(eb);
        ASSERT_EQ(QXDOM_SaveDoc(doc), 1);
        QXDOM_CloseDoc(doc);
    }

    const fs::path zurueck = ordner / "zurueck.qxx";
    {
        const QXDOM_HANDLE doc = QXDOM_OpenDoc(datei.string());
        ASSERT_NE(doc, 0u);
        CKelfData m;
        ASSERT_NE(m.ReadData(doc), 0);
        ASSERT_EQ(m.PurnDaten.size(), 2u);
        auto* a = dynamic_cast<CPurnDaten*>(m.PurnDaten[0].get());
        auto* b = dynamic_cast<CPurnDaten*>(m.PurnDaten[1].get());
        ASSERT_NE(a, nullptr) << "the punching library supplies the records";
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(a->Fall, 5);
        EXPECT_EQ(a->ipktnr, 3);
        EXPECT_EQ(a->Dst.GetExpression(), "2*20");
        EXPECT_EQ(a->Lf, 2);
        EXPECT_EQ(a->Lasten[1].LastText, "Kollektiv 2");
        EXPECT_EQ(a->Naus, 1);
        EXPECT_TRUE(a->Lesefehler().empty());
        EXPECT_FALSE(b->Lesefehler().empty());

        // The calculation works on the caller's working copy: a half circle of
        // radius 20 + 1.5·20 and two legs of 20 to the edge; the opening 190 cm
        // away is out of reach.
        CPurnDaten arbeit;
        arbeit.Reset();
        arbeit.Copy(*a);
        const PurnUmfang u = KritRundschnitt(arbeit, 0.0, 0.0, false);
        ASSERT_TRUE(u.status.Ok()) << u.status.meldung;
        EXPECT_NEAR(u.u, 40 + 50 * std::numbers::pi, 1e-9);
        EXPECT_EQ(a->werte.umf, 0.0) << "the model's record is not calculated on";
        EXPECT_FALSE(KritRundschnitt(*b, 0.0, 0.0, false).status.Ok());

        const QXDOM_HANDLE neu = QXDOM_CreateDoc(zurueck.string());
        ASSERT_TRUE(m.WriteDokument(neu).Ok());
        ASSERT_EQ(QXDOM_SaveDoc(neu), 1);
        QXDOM_CloseDoc(neu);
        QXDOM_CloseDoc(doc);
    }

    const QXDOM_HANDLE doc = QXDOM_OpenDoc(zurueck.string());
    ASSERT_NE(doc, 0u);
    const QXDOM_HANDLE ds = Durchstanz(doc);
    ASSERT_NE(ds, 0u);
    EXPECT_EQ(Abdruck(Kind(ds, 0)), abdruckA);
    EXPECT_EQ(Abdruck(Kind(ds, 1)), abdruckB) << "the case the record cannot hold is written back unchanged";
    EXPECT_EQ(Kind(ds, 2), 0u);
    QXDOM_CloseDoc(doc);
}

// Users attached to a model compose with the punching library's standard
// connection: each gets its calls, and a record made by an attached user wins.
TEST(PurnDokument, AttachedUsersComposeWithThePunchingLibrary) {
    struct Kapitel : IKelfAnbindung {
        void SetPurnPunktIndex(int i) override { index = i; }
        int index = -99;
    };
    struct Grafik : IKelfAnbindung {
        void DrawGraph2D(CKelfData&) override { ++gezeichnet; }
        int gezeichnet = 0;
    };
    struct EigenerFall : CPurnDaten {};
    struct Eigene : IKelfAnbindung {
        std::unique_ptr<IKelfPurnFall> NeuerPurnFall() override { return std::make_unique<EigenerFall>(); }
    };

    CKelfData m;
    Kapitel kapitel;
    Grafik grafik;
    m.AddAnbindung(&kapitel);
    m.AddAnbindung(&grafik);
    m.Redraw2D();
    EXPECT_EQ(grafik.gezeichnet, 1);
    m.Anbindung().SetPurnPunktIndex(4);
    EXPECT_EQ(kapitel.index, 4);
    auto fall = m.Anbindung().NeuerPurnFall();
    EXPECT_NE(dynamic_cast<CPurnDaten*>(fall.get()), nullptr);
    EXPECT_EQ(dynamic_cast<EigenerFall*>(fall.get()), nullptr);

    Eigene eigene;
    m.AddAnbindung(&eigene);
    EXPECT_NE(dynamic_cast<EigenerFall*>(m.Anbindung().NeuerPurnFall().get()), nullptr);
    m.RemoveAnbindung(&eigene);
    m.SetAnbindung(nullptr);
    m.Anbindung().SetPurnPunktIndex(7);
    EXPECT_EQ(kapitel.index, 4) << "detached";
    EXPECT_NE(dynamic_cast<CPurnDaten*>(m.Anbindung().NeuerPurnFall().get()), nullptr)
        << "the standard stays";
}

}  // namespace
