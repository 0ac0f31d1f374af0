// The plate-parameter, split-line and coordinate input dialogs of the system
// chapter, worked through their controls.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "chapters/system/kelf_dlg_coord.h"
#include "chapters/system/kelf_linie_teilen.h"
#include "chapters/system/platten_parameter.h"
#include "common/materials/mate_handler.h"
#include "model/kelf_data.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_service.h"
#include "platform/ui/modal_runner.h"

namespace {

using kelf::system::CKelfDlgCoord;
using kelf::system::CKelfLinieTeilen;
using kelf::system::CPlattenParameter;

class Dialoge : public ::testing::Test {
protected:
    std::string LetzteBox() const {
        const auto& r = ui::MessageService::instance().records();
        return r.empty() ? std::string() : r.back().text;
    }
    static void Setze(ui::Dialog& d, int id, const std::string& text) {
        d.GetDlgItem(id)->SetWindowText(text);
    }
    static std::string Text(ui::Dialog& d, int id) { return d.GetDlgItem(id)->GetWindowText(); }

    ui::ScopedScriptedMessages meldungen_;
    ui::ScopedModalScripts skripte_;
};

// ---- plate parameters ----

class Platten : public Dialoge {
protected:
    CKelfRegion& Platte(int nr, float dicke) {
        CKelfRegion r;
        r.RegionsNummer = nr;
        r.RegionDicke = dicke;
        r.RegionCox = r.RegionCoy = r.RegionCux = r.RegionCuy = 3.0f;
        r.Material.nue = 0.2f;
        r.Winkel_xv = 90.0;
        r.RegionBetonID = 3;
        r.RegionStahlID = 1;
        model_.Regionen.AddTail(r);
        return *model_.Regionen.GetTail();
    }
    // Runs the dialog on the region (null: every region) with the script.
    int Lauf(CKelfRegion* region, std::function<void(CPlattenParameter&)> skript) {
        ui::ModalRunner::instance().QueueScript(
            "CPlattenParameter", [skript](ui::Dialog& d) { skript(static_cast<CPlattenParameter&>(d)); });
        CPlattenParameter dlg;
        dlg.SetData(&model_);
        dlg.SetRegion(region);
        return dlg.DoModal();
    }
    CKelfData model_;
};

TEST_F(Platten, AxisDistanceAboveAThirdOfTheThicknessIsRefused) {
    CKelfRegion& r = Platte(1, 20.0f);
    const struct {
        const char* d1x;
        bool ok;
        float gespeichert;
    } faelle[] = {{"7", false, 3.0f}, {"6.5", true, 6.5f}, {"6,4", true, 6.4f}};
    for (const auto& f : faelle) {
        ui::MessageService::instance().clear();
        const int rc = Lauf(&r, [&f](CPlattenParameter& d) {
            Setze(d, CPlattenParameter::IDC_D1X, f.d1x);
            d.ClickOK();
        });
        EXPECT_EQ(rc == ui::IDOK, f.ok) << f.d1x;
        EXPECT_FLOAT_EQ(r.RegionCux, f.gespeichert) << f.d1x;
        if (!f.ok) {
            // Both values named: either may be the one to change.
            EXPECT_EQ(
                LetzteBox(),
                "Die Plattendicke 20.00 cm ist kleiner als das Dreifache der Betondeckung D1x = 7.00 cm; "
                "die Schubbemessung hätte einen negativen Hebelarm z. Plattendicke oder Betondeckung bitte "
                "ändern.");
        }
    }
}

TEST_F(Platten, TextsThatAreNoNumbersStoreNothing) {
    CKelfRegion& r = Platte(1, 20.0f);
    const struct {
        int id;
        std::string text, feld;
    } faelle[] = {{CPlattenParameter::IDC_DICKE, "zwanzig", "Plattendicke h"},
                  {CPlattenParameter::IDC_NUE, "", "Querdehnzahl"},
                  {CPlattenParameter::IDC_XU, "1x", "Winkel XU"}};
    for (const auto& [id, text, feld] : faelle) {
        const int rc = Lauf(&r, [&](CPlattenParameter& d) {
            Setze(d, CPlattenParameter::IDC_D2Y, "4");
            Setze(d, id, text);
            d.ClickOK();
        });
        EXPECT_NE(rc, ui::IDOK);
        EXPECT_EQ(LetzteBox(), feld + ": " + text + " ist keine Zahl. Bitte ändern");
        EXPECT_FLOAT_EQ(r.RegionDicke, 20.0f);
        EXPECT_FLOAT_EQ(r.RegionCoy, 3.0f);
    }
}

TEST_F(Platten, AnglesBothZeroBecomeZeroAndNinety) {
    CKelfRegion& r = Platte(1, 20.0f);
    r.Winkel_xv = 0.0;
    std::string xu, xv;
    const int rc = Lauf(&r, [&](CPlattenParameter& d) {
        xu = Text(d, CPlattenParameter::IDC_XU);
        xv = Text(d, CPlattenParameter::IDC_XV);
        Setze(d, CPlattenParameter::IDC_XV, "0");
        d.ClickOK();
    });
    EXPECT_EQ(xu, "0.00");
    EXPECT_EQ(xv, "90.00");
    EXPECT_EQ(rc, ui::IDOK);
    EXPECT_EQ(LetzteBox(),
              "Achtung Winkel XU und XV = 0.0 Eingabe unzulässig.\nWinkel XU wird = 0.0° und Winkel XV = "
              "90.0° gesetzt!");
    EXPECT_EQ(r.Winkel_xu, 0.0);
    EXPECT_EQ(r.Winkel_xv, 90.0);
}

TEST_F(Platten, EnterInAFieldMovesOnAndOnOkCloses) {
    CKelfRegion& r = Platte(1, 20.0f);
    bool offen = false, weiter = false;
    const int rc = Lauf(&r, [&](CPlattenParameter& d) {
        ui::Window* dicke = d.GetDlgItem(CPlattenParameter::IDC_DICKE);
        dicke->SetFocus();
        dicke->SendKeyDown(ui::VK_RETURN);
        offen = !d.IsEnded();
        weiter = ui::Window::GetFocus() != dicke;
        d.GetDlgItem(ui::IDOK)->SetFocus();
        d.SendKeyDown(ui::VK_RETURN);
    });
    EXPECT_TRUE(offen);
    EXPECT_TRUE(weiter);
    EXPECT_EQ(rc, ui::IDOK);
}

TEST_F(Platten, AllPlatesKeepWhatVaries) {
    CKelfRegion& a = Platte(1, 20.0f);
    CKelfRegion& b = Platte(2, 25.0f);
    std::string dicke, titel;
    ASSERT_EQ(Lauf(nullptr,
                   [&](CPlattenParameter& d) {
                       dicke = Text(d, CPlattenParameter::IDC_DICKE);
                       titel = d.GetWindowText();
                       Setze(d, CPlattenParameter::IDC_D1Y, "4,5");
                       d.ClickOK();
                   }),
              ui::IDOK);
    EXPECT_EQ(dicke, "variiert");
    EXPECT_EQ(titel, "Plattenparameter für alle Platten");
    EXPECT_FLOAT_EQ(a.RegionDicke, 20.0f);
    EXPECT_FLOAT_EQ(b.RegionDicke, 25.0f);
    EXPECT_FLOAT_EQ(a.RegionCuy, 4.5f);
    EXPECT_FLOAT_EQ(b.RegionCuy, 4.5f);
    ASSERT_EQ(Lauf(nullptr,
                   [&](CPlattenParameter& d) {
                       Setze(d, CPlattenParameter::IDC_DICKE, "30");
                       d.ClickOK();
                   }),
              ui::IDOK);
    EXPECT_FLOAT_EQ(a.RegionDicke, 30.0f);
    EXPECT_FLOAT_EQ(b.RegionDicke, 30.0f);
    EXPECT_DOUBLE_EQ(model_.Netzgroesse, 0.9);  // 0.03 m per cm of the thinnest plate
}

TEST_F(Platten, MaterialsComeFromTheCodesListAndVariiertCannotBeChosen) {
    model_.Norm = 11;  // EC2 with the French annex lists the German annex's materials
    CKelfRegion& r = Platte(1, 20.0f);
    Platte(2, 20.0f);
    std::vector<std::string> betone;
    CMateHandler(true).GetObjekte("Beton", "Normalbeton", "EC2 NA (DE)", betone);
    ASSERT_GT(betone.size(), 5u);
    const CMateObjekt c =
        CMateHandler(true).GetMaterial("Beton", "Normalbeton", "EC2 NA (DE)", std::string_view(betone[5]));
    std::string familie;
    int eintraege = 0;
    ASSERT_EQ(Lauf(&r,
                   [&](CPlattenParameter& d) {
                       auto* f = d.GetControl<ui::ComboBox>(CPlattenParameter::IDC_FAMILIE);
                       familie = f->GetLBText(f->GetCurSel());
                       auto* b = d.GetControl<ui::ComboBox>(CPlattenParameter::IDC_BETON);
                       eintraege = b->GetCount();
                       b->SelectByUser(5);
                       d.ClickOK();
                   }),
              ui::IDOK);
    EXPECT_EQ(familie, "Normalbeton EC 2 NA (F)");
    EXPECT_EQ(eintraege, static_cast<int>(betone.size()));
    EXPECT_EQ(r.RegionBetonID, 5);
    EXPECT_FLOAT_EQ(r.Material.fck, static_cast<float>(c.GetZahl("fck")));
    EXPECT_GT(r.Material.fck, 0.0f);
    // Every plate: the list ends with "variiert", which is refused and the choice kept.
    int auswahl = -1;
    ASSERT_EQ(Lauf(nullptr,
                   [&](CPlattenParameter& d) {
                       auto* b = d.GetControl<ui::ComboBox>(CPlattenParameter::IDC_BETON);
                       b->SelectByUser(2);
                       b->SelectByUser(b->GetCount() - 1);
                       auswahl = b->GetCurSel();
                       d.ClickOK();
                   }),
              ui::IDOK);
    EXPECT_EQ(LetzteBox(), "Auswahl \"variiert\" nicht zulässig.");
    EXPECT_EQ(auswahl, 2);
    for (const CKelfRegion& p : model_.Regionen) EXPECT_EQ(p.RegionBetonID, 2);
}

// ---- split line ----

TEST_F(Dialoge, SplitPointLiesStrictlyBetweenTheEnds) {
    // Line from (0, 0) to (3, 4): length 5.
    const struct {
        int art;
        const char* a;
        const char* b;
        bool ok;
        double x, y;
        const char* meldung;
    } faelle[] = {
        {0, "2", "", true, 1.2, 1.6, ""},  // 40 %
        {0, "2,5", "", true, 1.5, 2.0, ""},
        {0, "5", "", false, 0, 0, "Abstand muß kleiner als die Linienlänge sein. Bitte ändern."},
        {0, "5.01", "", false, 0, 0, "Abstand ist größer als Linienlänge. Bitte ändern."},
        {0, "0", "", false, 0, 0, "Abstand muß > 0 sein. Bitte ändern."},
        {0, "zwei", "", false, 0, 0, "zwei ist keine Zahl. Bitte ändern"},
        {1, "1", "", true, 1.5, 2.0, ""},
        {1, "3", "", true, 2.25, 3.0, ""},  // 75 %
        {1, "0", "", false, 0, 0, "Verhältnis muß > 0 sein. Bitte ändern."},
        {2, "1,5", "2", true, 1.5, 2.0, ""},
        {2, "0", "0", false, 0, 0,
         "Der Punkt ist ein Endpunkt der Linie. Bitte einen Punkt zwischen den Endpunkten eingeben."},
        {2, "6", "8", false, 0, 0, "Punktkoordinaten liegen nicht auf der Linie. Bitte ändern."},
        {2, "1.5", "2.1", false, 0, 0, "Punktkoordinaten liegen nicht auf der Linie. Bitte ändern."},
    };
    for (const auto& f : faelle) {
        ui::MessageService::instance().clear();
        CKelfLinieTeilen dlg;
        dlg.m_linie = 7;
        dlg.m_endeX = 3.0;
        dlg.m_endeY = 4.0;
        std::string laenge;
        int art = -1;
        ui::ModalRunner::instance().QueueScript("CKelfLinieTeilen", [&](ui::Dialog& d) {
            laenge = Text(d, CKelfLinieTeilen::IDC_LAENGE);
            art = dlg.m_art;
            d.GetControl<ui::Button>(CKelfLinieTeilen::IDC_ABSTAND_ART + f.art)->Click();
            if (f.art == 0) Setze(d, CKelfLinieTeilen::IDC_ABSTAND, f.a);
            if (f.art == 1) Setze(d, CKelfLinieTeilen::IDC_VERHAELTNIS, f.a);
            if (f.art == 2) {
                Setze(d, CKelfLinieTeilen::IDC_X, f.a);
                Setze(d, CKelfLinieTeilen::IDC_Y, f.b);
            }
            d.ClickOK();
        });
        const int rc = dlg.DoModal();
        EXPECT_EQ(laenge, "Linienlänge = 5.00 m");
        EXPECT_EQ(art, 0);  // every dialog opens in the distance mode
        EXPECT_EQ(rc == ui::IDOK, f.ok) << f.art << " " << f.a;
        if (f.ok) {
            EXPECT_NEAR(dlg.m_ergebnisX, f.x, 1e-12) << f.a;
            EXPECT_NEAR(dlg.m_ergebnisY, f.y, 1e-12) << f.a;
        } else {
            EXPECT_EQ(LetzteBox(), f.meldung) << f.a;
        }
    }
}

// ---- coordinate input ----

struct Seite : kelf::system::IPunktEingabe {
    std::vector<std::pair<double, double>> punkte;
    std::vector<int> modi;
    void OnPunktEingabe(double x, double y, int fang, int modus) override {
        EXPECT_EQ(fang, 0);
        punkte.emplace_back(x, y);
        modi.push_back(modus);
    }
};

TEST_F(Dialoge, CoordinatesGlobalDeltaAndReferencePoint) {
    Seite seite;
    CKelfDlgCoord dlg;
    ASSERT_TRUE(dlg.Create(CKelfDlgCoord::IDD, nullptr));
    const auto setzen = [&](const char* x, const char* y) {
        Setze(dlg, CKelfDlgCoord::IDC_X, x);
        Setze(dlg, CKelfDlgCoord::IDC_Y, y);
        dlg.GetControl<ui::Button>(CKelfDlgCoord::IDC_SETZEN)->Click();
    };
    // No page yet: nothing happens.
    setzen("1", "1");
    dlg.SetSeite(&seite);
    setzen("1,5", "2");
    ASSERT_EQ(seite.punkte.size(), 1u);
    EXPECT_EQ(seite.punkte[0], std::make_pair(1.5, 2.0));
    EXPECT_EQ(seite.modi[0], CKelfDlgCoord::kGlobal);
    // A reference point is only stored, and the dialog switches to Delta.
    dlg.GetControl<ui::Button>(CKelfDlgCoord::IDC_BEZUGSPUNKT)->Click();
    Setze(dlg, CKelfDlgCoord::IDC_BEZUG_X, "10");
    Setze(dlg, CKelfDlgCoord::IDC_BEZUG_Y, "5");
    dlg.GetControl<ui::Button>(CKelfDlgCoord::IDC_SETZEN)->Click();
    EXPECT_EQ(seite.punkte.size(), 1u);
    EXPECT_EQ(dlg.m_modus, CKelfDlgCoord::kDelta);
    EXPECT_FALSE(dlg.GetDlgItem(CKelfDlgCoord::IDC_BEZUG_X)->IsWindowEnabled());
    setzen("1", "1");
    ASSERT_EQ(seite.punkte.size(), 2u);
    EXPECT_EQ(seite.punkte[1], std::make_pair(11.0, 6.0));
    // Back to Global: the reference point is gone.
    dlg.GetControl<ui::Button>(CKelfDlgCoord::IDC_GLOBAL)->Click();
    EXPECT_EQ(Text(dlg, CKelfDlgCoord::IDC_BEZUG_X), "0.00");
    setzen("1", "1");
    EXPECT_EQ(seite.punkte.back(), std::make_pair(1.0, 1.0));
    // Not a number: said, nothing entered.
    setzen("a", "1");
    EXPECT_EQ(LetzteBox(), "a ist keine Zahl. Bitte ändern");
    EXPECT_EQ(seite.punkte.size(), 3u);
}

// The compact form the screen asks for where the full window would hide the slab: every mode works in it,
// in one row below the choice, no control over another, and the full form comes back whole.
TEST_F(Dialoge, CoordinatesInTheCompactForm) {
    Seite seite;
    CKelfDlgCoord dlg;
    ASSERT_TRUE(dlg.Create(CKelfDlgCoord::IDD, nullptr));
    dlg.SetSeite(&seite);
    using D = CKelfDlgCoord;
    const int ids[] = {D::IDC_GLOBAL,       D::IDC_DELTA,   D::IDC_BEZUGSPUNKT,  D::IDC_KOORD_TEXT,
                       D::IDC_DELTA_TEXT,   D::IDC_X,       D::IDC_Y_TEXT,       D::IDC_Y,
                       D::IDC_BEZUG_X_TEXT, D::IDC_BEZUG_X, D::IDC_BEZUG_Y_TEXT, D::IDC_BEZUG_Y,
                       D::IDC_SETZEN};
    struct Stand {
        ui::Rect rect;
        std::string text;
    };
    const auto stand = [&] {
        std::vector<Stand> s;
        for (const int id : ids)
            s.push_back({dlg.GetDlgItem(id)->GetRect(), dlg.GetDlgItem(id)->GetWindowText()});
        return s;
    };
    const auto sichtbar = [&](int id) { return (dlg.GetDlgItem(id)->GetStyle() & ui::WS_VISIBLE) != 0; };
    // The shown controls lie in the client area, none over another.
    const auto keinerUeberEinem = [&](const char* modus) {
        const ui::Rect innen = dlg.GetClientRect();
        for (const int a : ids) {
            if (!sichtbar(a)) continue;
            const ui::Rect ra = dlg.GetDlgItem(a)->GetRect();
            EXPECT_TRUE(ra.left >= 0 && ra.top >= 0 && ra.right <= innen.right && ra.bottom <= innen.bottom)
                << modus << " " << a;
            for (const int b : ids) {
                if (b <= a || !sichtbar(b)) continue;
                const ui::Rect rb = dlg.GetDlgItem(b)->GetRect();
                EXPECT_FALSE(ra.left < rb.right && rb.left < ra.right && ra.top < rb.bottom &&
                             rb.top < ra.bottom)
                    << modus << " " << a << " over " << b;
            }
        }
    };
    const std::vector<Stand> voll = stand();
    const ui::Rect vollFenster = dlg.GetWindowRect(), vollInnen = dlg.GetClientRect();
    dlg.ShowCompact(true);
    ASSERT_TRUE(dlg.IsCompact());
    // At its place, under a third of the full window's area: one row of fields below the choice.
    const ui::Rect klein = dlg.GetWindowRect();
    EXPECT_EQ(klein.left, vollFenster.left);
    EXPECT_EQ(klein.top, vollFenster.top);
    EXPECT_LT(klein.Width() * klein.Height() * 3, vollFenster.Width() * vollFenster.Height());
    EXPECT_EQ(dlg.GetDlgItem(D::IDC_X)->GetRect().top, dlg.GetDlgItem(D::IDC_Y)->GetRect().top);
    EXPECT_TRUE(sichtbar(D::IDC_X) && sichtbar(D::IDC_Y) && sichtbar(D::IDC_KOORD_TEXT));
    EXPECT_EQ(Text(dlg, D::IDC_KOORD_TEXT), "x[m] =");
    keinerUeberEinem("Global");
    const auto setzen = [&](const char* x, const char* y) {
        Setze(dlg, D::IDC_X, x);
        Setze(dlg, D::IDC_Y, y);
        dlg.GetControl<ui::Button>(D::IDC_SETZEN)->Click();
    };
    setzen("1,5", "2");
    ASSERT_EQ(seite.punkte.size(), 1u);
    EXPECT_EQ(seite.punkte[0], std::make_pair(1.5, 2.0));
    // The reference point is typed where the coordinates stood; Setzen turns to Delta.
    dlg.GetControl<ui::Button>(D::IDC_BEZUGSPUNKT)->Click();
    EXPECT_TRUE(sichtbar(D::IDC_BEZUG_X) && sichtbar(D::IDC_BEZUG_Y));
    EXPECT_FALSE(sichtbar(D::IDC_X) || sichtbar(D::IDC_Y) || sichtbar(D::IDC_KOORD_TEXT));
    EXPECT_EQ(dlg.GetDlgItem(D::IDC_BEZUG_X)->GetRect(), dlg.GetDlgItem(D::IDC_X)->GetRect());
    EXPECT_TRUE(dlg.GetDlgItem(D::IDC_BEZUG_X)->IsWindowEnabled());
    keinerUeberEinem("Bezugspunkt");
    Setze(dlg, D::IDC_BEZUG_X, "10");
    Setze(dlg, D::IDC_BEZUG_Y, "5");
    dlg.GetControl<ui::Button>(D::IDC_SETZEN)->Click();
    EXPECT_EQ(dlg.m_modus, D::kDelta);
    EXPECT_EQ(seite.punkte.size(), 1u);
    // Delta: the labels say that the fields hold the distances.
    EXPECT_TRUE(sichtbar(D::IDC_DELTA_TEXT) && sichtbar(D::IDC_X) && sichtbar(D::IDC_Y));
    EXPECT_EQ(Text(dlg, D::IDC_DELTA_TEXT), "dx[m] =");
    EXPECT_EQ(Text(dlg, D::IDC_Y_TEXT), "dy[m] =");
    keinerUeberEinem("Delta");
    setzen("1", "1");
    ASSERT_EQ(seite.punkte.size(), 2u);
    EXPECT_EQ(seite.punkte[1], std::make_pair(11.0, 6.0));
    dlg.GetControl<ui::Button>(D::IDC_GLOBAL)->Click();
    EXPECT_EQ(Text(dlg, D::IDC_Y_TEXT), "y[m] =");
    // Back to the full form in Delta: every control at its place with its text, the reference point shown
    // disabled above the coordinates.
    dlg.GetControl<ui::Button>(D::IDC_DELTA)->Click();
    dlg.ShowCompact(false);
    EXPECT_FALSE(dlg.IsCompact());
    const std::vector<Stand> wieder = stand();
    for (std::size_t i = 0; i < std::size(ids); ++i) {
        EXPECT_EQ(wieder[i].rect, voll[i].rect) << ids[i];
        EXPECT_EQ(wieder[i].text, voll[i].text) << ids[i];
    }
    EXPECT_EQ(dlg.GetWindowRect(), vollFenster);
    EXPECT_EQ(dlg.GetClientRect(), vollInnen);
    EXPECT_TRUE(sichtbar(D::IDC_BEZUG_X) && sichtbar(D::IDC_DELTA_TEXT) && sichtbar(D::IDC_X));
    EXPECT_FALSE(dlg.GetDlgItem(D::IDC_BEZUG_X)->IsWindowEnabled());
    EXPECT_FALSE(sichtbar(D::IDC_KOORD_TEXT));
}

TEST_F(Dialoge, CoordinateWindowKeepsItsPosition) {
    {
        CKelfDlgCoord dlg;
        ASSERT_TRUE(dlg.Create(CKelfDlgCoord::IDD, nullptr));
        const ui::Rect r = dlg.GetWindowRect();
        dlg.MoveWindow(ui::Rect{140, 75, 140 + r.right - r.left, 75 + r.bottom - r.top});
        dlg.DestroyWindow();
    }
    CKelfDlgCoord wieder;
    ASSERT_TRUE(wieder.Create(CKelfDlgCoord::IDD, nullptr));
    EXPECT_EQ(wieder.GetWindowRect().left, 140);
    EXPECT_EQ(wieder.GetWindowRect().top, 75);
    EXPECT_EQ(wieder.m_modus, CKelfDlgCoord::kGlobal);
}

}  // namespace
