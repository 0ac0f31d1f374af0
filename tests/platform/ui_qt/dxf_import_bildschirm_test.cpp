// The dialog "DXF-Import" on the screen, in Qt's own font and in a desktop's 11 pt (125 %): a drawing of many
// layers with long names, in a unit the dialog cannot choose (inches): nothing cut or covered, the layers
// scroll, the note on the unit and the place after the import are read whole.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <string>
#include <vector>

#include "chapters/system/kelf_dxf_import.h"
#include "platform/ui_qt/layout_check.h"
#include "platform/ui_qt/mirror.h"
#include "platform/ui_qt/screen.h"
#include "tests/platform/ui_qt/in_schrift.h"

namespace {

using kelf::system::CKelfDxfImport;

class DxfImportBildschirm : public qttest::InSchrift<::testing::Test> {};

TEST_P(DxfImportBildschirm, NothingIsCutOrCovered) {
    ui_qt::Screen screen{ui_qt::HostServices{}};
    CKelfDxfImport dlg;
    dlg.m_datei = "/projekte/Wohnhaus Müller/Grundriss Erdgeschoss Entwurf 3.dxf";
    dlg.m_inhalt.insunits = 1;  // inches
    for (int i = 0; i < 40; ++i) {
        kelf::system::DxfEbene e;
        e.name =
            i == 0 ? "A-WALL-FULL-HATCH-PATTERN-EXTERIOR-CONCRETE-LOADBEARING" : "Ebene " + std::to_string(i);
        e.objekte = i == 0 ? 123456 : i * 137;
        e.uebersprungen = i % 3 == 0 ? 12345 : 0;
        e.hatBereich = e.objekte > 0;
        e.xmin = -12345.678, e.ymin = -98765.4321, e.xmax = 123456.789, e.ymax = 87654.321;
        dlg.m_inhalt.ebenen.push_back(e);
    }
    ASSERT_TRUE(dlg.Create(CKelfDxfImport::IDD, nullptr));
    QWidget holder;
    ui_qt::Mirror& mirror = screen.Show(dlg, &holder);
    screen.SyncAll();
    // The window as large as the dialog lays itself out in the font.
    holder.resize(mirror.WidgetOf(&dlg)->size());
    holder.show();
    QApplication::processEvents();
    std::vector<std::string> befunde;
    for (const ui_qt::LayoutFinding& f : ui_qt::CheckLayout(holder))
        if (!f.what.contains(QStringLiteral("über den Bildschirm"))) befunde.push_back(f.what.toStdString());
    EXPECT_EQ(befunde, std::vector<std::string>{});
    EXPECT_NE(dlg.GetDlgItemText(CKelfDxfImport::IDC_EINHEIT_HINWEIS).find("Zoll"), std::string::npos);
    screen.Forget(mirror);
}

INSTANTIATE_TEST_SUITE_P(Schrift, DxfImportBildschirm, ::testing::Values(0, 11), qttest::SchriftName);

}  // namespace
