#pragma once
// The modal dialogs of the screen probe: every dialog the user reaches from
// the chapters, the main window and the preview, opened through its own
// control (a button, a grid cell's button or list, a tool of the preview), as
// the user opens it. Each dialog that opens meanwhile, nested ones and
// message boxes too, is judged and grabbed (`pruefe`, with the state's name),
// every page of a property sheet by itself; then it is left with Cancel (a
// few go on to the dialog they lead to). A row whose dialog did not open is a
// finding.

#include <QString>
#include <functional>
#include <string>
#include <vector>

class QWidget;
class CKelfData;
class CKelfDlg;
class CKelfVorschau;
namespace ui_qt {
class Screen;
class HostFrame;
}  // namespace ui_qt

using PruefeFenster = std::function<void(QWidget& fenster, const QString& name)>;

// Walks the rows of the part `teil`: "dialoge" (every dialog), "import" (the log import of the
// system chapter, which replaces the geometry with the log POSITION.ld beside the position) or "fenster"
// (the dialogs behind grid buttons, the beam design, the calculation document's table and the modeless
// coordinate and special-character windows, each with F1 pressed in it).
void BildschirmDialoge(ui_qt::Screen& screen, ui_qt::HostFrame& frame, CKelfDlg& dlg, CKelfVorschau* vorschau,
                       const QString& groesse, const char* teil, const PruefeFenster& pruefe,
                       std::vector<QString>& befunde);

// F1 as the keyboard hands it: the focus put on `ziel`, the key to the widget that then has the focus.
void DrueckeF1Auf(QWidget& ziel);

// The log the import row chooses: the position's path with ".ld" for ".qxx", in lower case.
std::string LogDateiDerPosition(const CKelfData& model);
