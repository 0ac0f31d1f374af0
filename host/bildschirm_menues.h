#pragma once
// The context menus of the chapters' grids in the screen probe (part
// "menues"): each entry a grid offers besides deleting a row of another chapter
// is picked once, as the user picks it: a right click on the row, the entry (in
// its submenu) chosen by the keyboard. The steps are made for a position
// whose variable definitions hold two variables and a heading; their effect
// is what the position holds once saved. A dialog an entry opens is judged
// and grabbed (`pruefe`) and left with Cancel. Findings: an entry the menu
// does not offer, a dialog that did not open, a message that interrupted a
// step, a table on screen that differs from its grid.

#include <QString>
#include <functional>
#include <string>
#include <vector>

class QWidget;
class CKelfDlg;
namespace ui {
class Dialog;
}
namespace ui_qt {
class Screen;
class HostFrame;
}  // namespace ui_qt

void BildschirmMenues(ui_qt::Screen& screen, ui_qt::HostFrame& frame, CKelfDlg& dlg, const QString& groesse,
                      const std::function<void(QWidget&, const QString&)>& pruefe,
                      std::vector<QString>& befunde);

// True when KELF_SCREEN_PARTS names "menues": the probe then ends with OK, so that the position is saved
// with what the menus did.
bool BildschirmMenuesSpeichern();

// The grids of a modal dialog on screen (`fenster` shows `dialog`): a right click on the first row of each
// grid that holds a menu for that cell opens it with the grid's entries (closed again without a choice).
// Findings under `name`.
void PruefeDialogGitter(ui_qt::Screen& screen, ui::Dialog& dialog, QWidget& fenster, const QString& name,
                        std::vector<QString>& befunde);

// The value take-over dialog with the values of the position `quelle` (a name without ".qxx" beside the
// position) taken over, as by "Nehmen" on each top item; false for another dialog or when nothing was
// taken.
bool FuelleUebernahme(ui::Dialog& dialog, const std::string& quelle);
