// The model's edit gesture answered by the system chapter's own dialogs, as
// the chapter's registration connects them: the split-line dialog gives the
// split point, the plate-parameter dialog stores into the plate; Cancel leaves
// the model as it was. The results chapter fills a new section line's values.
#include "chapters/system/system_anbindung.h"

#include <gtest/gtest.h>

#include <string>

#include "chapters/ergebnisse/schnitt_werte_anbindung.h"
#include "chapters/system/kelf_linie_teilen.h"
#include "chapters/system/platten_parameter.h"
#include "model/kelf_anbindung_verbund.h"
#include "model/kelf_objekt_id.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal_runner.h"
#include "tests/graphics/ergebnis_fixture.h"
#include "tests/model/editing/bearbeitung_fixture.h"

namespace {

using kelf::ObjektId;
using kelf::system::CKelfLinieTeilen;
using kelf::system::CPlattenParameter;

class SystemDialoge : public bearbeitung::Bearbeitung {
protected:
    void SetUp() override { testmodell::Rechteck(d_, 4.0, 3.0); }

    // The edit gesture on the selected object in the command's edit mode.
    void Geste(int id, int modus) {
        d_.PickId = id;
        d_.EditModus = modus;
        d_.EditPickedObject(id);
    }
    static void Setze(ui::Dialog& d, int id, const std::string& text) {
        d.GetDlgItem(id)->SetWindowText(text);
    }
    static std::string Text(ui::Dialog& d, int id) { return d.GetDlgItem(id)->GetWindowText(); }

    CKelfData d_;
    ui::ScopedModalScripts skripte_;
    kelf::system::CSystemDialogAnbindung dialoge_;
    ScopedKelfStandardAnbindung registrierung_{dialoge_};
};

TEST_F(SystemDialoge, SplitLineTakesTheDialogsPointAndCancelChangesNothing) {
    const std::string vorher = bearbeitung::Dokument(d_);
    ui::ModalRunner::instance().QueueScript("CKelfLinieTeilen", [](ui::Dialog& d) { d.ClickCancel(); });
    Geste(ObjektId(1, kelf::kObjektLinie), 3);
    EXPECT_EQ(bearbeitung::Dokument(d_), vorher);

    // Ratio 3 : 1 on line 1 from (0, 0) to (4, 0): the split point is (3, 0).
    std::string nummer, laenge;
    ui::ModalRunner::instance().QueueScript("CKelfLinieTeilen", [&](ui::Dialog& d) {
        nummer = Text(d, CKelfLinieTeilen::IDC_NUMMER);
        laenge = Text(d, CKelfLinieTeilen::IDC_LAENGE);
        d.GetControl<ui::Button>(CKelfLinieTeilen::IDC_VERHAELTNIS_ART)->Click();
        Setze(d, CKelfLinieTeilen::IDC_VERHAELTNIS, "3");
        d.ClickOK();
    });
    Geste(ObjektId(1, kelf::kObjektLinie), 3);
    EXPECT_EQ(nummer, "Liniennummer = 1");
    EXPECT_EQ(laenge, "Linienlänge = 4.00 m");
    ASSERT_EQ(d_.Linien.GetCount(), 5u);
    EXPECT_DOUBLE_EQ(d_.GetLinie(1)->Laenge, 3.0);
    EXPECT_EQ(d_.FindPunkt(3.0, 0.0), 5);
    EXPECT_EQ(d_.EditModus, 0);
    EXPECT_EQ(ui::ModalRunner::instance().Records().size(), 2u);
}

TEST_F(SystemDialoge, PlateParametersAreStoredIntoThePlateOnOkOnly) {
    const auto dicke = [](const std::string& text, bool ok) {
        return [text, ok](ui::Dialog& d) {
            Setze(d, CPlattenParameter::IDC_DICKE, text);
            ok ? d.ClickOK() : d.ClickCancel();
        };
    };
    const std::string vorher = bearbeitung::Dokument(d_);
    ui::ModalRunner::instance().QueueScript("CPlattenParameter", dicke("40", false));
    Geste(ObjektId(1, kelf::kObjektRegion), 4);
    EXPECT_EQ(bearbeitung::Dokument(d_), vorher);

    // Mode 0 opens the plate parameters too.
    ui::ModalRunner::instance().QueueScript("CPlattenParameter", dicke("30", true));
    Geste(ObjektId(1, kelf::kObjektRegion), 0);
    EXPECT_FLOAT_EQ(d_.GetRegion(1)->RegionDicke, 30.0f);
    EXPECT_EQ(d_.PickId, 0);
    EXPECT_EQ(ui::ModalRunner::instance().Records().size(), 2u);

    // A hole opens no dialog.
    testmodell::Punkt(d_, 5, 1.0, 1.0);
    testmodell::Punkt(d_, 6, 2.0, 1.0);
    testmodell::Punkt(d_, 7, 2.0, 2.0);
    testmodell::Linie(d_, 5, 5, 6, 2);
    testmodell::Linie(d_, 6, 6, 7, 2);
    testmodell::Linie(d_, 7, 7, 5, 2);
    testmodell::Region(d_, 2, {5, 6, 7}, 20.0f, 1);
    Geste(ObjektId(2, kelf::kObjektRegion), 4);
    EXPECT_EQ(ui::ModalRunner::instance().Records().size(), 2u);
}

}  // namespace

namespace {

// The results chapter fills the values of a section line the model makes.
TEST(SchnittWerte, AModelSectionLineGetsTheCurrentResultAlongIt) {
    CKelfData m;
    ergebnis_test::Netz(m, 4.0, 4.0, 4, 4);
    ergebnis_test::Setze(m, 1, [](double x, double) { return 2.0 * x; });
    m.ErgebnisKomponente = 1;  // mxx, kNm/m
    m.ErgebnisFall = 0;
    kelf::ergebnisse::CSchnittWerteAnbindung werte;
    m.AddAnbindung(&werte);
    ASSERT_TRUE(m.AddSchnittlinie(-1.0, 2.5, 5.0, 2.5, 0).ok);
    const CKelfSchnittlinie& s = *m.GetSchnittlinie(1);
    const std::vector<double>* s_werte = m.SchnittWerteVon(s);
    ASSERT_TRUE(s_werte && s_werte->size() == 5u);
    // mxx = 2 x at the crossings x = 0 … 4.
    for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR((*s_werte)[i], 2.0 * static_cast<double>(i), 1e-12);
}

}  // namespace
