// Picks and drags of the graphic input, supports and loads from a selection
// and their deletion, dimension chains and the averaging form of support
// lines. The graphic input and the dialogs are a stand-in attached to the
// model.
#include <cmath>
#include <filesystem>
#include <fstream>

#include "model/kelf_anbindung.h"
#include "model/kelf_objekt_id.h"
#include "tests/model/editing/bearbeitung_fixture.h"

namespace bearbeitung {
namespace {

using namespace testmodell;
using kelf::ObjektId;

// The graphic input and the dialogs as a test answers them.
struct Vorschau : IKelfAnbindung {
    double rasterCm = 0.0;
    bool ablehnen = false;
    bool teilenOk = false;
    double teilX = 0.0, teilY = 0.0;
    std::string status;
    int platteDialoge = 0;
    int geprueft = 0;

    bool EingabeRaster(double& x, double& y) override {
        if (rasterCm <= 0.0) return false;
        x = y = rasterCm;
        return true;
    }
    bool PunktPositionAbgelehnt(CKelfData&, double, double, const double*, const double*, int) override {
        ++geprueft;
        return ablehnen;
    }
    void StatusText(const std::string& text) override { status = text; }
    bool LinieTeilenDialog(int, double, double, double, double, double& x, double& y) override {
        x = teilX;
        y = teilY;
        return teilenOk;
    }
    void PlattenParameterDialog(CKelfData&, const CKelfRegion&) override { ++platteDialoge; }
};

class Auswahl : public Bearbeitung {
protected:
    void SetUp() override {
        testmodell::Rechteck(d_, 4.0, 3.0);
        d_.AddAnbindung(&vorschau_);
    }
    // A pick, then the drag by the offsets, then the edit gesture.
    kelf::EditErgebnis Ziehe(int id, std::initializer_list<std::pair<double, double>> schritte) {
        d_.ResetSelection(id);
        d_.PickId = id;
        kelf::EditErgebnis e;
        for (const auto& [dx, dy] : schritte) e = d_.MoveSelection(dx, dy);
        return e;
    }
    double X(int p) { return d_.GetPunkt(p)->X.GetValue(); }
    double Y(int p) { return d_.GetPunkt(p)->Y.GetValue(); }

    CKelfData d_;
    Vorschau vorschau_;
};

TEST_F(Auswahl, DraggingAPointMovesItsLinesByWholeRasterPitches) {
    vorschau_.rasterCm = 50.0;
    // 0.20 m snaps to 0: nothing moves; 0.26 m snaps to one pitch of 0.5 m and
    // leaves -0.24 m for the next events.
    Ziehe(ObjektId(3, kelf::kObjektPunkt), {{0.20, 0.0}});
    EXPECT_DOUBLE_EQ(X(3), 4.0);
    d_.MoveSelection(0.06, 0.0);
    EXPECT_DOUBLE_EQ(X(3), 4.5);
    EXPECT_DOUBLE_EQ(Y(3), 3.0);
    EXPECT_NEAR(d_.Ziehen[0], -0.24, 1e-12);
    EXPECT_DOUBLE_EQ(d_.Ziehen[2], 0.5);
    EXPECT_EQ(vorschau_.status, "dx= 0.50 / dy= 0.00");
    // Lines 2 and 3 end at point 3 and follow it.
    EXPECT_DOUBLE_EQ(d_.GetLinie(2)->Laenge, std::hypot(0.5, 3.0));
    EXPECT_DOUBLE_EQ(d_.GetLinie(3)->Laenge, 4.5);
    EXPECT_NEAR(Flaeche(d_, 1), 12.75, 1e-9);
    // The edit gesture ends the drag and keeps the dragged point selected.
    d_.EditPickedObject(0);
    EXPECT_EQ(d_.PickId, ObjektId(3, kelf::kObjektPunkt));
    EXPECT_EQ(d_.ZiehenBewegt, 0);
    EXPECT_DOUBLE_EQ(d_.Ziehen[2], 0.0);
}

TEST_F(Auswahl, ADragThatWouldCrossThePlateOutlineIsRefused) {
    const std::string vorher = Dokument(d_);
    struct Fall {
        int id;
        double dx, dy;
    };
    const Fall faelle[] = {
        {ObjektId(3, kelf::kObjektPunkt), -5.0, 0.0},  // (−1, 3): line 2 would cross line 4
        {ObjektId(3, kelf::kObjektPunkt), -4.0, 0.0},  // onto point 4
        {ObjektId(1, kelf::kObjektLinie), 2.0, 3.0},   // line 1 onto line 3
        {ObjektId(2, kelf::kObjektPunkt), -2.0, 3.0},  // onto line 3 between its ends
    };
    for (const Fall& f : faelle) {
        const kelf::EditErgebnis e = Ziehe(f.id, {{f.dx, f.dy}});
        EXPECT_FALSE(e.ok) << f.id;
        EXPECT_FALSE(e.meldung.empty()) << f.id;
        EXPECT_EQ(Dokument(d_), vorher) << f.id;
        d_.EditPickedObject(0);
    }
    EXPECT_EQ(vorschau_.geprueft, 0);  // refused before the preview was asked

    // The preview's own position check refuses as well.
    vorschau_.ablehnen = true;
    Ziehe(ObjektId(3, kelf::kObjektPunkt), {{1.0, 0.0}});
    EXPECT_EQ(vorschau_.geprueft, 1);
    EXPECT_EQ(Dokument(d_), vorher);
}

TEST_F(Auswahl, EditModesDecideWhatIsDragged) {
    struct Fall {
        int modus;
        int id;
        bool bewegt;
    };
    const Fall faelle[] = {
        {1, ObjektId(2, kelf::kObjektLinie), false},  {2, ObjektId(3, kelf::kObjektPunkt), false},
        {0, ObjektId(2, kelf::kObjektLinie), true},   {0, ObjektId(3, kelf::kObjektPunkt), true},
        {0, ObjektId(1, kelf::kObjektRegion), false},
    };
    for (const Fall& f : faelle) {
        CKelfData d;
        testmodell::Rechteck(d, 4.0, 3.0);
        d.EditModus = f.modus;
        d.PickId = f.id;
        d.MoveSelection(1.0, 0.0);
        EXPECT_EQ(d.GetPunkt(3)->X.GetValue() == 5.0, f.bewegt) << f.modus << " " << f.id;
    }
}

TEST_F(Auswahl, ACoordinateGivenByAFormulaIsNotReplacedByANumber) {
    d_.GetPunkt(3)->X.SetText("2*2");
    const kelf::EditErgebnis e = Ziehe(ObjektId(3, kelf::kObjektPunkt), {{1.0, 0.0}});
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(d_.GetPunkt(3)->X.GetExpression(), "2*2");
    EXPECT_FALSE(d_.GetPunkt(3)->X.IsNumber());
    EXPECT_NE(vorschau_.status.find("Formel"), std::string::npos);
}

TEST_F(Auswahl, TheEditGestureRunsTheCommandOnTheSelectedObject) {
    Punkt(d_, 5, 2.0, 1.0);  // a free point inside the plate
    // Delete a single point: the first click selects, the second deletes.
    d_.EditModus = 11;
    d_.EditPickedObject(ObjektId(5, kelf::kObjektPunkt));
    ASSERT_NE(d_.GetPunkt(5), nullptr);
    EXPECT_EQ(d_.PickId, ObjektId(5, kelf::kObjektPunkt));
    d_.EditPickedObject(ObjektId(5, kelf::kObjektPunkt));
    EXPECT_EQ(d_.GetPunkt(5), nullptr);
    EXPECT_EQ(d_.EditModus, 0);
    EXPECT_EQ(d_.PickId, 0);

    // A delete mode for lines with a point selected deletes nothing.
    d_.PickId = ObjektId(1, kelf::kObjektPunkt);
    d_.EditModus = 12;
    d_.EditPickedObject(ObjektId(1, kelf::kObjektPunkt));
    EXPECT_NE(d_.GetPunkt(1), nullptr);
    EXPECT_EQ(d_.EditModus, 0);

    // Split line 1 at the point the dialog returns; Cancel changes nothing.
    d_.PickId = ObjektId(1, kelf::kObjektLinie);
    d_.EditModus = 3;
    d_.EditPickedObject(ObjektId(1, kelf::kObjektLinie));
    EXPECT_EQ(d_.Linien.GetCount(), 4u);
    vorschau_.teilenOk = true;
    vorschau_.teilX = 1.0;
    d_.PickId = ObjektId(1, kelf::kObjektLinie);
    d_.EditModus = 3;
    d_.EditPickedObject(ObjektId(1, kelf::kObjektLinie));
    EXPECT_EQ(d_.Linien.GetCount(), 5u);
    EXPECT_DOUBLE_EQ(d_.GetLinie(1)->Laenge, 1.0);

    // The plate parameters open for a plate; the selection is given up.
    d_.PickId = ObjektId(1, kelf::kObjektRegion);
    d_.EditModus = 4;
    d_.EditPickedObject(ObjektId(1, kelf::kObjektRegion));
    EXPECT_EQ(vorschau_.platteDialoge, 1);
    EXPECT_EQ(d_.PickId, 0);
}

// The edit gesture's deletes hand back what the user is to read, and ask through the caller: a
// load whose load case goes with results asks first; a refused delete returns its refusal.
TEST_F(Auswahl, TheEditGestureReturnsItsMessagesAndAsksItsCaller) {
    Last(d_, 1, CKelfLast::kFlaechenlast, "1", 1);
    Last(d_, 2, CKelfLast::kFlaechenlast, "1", 2);
    d_.CountLastfaelle();
    d_.maxNode = 4;
    ASSERT_TRUE(d_.Ergebnis.Alloc(4, d_.AnzahlLastfaelle, 0, CKelfData::kErgebnisKomponenten));
    d_.Kollektive.assign(1, CKelfKollektiv{"1.35*LF1+1.5*LF2", "Ed", 1});
    std::vector<Rueckfrage> gefragt;
    bool antwort = false;
    const FrageSenke frage = [&](const Rueckfrage& f) {
        gefragt.push_back(f);
        return antwort;
    };
    const auto loesche = [&](int id, int modus) {
        d_.PickId = id;
        d_.EditModus = modus;
        return d_.EditPickedObject(id, frage);
    };
    const int last2 = ObjektId(2, kelf::kObjektLast);
    kelf::EditErgebnis e = loesche(last2, 15);  // declined: nothing goes, nothing to read
    EXPECT_FALSE(e.ok);
    EXPECT_TRUE(e.meldungen.empty());
    EXPECT_EQ(d_.Lasten.GetCount(), 2u);
    ASSERT_EQ(gefragt.size(), 1u);
    EXPECT_EQ(gefragt[0].art, FrageArt::OkAbbrechen);
    EXPECT_EQ(gefragt[0].text, "Alte Ergebnisdaten werden gelöscht!");

    antwort = true;
    e = loesche(last2, 15);
    EXPECT_TRUE(e.ok);
    EXPECT_EQ(d_.Lasten.GetCount(), 1u);
    EXPECT_FALSE(d_.HatErgebnisse());
    ASSERT_EQ(e.meldungen.size(), 1u);  // the combinations no longer fit the load cases
    EXPECT_EQ(e.meldungen[0].art, MeldungsArt::Warnung);
    EXPECT_EQ(e.meldungen[0].text.rfind("Lastfallnummern bitte anpassen", 0), 0u) << e.meldungen[0].text;

    e = loesche(ObjektId(1, kelf::kObjektLinie), 12);  // a plate's edge
    EXPECT_FALSE(e.ok);
    ASSERT_EQ(e.meldungen.size(), 1u);
    EXPECT_EQ(e.meldungen[0].art, MeldungsArt::Meldung);
    EXPECT_EQ(e.meldungen[0].text,
              "Linie kann nicht gelöscht werden da sie zu einer oder mehreren Bereichen gehört.");
    EXPECT_EQ(gefragt.size(), 2u);
}

TEST_F(Auswahl, SupportsAndLoadsFromASelectionAndDeletedAgainLeaveTheModelAsBefore) {
    const std::string vorher = Dokument(d_);
    // Points 3 and 1, line 2, a region (no support), the background.
    d_.MultiSelektion = {ObjektId(3, kelf::kObjektPunkt), ObjektId(1, kelf::kObjektPunkt),
                         ObjektId(2, kelf::kObjektLinie), ObjektId(1, kelf::kObjektRegion), 0};
    ASSERT_TRUE(d_.AddAuflagerFromSelection().ok);
    ASSERT_EQ(d_.Auflager.GetCount(), 2u);
    const CKelfAuflager& p = *d_.Auflager.GetHead();
    const CKelfAuflager& l = *d_.Auflager.GetTail();
    EXPECT_EQ(p.AuflagerTyp, CKelfAuflager::kPunktlager);
    EXPECT_EQ(p.Liste, "3,1");
    EXPECT_EQ(p.AuflagerNummer, 1);
    EXPECT_EQ(p.vz, -1.0);
    EXPECT_EQ(p.AuflagerExport, 1);
    EXPECT_EQ(l.AuflagerTyp, CKelfAuflager::kLinienlager);
    EXPECT_EQ(l.Liste, "2");
    EXPECT_EQ(l.AuflagerNummer, 2);

    // No load yet: the self weight over every plate first, then one load case per kind.
    d_.GrafikSelektion = {ObjektId(10, kelf::kObjektPunkt), ObjektId(1, kelf::kObjektRegion), 0};
    Punkt(d_, 10, 1.0, 1.0);
    ASSERT_TRUE(d_.AddLastFromSelection().ok);
    ASSERT_EQ(d_.Lasten.GetCount(), 3u);
    const CKelfLast& g = *d_.Lasten.GetHead();
    EXPECT_EQ(g.LastTyp, CKelfLast::kVolumenlast);
    EXPECT_EQ(g.LastFallnummer, 1);
    EXPECT_DOUBLE_EQ(g.Pza.GetValue(), 25.0);
    EXPECT_EQ(g.Liste, "1");
    const CKelfLast* punktlast = d_.Lasten.Find([](const CKelfLast& x) { return x.LastNummer == 2; });
    ASSERT_NE(punktlast, nullptr);
    EXPECT_EQ(punktlast->LastTyp, CKelfLast::kPunktlast);
    EXPECT_EQ(punktlast->Liste, "10");
    EXPECT_EQ(punktlast->LastFallnummer, 2);
    EXPECT_EQ(d_.Lasten.GetTail()->LastTyp, CKelfLast::kFlaechenlast);
    EXPECT_EQ(d_.Lasten.GetTail()->LastFallnummer, 3);
    EXPECT_EQ(d_.AnzahlLastfaelle, 3);

    for (int n : {3, 2, 1}) EXPECT_TRUE(d_.DeleteLast(n).ok) << n;
    for (int n : {1, 2}) EXPECT_TRUE(d_.DeleteAuflager(n).ok) << n;
    d_.Punkte.Remove(d_.GetPunkt(10));
    d_.AnzahlLastfaelle = 1;  // as a model without loads starts
    EXPECT_EQ(Dokument(d_), vorher);
}

TEST_F(Auswahl, APickOfARecordThatIsGoneChangesNothing) {
    const std::string vorher = Dokument(d_);
    d_.MultiSelektion = {ObjektId(1, kelf::kObjektPunkt), ObjektId(9, kelf::kObjektLinie), 0};
    EXPECT_FALSE(d_.AddAuflagerFromSelection().ok);
    d_.GrafikSelektion = {ObjektId(7, kelf::kObjektRegion)};
    EXPECT_FALSE(d_.AddLastFromSelection().ok);
    EXPECT_FALSE(d_.DeleteAuflager(4).ok);
    const kelf::EditErgebnis last = d_.DeleteLast(4);
    EXPECT_FALSE(last.ok);
    EXPECT_EQ(Dokument(d_), vorher);
    EXPECT_EQ(LetzteMeldung(last), "Last 4 ist nicht vorhanden.");
}

// Each load of a pick opens a load case of its own; a pick that would need one beyond 100 makes none of
// its loads (a point and a plate at load case 99 need 100 and 101), while one needing 100 is made.
TEST_F(Auswahl, APickNeedingALoadCaseBeyondTheHundredthMakesNoLoad) {
    Last(d_, 1, CKelfLast::kFlaechenlast, "1", 99);
    Punkt(d_, 10, 1.0, 1.0);
    const std::string vorher = Dokument(d_);
    d_.GrafikSelektion = {ObjektId(10, kelf::kObjektPunkt), ObjektId(1, kelf::kObjektRegion), 0};
    const kelf::EditErgebnis zwei = d_.AddLastFromSelection();
    EXPECT_FALSE(zwei.ok);
    EXPECT_EQ(LetzteMeldung(zwei),
              "Die Last wurde nicht angelegt: eine Position hat höchstens 100 Lastfälle, jede neue Last "
              "öffnet einen eigenen Lastfall.");
    EXPECT_EQ(Dokument(d_), vorher);

    d_.GrafikSelektion = {ObjektId(1, kelf::kObjektRegion), 0};
    ASSERT_TRUE(d_.AddLastFromSelection().ok);
    ASSERT_EQ(d_.Lasten.GetCount(), 2u);
    EXPECT_EQ(d_.Lasten.GetTail()->LastFallnummer, 100);
    EXPECT_FALSE(d_.AddLastFromSelection().ok);
    EXPECT_EQ(d_.Lasten.GetCount(), 2u);
}

TEST_F(Auswahl, NumbersAndLoadCasesFollowTheLastRecords) {
    Auflager(d_, 4, CKelfAuflager::kPunktlager, "2");
    Last(d_, 7, CKelfLast::kFlaechenlast, "1", 3);
    d_.MultiSelektion = {ObjektId(1, kelf::kObjektPunkt), ObjektId(2, kelf::kObjektPunkt),
                         ObjektId(7, kelf::kObjektLinie)};
    Linie(d_, 7, 1, 3);
    d_.AddAuflagerFromSelection();
    EXPECT_EQ(d_.Auflager.GetTail()->AuflagerNummer, 6);
    EXPECT_EQ(d_.Auflager.GetTail()->Liste, "7");
    d_.GrafikSelektion = {ObjektId(1, kelf::kObjektPunkt), ObjektId(7, kelf::kObjektLinie), 0};
    d_.AddLastFromSelection();
    ASSERT_EQ(d_.Lasten.GetCount(), 3u);  // no self weight: a load case exists
    const CKelfLast& linienlast = *d_.Lasten.GetTail();
    EXPECT_EQ(linienlast.LastNummer, 9);
    EXPECT_EQ(linienlast.LastFallnummer, 5);
    EXPECT_EQ(linienlast.LastTyp, CKelfLast::kLinienlast);
    EXPECT_DOUBLE_EQ(linienlast.Pze.GetValue(), 5.0);
}

// Deleting the only load of a load case removes the bedding companion beside
// the position, but only one derived from a ".qxx" name in any case: never
// the position itself, never a file elsewhere.
TEST_F(Auswahl, DeletingALoadCaseRemovesOnlyTheCompanionOfAPositionFile) {
    namespace fs = std::filesystem;
    const fs::path ordner = fs::temp_directory_path() / ("kelf_bdtr_" + std::to_string(::getpid()));
    struct Fall {
        const char* position;
        bool entfernt;
    };
    const Fall faelle[] = {
        {"P.qxx", true}, {"P.QXX", true}, {"P.bdtr", false}, {"P.txt", false}, {"P", false}};
    for (const Fall& f : faelle) {
        fs::create_directories(ordner);
        const fs::path position = ordner / f.position;
        const fs::path begleiter = ordner / "P.bdtr";
        std::ofstream(begleiter) << "bedding";
        if (position != begleiter) std::ofstream(position) << "position";
        CKelfData d;
        testmodell::Rechteck(d, 4.0, 3.0);
        Last(d, 1, CKelfLast::kFlaechenlast, "1", 1);
        Last(d, 2, CKelfLast::kFlaechenlast, "1", 2);
        d.CountLastfaelle();
        const QXDOM_HANDLE doc = QXDOM_CreateDoc(position.string());
        d.m_hDoc = doc;
        ASSERT_TRUE(d.DeleteLast(1).ok) << f.position;
        QXDOM_CloseDoc(doc);
        EXPECT_EQ(d.Lasten.GetHead()->LastFallnummer, 1) << f.position;
        EXPECT_EQ(fs::exists(begleiter), !f.entfernt) << f.position;
        EXPECT_TRUE(fs::exists(position) || f.entfernt) << f.position;
        fs::remove_all(ordner);
    }
}

TEST_F(Auswahl, DimensionChains) {
    // Clicks (0,0), (0,2), (5,2): the direction click moved horizontally, so the
    // chain measures x at 2 m from its first point.
    ASSERT_TRUE(d_.AddMasskette({0, 0, 5}, {0, 2, 2}).ok);
    const CKelfMasskette& k = *d_.Massketten.GetTail();
    EXPECT_EQ(k.BinX, 1);
    EXPECT_DOUBLE_EQ(k.vy, 2.0);
    EXPECT_EQ(k.PktArray.front(), 1);
    EXPECT_EQ(d_.Darstellung.Bemassung, 1);
    d_.ExtendMasskette(4.0, 3.0);
    EXPECT_EQ(k.PktArray.back(), 3);
    EXPECT_DOUBLE_EQ(k.XArray.back(), 4.0);
    EXPECT_DOUBLE_EQ(k.YArray.back(), 0.0);

    ASSERT_TRUE(d_.AddMasskette({0, 2, 2}, {0, 0, 5}).ok);
    EXPECT_EQ(d_.Massketten.GetTail()->BinX, 0);
    EXPECT_DOUBLE_EQ(d_.Massketten.GetTail()->vx, 2.0);
    EXPECT_EQ(d_.Massketten.GetTail()->Nummer, 2);

    EXPECT_FALSE(d_.AddMasskette({0, 1}, {0, 1}).ok);
    EXPECT_EQ(d_.Massketten.GetCount(), 2u);
    EXPECT_TRUE(d_.DeleteMasskette(1).ok);
    EXPECT_EQ(d_.Massketten.GetHead()->Nummer, 2);
}

TEST_F(Auswahl, TheAveragingFormGoesOnlyToPickedSupportLines) {
    CKelfLagerLinie a, b;
    a.LinienNummer = 4;
    b.LinienNummer = 2;
    d_.LagerLinien = {a, b};
    d_.Mittelungstyp = 3;
    // Line 4 twice, point 2 (not line 2), the background.
    d_.MultiSelektion = {ObjektId(4, kelf::kObjektLinie), ObjektId(4, kelf::kObjektLinie),
                         ObjektId(2, kelf::kObjektPunkt), 0};
    d_.ApplyMittelungstyp();
    EXPECT_EQ(d_.LagerLinien[0].Mittelungstyp, 3);
    EXPECT_EQ(d_.LagerLinien[1].Mittelungstyp, 1);
}

}  // namespace
}  // namespace bearbeitung
