#pragma once
// Texts that fit their controls. The layer's rectangles were made for its own
// text metric; in the platform's font a text may need more. Such a control is
// widened into the free room to its right (up to the next control beside it,
// the group box around it or its window's edge), and where that is not enough
// and the control is tall enough, its text wraps onto more lines.

#include <QFontMetrics>
#include <QString>
#include <QWidget>

namespace ui_qt {

// What a text of `advance` pixels needs beyond its advance: glyphs reach past their advance, and a
// desktop's hinting draws a text a few pixels wider than the metrics it was measured with.
int TextReserve(const QFontMetrics& fm, int advance);
// The width the control's text needs in its own font, with its reserve (labels, check boxes, radio
// buttons, push buttons, group boxes, drop lists); 0 for a control without text of its own. Never less
// than what the control's own size hint asks for its text.
int TextNeed(const QWidget& w);
// The width the control gives its text (the same measure as TextNeed).
int TextRoom(const QWidget& w);
// Fits the texts of the visible controls directly inside `holder`.
void FitTexts(QWidget& holder);
// The property FitTexts leaves on the holder: the pixels its widest cut text still lacks (0: none).
inline constexpr char kMissingWidth[] = "kelfFehlendeBreite";
// True for the mirror's control widgets (Qt's inner parts of a widget are not controls).
bool IsControl(const QWidget& w);
// A frame drawn around its siblings (a group box, an empty static used as a frame).
bool EnclosesSiblings(const QWidget& w);

}  // namespace ui_qt
