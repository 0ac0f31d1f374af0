#pragma once
// What an engineer would object to in a window on the screen, read from the
// widget tree (not from pixels): controls of the layer (the mirror's widgets)
// that overlap a visible sibling, texts of labels, buttons, group boxes, tabs,
// drop lists, column headings and grid cells that do not fit their control
// (measured with the control's own font metrics and the reserve of
// TextReserve, so that a text fitted to the pixel is cut too), entries of
// lists, trees and drop lists that are cut and can be read neither by
// scrolling sideways nor by their tooltip (ui_qt::UnreadableItems), entries of
// a tree wider than the tree shows them unscrolled, a field's value wider than
// the field, a row of a table in a text field ("mxx\t= 1.23\t[kNm/m]") that
// wraps, controls on the line or under the title of the frame they lie in,
// and controls
// that reach outside their parent or the window outside the screen. Scrolled
// page contents and grid columns count as inside: the user reaches them by
// scrolling.

#include <QImage>
#include <QString>
#include <QWidget>
#include <vector>

namespace ui_qt {

struct LayoutFinding {
    QString what;  // a line for a person: the controls and the fault
};

std::vector<LayoutFinding> CheckLayout(const QWidget& window);

// The window as the screen shows it (the widget and its children painted).
QImage Grab(QWidget& window);

}  // namespace ui_qt
