#pragma once
// The entries of lists, list controls, trees and drop lists whose text is
// wider than the room the control gives it. A list box shows such an entry
// cut at its right edge, a column of a list control or tree elides it, and a
// drop list cuts the entry once it is chosen: a combination "1,35*(1)+1,5…"
// reads as another one. Such an entry is readable when the control scrolls
// sideways to it or when its tooltip holds its whole text; an entry of a list
// that wraps its entries (list_wrap.h) only when it shows whole in the list.

#include <QString>
#include <vector>

class QComboBox;
class QListWidget;
class QTreeWidget;
class QWidget;

namespace ui_qt {

// The width a list box gives the text of its entries.
int ListTextRoom(const QListWidget& list);

// Gives every cut entry its whole text as tooltip (and takes it from one that fits again).
void TipCutItems(QListWidget& list);
void TipCutItems(QTreeWidget& tree);
void TipCutItems(QComboBox& box);

// The cut entries of a list box, list control, tree or drop list that can be read neither by
// scrolling sideways nor by their tooltip, one line each for a person (none for other controls). In a
// tree of one column without a header a tooltip does not count: such a tree can always show its
// entries whole.
std::vector<QString> UnreadableItems(const QWidget& w);

}  // namespace ui_qt
