#pragma once
// Tab stops for a text field that shows a small table ("mxx\t= 1.23\t[kNm/m]",
// one row a line, under a heading "X = 2.00 [m]\t Y = 1.00 [m]"): each column
// of the rows (the lines with the most tabs) as wide as its widest cell and a
// gap, so that names, values and units stand in columns and a row is no wider
// than it must be. A line with fewer tabs (the heading) gets a stop of its own
// after its cell where no row's tab would land on it. Uniform stops (every n
// characters) push a long name's value and unit one stop further each, onto a
// line of their own in a narrow field.

#include <QFontMetrics>
#include <QList>
#include <QString>

namespace ui_qt {

// Stop positions in pixels from the line's start, ascending; empty for a text without tabs.
QList<qreal> TableTabStops(const QString& text, const QFontMetrics& fm);

}  // namespace ui_qt
