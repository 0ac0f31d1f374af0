// The input modes beyond plates and lines: picks per mode and kind, the tool
// bar's starts and filters, supports and loads from picks, the dimension
// chain, the chapters' own picks, the coordinate read-out, the end of an input
// in the graph, and a refusal by the model after the splits were made.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/rueckfrage_zeigen.h"
#include "graphics/eingabe/geometrie_pruefung.h"
#include "graphics/eingabe/kelf_punkt_eingabe.h"
#include "model/editing/region_umriss.h"
#include "model/kelf_data.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_service.h"
#include "platform/ui/modal_runner.h"
#include "platform/vistra/recording_graph2d.h"
#include "tests/fem/mesh/test_modell.h"

namespace {

using namespace kelf::grafik;
using ui::MessageService;
using ui::MsgAnswer;

constexpr long Id(int nummer, int typ) {
    return nummer * 9L + typ;
}

class Modi : public ::testing::Test {
protected:
    void SetUp() override {
        testmodell::Rechteck(m, 4.0, 4.0);
        e.rueckmeldung = kelf::BildschirmRueckmeldung();  // the preview page's road
    }
    std::size_t Meldungen() const { return MessageService::instance().records().size(); }

    ui::ScopedScriptedMessages boxen;
    ui::ScopedModalScripts skripte;
    CKelfData m;
    CKelfPunktEingabe e{m};
};

// Every mode against every kind of pick: what is collected, handed on or refused.
TEST_F(Modi, PicksPerModeAndKind) {
    struct Fall {
        int modus;
        long id;
        int modusDanach;
        int letztePick;              // the pick remembered for the edit gesture
        std::vector<int> gesammelt;  // the selection of the mode afterwards
        int uebergeben;              // the number handed to the chapter, 0 none
        bool meldung;
    };
    const long balken = Id(3, 8);
    const Fall faelle[] = {
        {kModusBeendet, Id(2, 1), kModusKeine, 0, {}, 0, false},  // swallowed
        {kModusKeine, Id(2, 1), kModusKeine, 19, {}, 0, false},
        {kModusKeine, balken, kModusKeine, 0, {}, 0, false},
        {kModusAuflager, Id(1, 0), kModusAuflager, 0, {9}, 0, false},
        {kModusAuflager, Id(2, 1), kModusAuflager, 0, {19}, 0, false},
        {kModusAuflager, Id(1, 2), kModusAuflager, 0, {}, 0, false},
        {kModusAuflager, balken, kModusAuflager, 0, {}, 0, false},
        {kModusLast, Id(1, 2), kModusLast, 0, {11}, 0, false},
        {kModusLast, Id(1, 3), kModusLast, 0, {}, 0, false},
        {kModusLast, balken, kModusLast, 0, {}, 0, false},
        {kModusMehrfachLoeschen, Id(1, 3), kModusMehrfachLoeschen, 0, {12}, 0, false},
        {kModusMehrfachLoeschen, balken, kModusMehrfachLoeschen, 0, {}, 0, false},
        {kModusMittelungsform, Id(2, 1), kModusMittelungsform, 0, {19}, 0, false},
        {kModusMittelungsform, Id(1, 0), kModusMittelungsform, 0, {}, 0, false},
        {kModusDurchstanzpunkt, Id(3, 0), kModusKeine, 0, {}, 3, false},
        {kModusDurchstanzpunkt, Id(3, 1), kModusKeine, 0, {}, 0, true},
        {kModusDurchstanzpunkt, 0, kModusKeine, 0, {}, 0, true},
        {kModusBalkenAuswahl, Id(2, 1), kModusKeine, 0, {}, 2, false},
        {kModusBalkenAuswahl, balken, kModusKeine, 0, {}, 3, false},  // a beam is its line
        {kModusBalkenAuswahl, Id(2, 0), kModusKeine, 0, {}, 0, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "mode " << f.modus << " id " << f.id);
        MessageService::instance().clear();
        CKelfPunktEingabe e{m};
        e.rueckmeldung = kelf::BildschirmRueckmeldung();  // the preview page's road
        int uebergeben = 0;
        if (f.modus == kModusDurchstanzpunkt)
            e.StarteDurchstanzpunkt([&](int n) { uebergeben = n; });
        else if (f.modus == kModusBalkenAuswahl)
            e.StarteBalkenAuswahl([&](int n) { uebergeben = n; });
        else if (f.modus == kModusKeine || f.modus == kModusBeendet)
            e.SetEingabeModus(f.modus);
        else
            e.Starte(f.modus);
        e.OnObjektGewaehlt(f.id);
        EXPECT_EQ(e.Modus(), f.modusDanach);
        EXPECT_EQ(e.LetztePickId(), f.letztePick);
        std::vector<int> gesammelt;
        if (f.modus == kModusAuflager || f.modus == kModusMittelungsform)
            gesammelt.assign(m.MultiSelektion.begin(), m.MultiSelektion.end());
        if (f.modus == kModusLast) gesammelt.assign(m.GrafikSelektion.begin(), m.GrafikSelektion.end());
        if (f.modus == kModusMehrfachLoeschen) gesammelt = e.Mehrfachauswahl();
        EXPECT_EQ(gesammelt, f.gesammelt);
        EXPECT_EQ(uebergeben, f.uebergeben);
        EXPECT_EQ(Meldungen(), f.meldung ? 1u : 0u);
    }
}

TEST_F(Modi, SupportsAndLoadsFromPicksEndedByTheBackground) {
    e.Befehl(44013);
    EXPECT_EQ(m.EditModus, kFilterAuflager);
    EXPECT_EQ(e.WerkzeugZustand(), 1);
    for (const long id : {Id(1, 1), Id(2, 1), Id(3, 8), Id(2, 0), 0L}) e.OnObjektGewaehlt(id);
    ASSERT_EQ(m.Auflager.GetCount(), 2u);
    EXPECT_EQ(m.Auflager.GetHead()->AuflagerTyp, CKelfAuflager::kPunktlager);
    EXPECT_EQ(m.Auflager.GetHead()->Liste, "2");
    EXPECT_EQ(m.Auflager.GetTail()->Liste, "1,2");
    // The background pick ended the input and left mode 16 at once: the next pick selects.
    EXPECT_EQ(e.Modus(), kModusKeine);
    EXPECT_EQ(m.EditModus, kFilterKeiner);
    EXPECT_EQ(e.WerkzeugZustand(), 0);

    e.Befehl(44014);
    EXPECT_EQ(m.EditModus, kFilterLast);
    EXPECT_TRUE(m.GrafikSelektion.empty());
    for (const long id : {Id(1, 2), 0L}) e.OnObjektGewaehlt(id);
    // The first loads of a slab: its self weight, then the area load picked.
    ASSERT_EQ(m.Lasten.GetCount(), 2u);
    EXPECT_EQ(m.Lasten.GetHead()->LastTyp, CKelfLast::kVolumenlast);
    EXPECT_EQ(m.Lasten.GetTail()->LastTyp, CKelfLast::kFlaechenlast);
    EXPECT_EQ(m.Lasten.GetTail()->Liste, "1");
}

// Each command's start: the mode, the model's pick filter, the tool bar, the hint, the snap targets
// and whether the system chapter is asked for.
TEST_F(Modi, ToolbarCommandsStartTheirModesAndFilters) {
    struct Fall {
        int befehl, modus, filter, werkzeug;
        const char* hinweis;  // the start of the status line
        std::size_t ziele;
        bool kapitel;
    };
    const Fall faelle[] = {
        {44001, kModusPolygon, 0, 1, "", 4, false},
        {44010, kModusPolygon, 0, 1, "", 4, true},
        {44011, kModusLinie, 0, 1, "", 4, true},
        {44012, kModusPunkt, 0, 1, "", 4, true},
        {44013, kModusAuflager, 20, 1, "Auswahl durch Mausklick auf Punkte oder Linien", 0, true},
        {44014, kModusLast, 30, 1, "Auswahl durch Mausklick auf Punkte, Linien oder Flächen", 0, true},
        {44015, kModusMasskette, 0, 1, "Ersten zu vermassenden Punkt", 4, true},
        {44019, kModusPolylinieTeilen, 0, 1, "", 4, true},
        {44023, kModusMehrfachLoeschen, 16, 1, "Mehrfachauswahl durch Mausklick", 0, true},
        {44016, kModusKeine, 1, 0, "Auswahl durch Mausklick auf Punkt. Verschieben", 0, true},
        {44017, kModusKeine, 2, 0, "Auswahl durch Mausklick auf Linie. Verschieben", 0, true},
        {44018, kModusKeine, 3, 0, "Auswahl durch Mausklick auf Linie. Teilen", 0, true},
        {44021, kModusKeine, 4, 0, "Auswahl durch Mausklick auf Bereich. Ändern", 0, true},
        {44024, kModusKeine, 11, 0, "Auswahl durch Mausklick auf Punkt. Löschen", 0, true},
        {44025, kModusKeine, 12, 0, "Auswahl durch Mausklick auf Linie. Löschen", 0, true},
        {44026, kModusKeine, 13, 0, "Auswahl durch Mausklick auf Bereich. Löschen", 0, true},
        {44027, kModusKeine, 14, 0, "Auswahl durch Mausklick auf Auflager. Löschen", 0, true},
        {44028, kModusKeine, 15, 0, "Auswahl durch Mausklick auf Last. Löschen", 0, true},
        {44029, kModusKeine, 17, 0, "Auswahl durch Mausklick auf Masslinie. Löschen", 0, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.befehl);
        CKelfPunktEingabe e{m};
        e.rueckmeldung = kelf::BildschirmRueckmeldung();  // the preview page's road
        bool kapitel = false;
        e.systemKapitel = [&] { kapitel = true; };
        m.EditModus = 0;
        e.Befehl(f.befehl);
        EXPECT_EQ(e.Modus(), f.modus);
        EXPECT_EQ(m.EditModus, f.filter);
        EXPECT_EQ(e.WerkzeugZustand(), f.werkzeug);
        EXPECT_EQ(e.StatusText().rfind(f.hinweis, 0), 0u) << e.StatusText();
        EXPECT_EQ(e.Fang().Anzahl(), f.ziele);
        EXPECT_EQ(kapitel, f.kapitel);
        EXPECT_TRUE(e.Puffer().empty());
    }
}

TEST_F(Modi, AStartWaitsForTheRunningInputButDeletingCancelsIt) {
    e.Befehl(44011);
    e.OnPunktEingabe(1.0, 1.0, false);
    e.Befehl(44012);  // ignored: the line input runs on
    EXPECT_EQ(e.Modus(), kModusLinie);
    EXPECT_EQ(e.Puffer().size(), 1u);
    e.Befehl(44016);
    EXPECT_EQ(m.EditModus, kFilterKeiner);

    e.Befehl(44025);  // delete a single line: the line input is left first
    EXPECT_EQ(e.Modus(), kModusBeendet);
    EXPECT_TRUE(e.Puffer().empty());
    EXPECT_EQ(m.EditModus, kFilterLinieLoeschen);
    EXPECT_EQ(m.Linien.GetCount(), 4u);

    e.Befehl(44010);  // after the end (mode 16) a start is taken at once
    EXPECT_EQ(e.Modus(), kModusPolygon);
    e.OnPunktEingabe(1.0, 1.0, false);
    e.Befehl(44023);  // the multi-selection also cancels the hole first
    EXPECT_EQ(e.Modus(), kModusMehrfachLoeschen);
    EXPECT_TRUE(e.Puffer().empty());
    EXPECT_EQ(m.EditModus, kFilterMehrfachLoeschen);
}

TEST_F(Modi, TheMultiSelectionPresetsTheDeleteQuestionFromRealPicks) {
    testmodell::Punkt(m, 5, 8.0, 8.0);  // a free point
    e.Befehl(44023);
    ui::ModalRunner::instance().QueueScript("CKelfDlgLoeschen", [](ui::Dialog& d) {
        auto* punkte = dynamic_cast<ui::Button*>(d.GetDlgItem(14138));
        auto* linien = dynamic_cast<ui::Button*>(d.GetDlgItem(14139));
        auto* nein = dynamic_cast<ui::Button*>(d.GetDlgItem(14144));
        ASSERT_TRUE(punkte && linien && nein);
        EXPECT_EQ(punkte->GetCheck(), ui::BST_CHECKED);
        EXPECT_EQ(linien->GetCheck(), ui::BST_UNCHECKED);
        EXPECT_EQ(nein->GetCheck(), ui::BST_CHECKED);  // the dependants stay unless asked for
        d.ClickOK();
    });
    int nachher = 0;
    e.nachLoeschen = [&] { ++nachher; };
    e.OnObjektGewaehlt(Id(5, 0));
    e.OnObjektGewaehlt(Id(1, 8));  // a beam is no object to delete
    EXPECT_EQ(e.Mehrfachauswahl(), std::vector<int>{45});
    e.OnObjektGewaehlt(0);
    EXPECT_EQ(m.GetPunkt(5), nullptr);
    EXPECT_EQ(m.Punkte.GetCount(), 4u);
    EXPECT_EQ(nachher, 1);
    EXPECT_EQ(e.Modus(), kModusKeine);
    EXPECT_EQ(m.EditModus, kFilterKeiner);
    EXPECT_TRUE(e.Mehrfachauswahl().empty());

    // Only the background: nothing is preset, and a Cancel deletes nothing.
    e.Befehl(44023);
    ui::ModalRunner::instance().QueueScript("CKelfDlgLoeschen", [](ui::Dialog& d) {
        EXPECT_EQ(dynamic_cast<ui::Button*>(d.GetDlgItem(14138))->GetCheck(), ui::BST_UNCHECKED);
        d.EndDialog(ui::IDCANCEL);
    });
    e.OnObjektGewaehlt(0);
    EXPECT_EQ(m.Punkte.GetCount(), 4u);
    EXPECT_EQ(nachher, 1);
    EXPECT_EQ(e.Modus(), kModusKeine);
}

TEST_F(Modi, DimensionChainTextsAndItsDimensions) {
    m.Darstellung.SchriftGroesseBemassung = 12;
    vistra::RecordingGraph2D g;
    e.SetGraph(&g);
    e.Befehl(44015);
    EXPECT_EQ(e.StatusText(), "Ersten zu vermassenden Punkt durch Mausklick auswählen");
    struct Schritt {
        double x, y;
        const char* status;
    };
    // First point (0, 0), the chain 1 m above it, horizontal; then the points measured.
    const Schritt schritte[] = {
        {0.0, 0.0, "Abstand der Masskette vom 1 Punkt durch Mausklick wählen"},
        {0.0, 1.0, "Richtung(waagerecht/senkrecht) der Masskette durch Mausklick wählen"},
        {3.0, 1.0, "Nächsten zu vermassenden Punkt durch Mausklick wählen"},
        {4.0, 0.0, "beenden = zuletzt vermassten Punkt noch einmal durch Mausklick wählen"},
    };
    for (const Schritt& s : schritte) {
        e.OnPunktEingabe(s.x, s.y, false);
        EXPECT_EQ(e.StatusText(), s.status);
    }
    ASSERT_EQ(m.Massketten.GetCount(), 1u);
    EXPECT_EQ(m.Massketten.GetHead()->BinX, 1);
    // From (0, 0) to (4, 0), drawn 2 · vy = 2 m above and measured back towards the points.
    ASSERT_TRUE(e.LetzteBemassung());
    EXPECT_DOUBLE_EQ(e.LetzteBemassung()->a.y, 2.0);
    EXPECT_DOUBLE_EQ(e.LetzteBemassung()->b.x, 4.0);
    EXPECT_DOUBLE_EQ(e.LetzteBemassung()->richtung.y, -1.0);
    // Text size 12 points, offset 12 · 0.025 m.
    const auto masslinie = std::find_if(g.Log().begin(), g.Log().end(), [](const std::string& z) {
        return z.rfind("DrawDimension(0, 2, 4, 2, ", 0) == 0 && z.find(", -1, 12, 0.3") != std::string::npos;
    });
    EXPECT_NE(masslinie, g.Log().end());

    e.OnPunktEingabe(4.0, 4.0, false);  // the next dimension from the last two positions
    EXPECT_DOUBLE_EQ(e.LetzteBemassung()->a.x, 4.0);
    EXPECT_DOUBLE_EQ(e.LetzteBemassung()->b.x, 4.0);
    e.OnPunktEingabe(4.0, 4.0, false);  // the last point again ends the chain
    EXPECT_EQ(e.Modus(), kModusBeendet);
    EXPECT_EQ(m.Massketten.GetHead()->XArray.size(), 3u);
}

TEST_F(Modi, ADimensionChainNeedsFourPointsBeforeARepeatEndsIt) {
    e.Starte(kModusMasskette);
    for (const kelf::EbenenPunkt p : {kelf::EbenenPunkt{0, 0}, {0, 1}, {3, 1}, {3, 1}})
        e.OnPunktEingabe(p.x, p.y, false);
    EXPECT_EQ(e.Modus(), kModusMasskette);
    EXPECT_EQ(e.Puffer().size(), 4u);
}

// The section line and the laying area go to the chapters registered for them, and the input returns to
// the result point; only the raster snaps.
TEST_F(Modi, SectionLineLayingAreaAndResultPointGoToTheirChapters) {
    std::vector<std::string> erhalten;
    auto strecke = [&](const char* was) {
        return [&erhalten, was](CKelfData&, kelf::EbenenPunkt a, kelf::EbenenPunkt b) {
            erhalten.push_back(std::string(was) + " " + std::to_string(a.x) + "," + std::to_string(a.y) +
                               " " + std::to_string(b.x) + "," + std::to_string(b.y));
        };
    };
    const ScopedEingabeUebergabe<StreckenUebergabe> s(&EingabeRegister::schnittlinie, strecke("S"));
    const ScopedEingabeUebergabe<StreckenUebergabe> v(&EingabeRegister::verlegebereich, strecke("V"));
    const ScopedEingabeUebergabe<PunktUebergabe> p(
        &EingabeRegister::ergebnispunkt,
        [&](CKelfData&, kelf::EbenenPunkt q) { erhalten.push_back("P " + std::to_string(q.x)); });
    e.Fang().SetRaster(0.5);
    e.Fang().SetFangradius(0.3);
    e.SetEingabeModus(kModusErgebnisPunkt);
    e.BeginSchnittlinieEingabe();
    EXPECT_TRUE(e.koordinaten.offen);
    EXPECT_EQ(e.WerkzeugZustand(), 0);
    e.OnPunktEingabe(0.1, 0.1, true);  // near point 1 at (0, 0), but the raster rules
    e.OnPunktEingabe(3.9, 2.2, true);
    EXPECT_EQ(e.Modus(), kModusErgebnisPunkt);
    EXPECT_FALSE(e.koordinaten.offen);

    // A chapter change after the first corner drops it: the next input starts afresh.
    e.BeginVerlegebereichEingabe();
    e.OnPunktEingabe(9.0, 9.0, false);
    e.SetEingabeModus(kModusErgebnisPunkt);
    e.BeginVerlegebereichEingabe();
    e.OnPunktEingabe(1.0, 1.0, false);
    EXPECT_EQ(e.Modus(), kModusVerlegebereich);
    e.OnPunktEingabe(2.0, 3.0, false);
    e.OnPunktEingabe(2.5, 0.5, false);  // the result point
    EXPECT_EQ(erhalten, (std::vector<std::string>{"S 0.000000,0.000000 4.000000,2.000000",
                                                  "V 1.000000,1.000000 2.000000,3.000000", "P 2.500000"}));
    ASSERT_TRUE(e.ErgebnisPunkt());
    EXPECT_DOUBLE_EQ(e.ErgebnisPunkt()->y, 0.5);
    // A result point is read where the mouse clicked, as the hover tip reads where it rests: the raster
    // does not move it onto another node.
    e.OnPunktEingabe(2.6, 0.7, true);
    ASSERT_TRUE(e.ErgebnisPunkt());
    EXPECT_DOUBLE_EQ(e.ErgebnisPunkt()->x, 2.6);
    EXPECT_DOUBLE_EQ(e.ErgebnisPunkt()->y, 0.7);
}

TEST_F(Modi, TheAveragingFormGoesBackToTheResultPointAndTheTabItCameFrom) {
    CKelfLagerLinie ll;
    ll.LinienNummer = 2;
    m.LagerLinien.push_back(ll);
    m.Mittelungstyp = 3;
    std::vector<int> seiten, tabs;
    e.einstellungen = [&](int s) { seiten.push_back(s); };
    e.zurueckZumTab = [&](int t) { tabs.push_back(t); };
    e.SetEingabeModus(kModusErgebnisPunkt);
    e.BeginMittelungsformAuswahl(1);
    EXPECT_EQ(m.EditModus, kFilterMittelungsform);
    for (const long id : {Id(2, 1), Id(3, 0), 0L}) e.OnObjektGewaehlt(id);
    EXPECT_EQ(m.LagerLinien[0].Mittelungstyp, 3);
    EXPECT_EQ(e.Modus(), kModusErgebnisPunkt);
    EXPECT_EQ(tabs, std::vector<int>{1});
    EXPECT_EQ(seiten, std::vector<int>{2});

    e.SetEingabeModus(kModusKeine);  // started on an input chapter: back to mode 0
    e.BeginMittelungsformAuswahl();
    e.OnObjektGewaehlt(0);
    EXPECT_EQ(e.Modus(), kModusKeine);
    EXPECT_EQ(tabs.size(), 1u);
}

TEST_F(Modi, DeltaAndReferencePointInTheCoordinateReadOut) {
    e.Starte(kModusLinie);
    ASSERT_TRUE(e.koordinaten.offen);
    e.koordinaten.auswahl = KoordinatenAnzeige::kDelta;
    e.koordinaten.bezug = {1.0, 1.0};
    e.OnPunktEingabe(3.0, 2.5, false);
    EXPECT_EQ(e.koordinaten.x, "2.00");
    EXPECT_EQ(e.koordinaten.y, "1.50");
    EXPECT_EQ(e.koordinaten.bezugX, "0.00");  // the first point keeps the reference
    e.OnPunktEingabe(3.0, 4.0, false);
    EXPECT_EQ(e.koordinaten.x, "2.00");  // still from (1, 1)
    EXPECT_EQ(e.koordinaten.y, "3.00");
    EXPECT_EQ(e.koordinaten.bezugX, "3.00");  // the second point is the new reference
    EXPECT_EQ(e.koordinaten.bezugY, "4.00");

    // Waiting for a reference point, a click in point mode sets it and adds no point.
    e.Starte(kModusPunkt);
    e.koordinaten.auswahl = KoordinatenAnzeige::kBezugspunkt;
    e.OnPunktEingabe(-1.25, 2.0, false);
    EXPECT_EQ(e.Modus(), kModusPunkt);
    EXPECT_EQ(m.Punkte.GetCount(), 4u);
    EXPECT_EQ(e.koordinaten.auswahl, KoordinatenAnzeige::kDelta);
    EXPECT_TRUE(e.koordinaten.deltaLayout);
    EXPECT_EQ(e.koordinaten.bezugX, "-1.25");
    e.OnPunktEingabe(-1.0, 2.5, false);
    EXPECT_EQ(e.koordinaten.x, "0.25");
    EXPECT_EQ(m.Punkte.GetCount(), 5u);
}

TEST_F(Modi, TheEndOfAnInputResetsTheGraphInOrder) {
    vistra::RecordingGraph2D g;
    e.SetGraph(&g);
    e.Befehl(44011);
    e.OnPunktEingabe(1.0, 1.0, false);
    g.ClearLog();
    e.Befehl(44031);
    const std::vector<std::string> erwartet{"SetInputMode(0)",        "SetStatusText(\"\", 9, 15)",
                                            "SetSnapMarker(0, 0, 0)", "SetRubberLine(0, 0, 0, 0, 0, 0)",
                                            "DeleteObjects(1)",       "Refresh()",
                                            "EnableZoom(true)"};
    std::vector<std::string> log;
    for (const std::string& z : g.Log())
        if (z.rfind("Draw", 0) != 0 && z.rfind("SetPen", 0) != 0 && z.rfind("Clear", 0) != 0)
            log.push_back(z);
    ASSERT_GE(log.size(), erwartet.size());
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 7), erwartet);
    EXPECT_EQ(e.Modus(), kModusBeendet);

    // Cancelling with nothing running also ends in 16; the next pick is swallowed, the one after selects.
    e.SetEingabeModus(kModusKeine);
    e.CancelEingabe();
    EXPECT_EQ(e.Modus(), kModusBeendet);
    e.OnObjektGewaehlt(Id(2, 1));
    EXPECT_EQ(e.LetztePickId(), 0);
    e.OnObjektGewaehlt(Id(2, 1));
    EXPECT_EQ(e.LetztePickId(), 19);
}

// A plate the model refuses after the line it meets was split: the split, and the support and the
// varying load that followed it, are undone.
TEST_F(Modi, ARefusalAfterTheSplitsLeavesTheModelAsBefore) {
    // A small plate (6..7) × (1.5..2.5) that the new plate would enclose.
    testmodell::Punkt(m, 5, 6.0, 1.5);
    testmodell::Punkt(m, 6, 7.0, 1.5);
    testmodell::Punkt(m, 7, 7.0, 2.5);
    testmodell::Punkt(m, 8, 6.0, 2.5);
    testmodell::Linie(m, 5, 5, 6, 2);
    testmodell::Linie(m, 6, 6, 7, 2);
    testmodell::Linie(m, 7, 7, 8, 2);
    testmodell::Linie(m, 8, 8, 5, 2);
    testmodell::Region(m, 2, {5, 6, 7, 8});
    testmodell::Auflager(m, 1, CKelfAuflager::kLinienlager, "2");
    testmodell::Last(m, 1, CKelfLast::kLinienlast, "2");
    m.Lasten.GetHead()->Pze = 20.0;
    auto abbild = [&] {
        std::string s;
        for (const CKelfPunkt& p : m.Punkte)
            s += std::string("P") + std::to_string(p.PunktNummer) + ":" + std::to_string(p.X.GetValue()) +
                 "," + std::to_string(p.Y.GetValue()) + " ";
        for (const CKelfLinie& l : m.Linien)
            s += std::string("L") + std::to_string(l.LinienNummer) + ":" +
                 std::to_string(l.StartPunkt.Get()->PunktNummer) + "-" +
                 std::to_string(l.EndPunkt.Get()->PunktNummer) + " ";
        for (const CKelfRegion& r : m.Regionen) {
            s += std::string("R") + std::to_string(r.RegionsNummer) + ":";
            for (int i = 0; i < r.RegionMaxLinien; ++i) s += std::to_string(r.RegLinienNummer[i]) + ",";
        }
        for (const CKelfAuflager& a : m.Auflager) s += " A" + a.Liste;
        for (const CKelfLast& l : m.Lasten)
            s += " Q" + l.Liste + "/" + std::to_string(l.Pza.GetValue()) + "-" +
                 std::to_string(l.Pze.GetValue());
        return s;
    };
    const std::string vorher = abbild();
    const CKelfPunkt* punkt3 = m.GetPunkt(3);
    e.Starte(kModusPolygon);
    MessageService::instance().queueAnswer(MsgAnswer::Yes);  // split line 2 where the top side meets it
    for (const kelf::EbenenPunkt p : {kelf::EbenenPunkt{4, 1}, {9, 1}, {9, 3}, {3, 3}, {4, 1}})
        e.OnPunktEingabe(p.x, p.y, false);
    ASSERT_EQ(e.Modus(), kModusBeendet);
    const auto& meldungen = MessageService::instance().records();
    ASSERT_FALSE(meldungen.empty());
    EXPECT_NE(meldungen.back().text.find("Platte überschneidet Platte 2"), std::string::npos);
    EXPECT_EQ(abbild(), vorher);
    EXPECT_EQ(m.GetPunkt(3), punkt3);  // the records kept their places: lines still reach them
    EXPECT_EQ(m.GetLinie(2)->EndPunkt.Get(), punkt3);
}

TEST_F(Modi, MouseMovesShowSnapRubberAndTheRectangleWhereItWillLie) {
    vistra::RecordingGraph2D g;
    e.SetGraph(&g);
    e.Fang().SetRaster(0.5);
    e.Fang().SetFangradius(0.2);
    e.Starte(kModusPolylinieTeilen);
    e.OnPunktEingabe(1.0, -1.0, false);
    g.ClearLog();
    e.OnMausBewegung(2.1, 0.245);  // the raster: (2, 0)
    EXPECT_EQ(g.Log()[0], "SetSnapMarker(2, 0, 1)");
    EXPECT_EQ(g.Log()[1], "SetRubberLine(1, -1, 2, 0, 0, 0)");
    EXPECT_EQ(e.StatusText(), "x= 2.000000 / y= 0.000000");
    e.OnMausBewegung(2.1, 0.2549);  // to (2, 0.5), but a move of 0.01 or less leaves the read-out
    EXPECT_EQ(e.StatusText(), "x= 2.000000 / y= 0.000000");
    e.OnMausBewegung(2.2, 0.8);
    EXPECT_EQ(e.StatusText(), "x= 2.000000 / y= 1.000000");

    // The rubber rectangle of every corner covers the plate the click there makes.
    for (int ecke = 0; ecke < 4; ++ecke) {
        SCOPED_TRACE(ecke);
        e.rechteckBreite = 2.0;
        e.rechteckHoehe = 1.0;
        e.rechteckEcke = ecke;
        e.Starte(kModusRechteck);
        g.ClearLog();
        e.OnMausBewegung(10.0, 10.0);
        const auto ecken = RechteckEcken(10.0, 10.0, 2.0, 1.0, ecke);
        const auto gezeichnet = std::find_if(g.Log().begin(), g.Log().end(), [](const std::string& z) {
            return z.rfind("DrawRectangle", 0) == 0;
        });
        ASSERT_NE(gezeichnet, g.Log().end());
        EXPECT_EQ(*gezeichnet, "DrawRectangle(10, 10, " + std::to_string(int(ecken[2].x)) + ", " +
                                   std::to_string(int(ecken[2].y)) + ")");
    }
}

TEST_F(Modi, TheRectangleCommandRefusesANonPositiveSize) {
    struct Fall {
        const char* breite;
        bool startet;
    };
    for (const Fall f : {Fall{"0", false}, Fall{"-2", false}, Fall{"2,5", true}}) {
        SCOPED_TRACE(f.breite);
        CKelfPunktEingabe e{m};
        e.rueckmeldung = kelf::BildschirmRueckmeldung();  // the preview page's road
        MessageService::instance().clear();
        ui::ModalRunner::instance().QueueScript("CKelfRechteckEingabe", [&](ui::Dialog& d) {
            dynamic_cast<ui::Edit*>(d.GetDlgItem(14136))->TypeText(f.breite);
            d.ClickOK();
        });
        e.Befehl(44009);
        EXPECT_EQ(e.Modus(), f.startet ? kModusRechteck : kModusKeine);
        EXPECT_EQ(Meldungen(), f.startet ? 0u : 1u);
        EXPECT_DOUBLE_EQ(e.rechteckBreite, f.startet ? 2.5 : 5.0);
    }
}

TEST_F(Modi, TheRasterCommandGivesTheSnapHelperItsNewPitchAndRadius) {
    e.Fang().SetRaster(0.5);
    e.Fang().SetFangradius(0.5);
    double gespeichert = 0.0;
    e.fangradiusGeaendert = [&](double cm) { gespeichert = cm; };
    ui::ModalRunner::instance().QueueScript("CKelfRasterFang", [](ui::Dialog& d) {
        dynamic_cast<ui::SliderCtrl*>(d.GetDlgItem(14132))->SlideTo(47);  // raster x: 45 cm
        dynamic_cast<ui::SliderCtrl*>(d.GetDlgItem(14134))->SlideTo(21);  // catch radius: 20 cm
        d.ClickOK();
    });
    e.Befehl(44033);
    EXPECT_DOUBLE_EQ(e.Fang().Raster(), 0.45);
    EXPECT_DOUBLE_EQ(e.Fang().Fangradius(), 0.2);
    EXPECT_DOUBLE_EQ(gespeichert, 20.0);

    ui::ModalRunner::instance().QueueScript("CKelfRasterFang",
                                            [](ui::Dialog& d) { d.EndDialog(ui::IDCANCEL); });
    e.Befehl(44033);  // a Cancel changes nothing
    EXPECT_DOUBLE_EQ(e.Fang().Raster(), 0.45);
}

}  // namespace
