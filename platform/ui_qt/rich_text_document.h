#pragma once
// The rich-text model (platform/richtext) drawn as a Qt text document, one
// character for each of the model's character positions, so that a position
// of the caret or the selection is the same number in both (but for the one
// character a document that begins with a table has in front, see
// LeadingPositions): a paragraph end is a block end, a line or page break a
// line separator, an embedded object one object character. Table rows are a
// table whose cells keep their columns, a text wider than its cell broken
// onto further lines in it: the table's own characters stand for the end
// marks of the paragraph before it, of its cells and rows; the end of a row's
// last cell is a character of no width (IsLastCellEnd). A row the table
// cannot take (a nested table in it) reads as one line of cells at tab stops.
// The mark that ends the text is the Qt document's own last block end, which
// the caret never passes, as in the model's control.
//
// Code-page-1252 bytes become their Unicode characters; a run in the font
// "Symbol" is spelled with the Unicode characters its bytes stand for. Sizes
// and indents are scaled by `zoom` (1 for 100 %).

#include <QChar>
#include <QString>
#include <string>

class QTextDocument;

namespace richtext {
class RichDocument;
}

namespace ui_qt {

// Width of the line the model's control wraps at (a page's text width), twips.
inline constexpr int kRichTextLineTwips = 9086;
// Screen pixels of a length in twips at the screen's resolution `dpi`.
double TwipsToPixels(double twips, double dpi);

void FillTextDocument(QTextDocument& out, const richtext::RichDocument& doc, double zoom, double dpi);
// The block property of a table row shown as one line of cells: the right edges of its cells (pixels from
// the line's start, a QList<qreal>), where its cells' tabs stop and where the screen draws the row's grid,
// so that the row shows its cells also while they are empty.
inline constexpr int kRichTextRowCells = 0x100000 + 1;  // QTextFormat::UserProperty + 1
// The document's property that holds LeadingPositions.
inline constexpr char kLeadProperty[] = "kelfVorlauf";
// The positions in front of the model's first one: 1 where the text begins with a table (a Qt document
// begins with a block, which the table ends), else 0.
int LeadingPositions(const QTextDocument& doc);
// The character of no width that stands for the end mark of a table row's last cell; behind it stands
// the row's end mark.
bool IsLastCellEnd(QChar c);
// The Unicode text of code-page-1252 bytes, one character per byte.
QString Cp1252ToQString(const std::string& bytes);

}  // namespace ui_qt
