#include "platform/ui_qt/rich_text_document.h"

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "platform/richtext/rich_document.h"
#include "platform/rtfx/rtf_text.h"

namespace ui_qt {

namespace {

// Code page 1252; the five bytes it leaves undefined stay the C1 controls of that value.
QChar Cp1252Char(unsigned char b) {
    const char32_t cp = rtfx::FromCp1252(b);
    return QChar(static_cast<char16_t>(cp == U'\uFFFD' ? char32_t{b} : cp));
}

// One character per byte of the run, so that the positions stay the model's.
QString RunText(const std::string& bytes, bool symbol) {
    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b == '\t') {
            out += QChar(u'\t');
        } else if (b == '\v' || b == '\f') {
            out += QChar(QChar::LineSeparator);
        } else if (b < 0x20) {
            out += QChar(QChar::ReplacementCharacter);
        } else if (symbol) {
            const char32_t cp = rtfx::SymbolToUnicode(b);
            out += cp <= 0xFFFF ? QChar(static_cast<char16_t>(cp)) : QChar(QChar::ReplacementCharacter);
        } else {
            out += Cp1252Char(b);
        }
    }
    return out;
}

bool IsSymbolFont(const richtext::RichDocument& doc, int number) {
    const richtext::Font* f = doc.FindFont(number);
    return f != nullptr && f->name == "Symbol";
}

QTextCharFormat CharFormatOf(const richtext::RichDocument& doc, const richtext::CharFormat& rf, double zoom) {
    QTextCharFormat f;
    const richtext::Font* font = doc.FindFont(rf.font);
    if (font != nullptr && !font->name.empty() && font->name != "Symbol")
        f.setFontFamilies(QStringList{Cp1252ToQString(font->name)});
    f.setFontPointSize(std::max(1.0, rf.size / 2.0 * zoom));
    f.setFontWeight(rf.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(rf.italic);
    if (rf.underline == richtext::Underline::Single) {
        f.setUnderlineStyle(QTextCharFormat::SingleUnderline);
    } else if (rf.underline == richtext::Underline::Wave) {
        f.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        f.setUnderlineColor(Qt::red);
    }
    if (rf.script == richtext::Script::Sub) f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    if (rf.script == richtext::Script::Super) f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    if (rf.colour > 0 && static_cast<std::size_t>(rf.colour) < doc.colours.size() &&
        doc.colours[static_cast<std::size_t>(rf.colour)]) {
        const richtext::Colour& c = *doc.colours[static_cast<std::size_t>(rf.colour)];
        f.setForeground(QColor(c.red, c.green, c.blue));
    }
    // Hidden text still counts in the formulas: shown faint with a dotted line, never left out.
    if (rf.hidden) {
        f.setForeground(QColor(150, 150, 150));
        f.setUnderlineStyle(QTextCharFormat::DotLine);
    }
    return f;
}

QTextBlockFormat BlockFormatOf(const richtext::ParaFormat& pf, double zoom, double dpi) {
    QTextBlockFormat f;
    switch (pf.alignment) {
        case richtext::Alignment::Right:
            f.setAlignment(Qt::AlignRight);
            break;
        case richtext::Alignment::Centre:
            f.setAlignment(Qt::AlignHCenter);
            break;
        case richtext::Alignment::Justified:
            f.setAlignment(Qt::AlignJustify);
            break;
        default:
            f.setAlignment(Qt::AlignLeft);
    }
    const auto px = [&](int twips) { return TwipsToPixels(twips, dpi) * zoom; };
    f.setLeftMargin(px(pf.leftIndent));
    f.setRightMargin(px(pf.rightIndent));
    f.setTextIndent(px(pf.firstIndent));
    f.setTopMargin(px(pf.spaceBefore));
    f.setBottomMargin(px(pf.spaceAfter));
    if (pf.lineMultiple && pf.lineSpacing > 0)
        f.setLineHeight(pf.lineSpacing * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
    return f;
}

QTextListFormat::Style ListStyle(int numbering) {
    switch (numbering) {
        case 1:
            return QTextListFormat::ListDisc;
        case 3:
            return QTextListFormat::ListLowerAlpha;
        case 4:
            return QTextListFormat::ListUpperAlpha;
        case 5:
            return QTextListFormat::ListLowerRoman;
        case 6:
            return QTextListFormat::ListUpperRoman;
        default:
            return QTextListFormat::ListDecimal;
    }
}

// The picture of an embedded object where it is a PNG or JPEG picture; else a grey box of its size.
QImage ObjectImage(const std::string& group, double zoom, double dpi) {
    const auto number = [&group](const char* word, int fallback) {
        const std::size_t at = group.find(word);
        if (at == std::string::npos) return fallback;
        std::size_t i = at + std::char_traits<char>::length(word);
        int v = 0;
        bool any = false;
        while (i < group.size() && group[i] >= '0' && group[i] <= '9') {
            v = v * 10 + (group[i++] - '0');
            any = true;
        }
        return any ? v : fallback;
    };
    const int w = std::max(8, static_cast<int>(TwipsToPixels(number("\\picwgoal", 720), dpi) * zoom));
    const int h = std::max(8, static_cast<int>(TwipsToPixels(number("\\pichgoal", 720), dpi) * zoom));
    QImage image;
    if (group.find("\\pngblip") != std::string::npos || group.find("\\jpegblip") != std::string::npos) {
        // The picture's data are the hexadecimal digits after its last control word.
        std::size_t at = group.rfind('\\');
        if (at != std::string::npos) at = group.find_first_of(" \r\n", at);
        QByteArray hex;
        for (std::size_t i = at == std::string::npos ? group.size() : at; i < group.size(); ++i)
            if (std::isxdigit(static_cast<unsigned char>(group[i]))) hex += group[i];
        image.loadFromData(QByteArray::fromHex(hex));
    }
    if (!image.isNull()) return image.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage box(w, h, QImage::Format_RGB32);
    box.fill(QColor(230, 230, 230));
    QPainter p(&box);
    p.setPen(QColor(150, 150, 150));
    p.drawRect(0, 0, w - 1, h - 1);
    return box;
}

}  // namespace

double TwipsToPixels(double twips, double dpi) {
    return twips / 1440.0 * dpi;
}

QString Cp1252ToQString(const std::string& bytes) {
    QString out;
    for (const char ch : bytes) out += Cp1252Char(static_cast<unsigned char>(ch));
    return out;
}

namespace {

// The right edges of a row's cells ("\\cellxN", twips from the row's start), in pixels.
QList<qreal> CellEdges(const std::string& rowDefinition, double zoom, double dpi) {
    QList<qreal> out;
    for (std::size_t at = rowDefinition.find("\\cellx"); at != std::string::npos;
         at = rowDefinition.find("\\cellx", at + 1)) {
        std::size_t i = at + 6;
        const bool minus = i < rowDefinition.size() && rowDefinition[i] == '-';
        if (minus) ++i;
        long v = 0;
        bool any = false;
        while (i < rowDefinition.size() && rowDefinition[i] >= '0' && rowDefinition[i] <= '9' &&
               v < 10000000) {
            v = v * 10 + (rowDefinition[i++] - '0');
            any = true;
        }
        if (any && !minus) out.push_back(TwipsToPixels(static_cast<double>(v), dpi) * zoom);
    }
    return out;
}

}  // namespace

namespace {

// The first paragraph after the table row that begins at paragraph `first` and the edges of its cells,
// when the screen can lay the row out as a table: cells of the text's own table level (none holding a
// nested table), as many as the row's definition has edges, closed by an empty row mark. Nothing for any
// other row, which is shown as one line of cells at tab stops.
std::optional<std::size_t> RowAt(const richtext::RichDocument& doc, std::size_t first, double zoom,
                                 double dpi, QList<qreal>& edges) {
    const std::vector<richtext::Paragraph>& ps = doc.paragraphs;
    if (first >= ps.size() || ps[first].rowDefinition.empty()) return std::nullopt;
    edges = CellEdges(ps[first].rowDefinition, zoom, dpi);
    if (edges.isEmpty() || !std::is_sorted(edges.begin(), edges.end()) || edges.front() <= 0)
        return std::nullopt;
    qsizetype cells = 0;
    for (std::size_t i = first; i < ps.size(); ++i) {
        const richtext::Paragraph& p = ps[i];
        if (i > first && !p.rowDefinition.empty()) return std::nullopt;
        if (p.format.nestLevel > 1) return std::nullopt;
        switch (p.end) {
            case richtext::ParaEnd::Cell:
                ++cells;
                break;
            case richtext::ParaEnd::Paragraph:
                break;
            case richtext::ParaEnd::Row:
                if (cells != edges.size() || !p.runs.empty()) return std::nullopt;
                return i + 1;
            default:
                return std::nullopt;
        }
    }
    return std::nullopt;
}

// Twips of a control word's number in a row's definition ("\\trgaph28"), or `fallback`.
int RowValue(const std::string& rowDefinition, const char* word, int fallback) {
    const std::string w = std::string("\\") + word;
    const std::size_t at = rowDefinition.find(w);
    if (at == std::string::npos) return fallback;
    std::size_t i = at + w.size();
    const bool minus = i < rowDefinition.size() && rowDefinition[i] == '-';
    if (minus) ++i;
    int v = 0;
    bool any = false;
    while (i < rowDefinition.size() && rowDefinition[i] >= '0' && rowDefinition[i] <= '9' && v < 1000000) {
        v = v * 10 + (rowDefinition[i++] - '0');
        any = true;
    }
    return any ? (minus ? -v : v) : fallback;
}

// The end mark of a row's last cell, where the table has no character of its own for it; no text of the
// model (code-page-1252 bytes, Symbol letters) is ever this character.
constexpr char16_t kLastCellEnd = 0x200B;

}  // namespace

bool IsLastCellEnd(QChar c) {
    return c.unicode() == kLastCellEnd;
}

int LeadingPositions(const QTextDocument& doc) {
    return doc.property(kLeadProperty).toInt();
}

void FillTextDocument(QTextDocument& out, const richtext::RichDocument& doc, double zoom, double dpi) {
    out.clear();
    out.setUndoRedoEnabled(false);
    out.setProperty(kLeadProperty, 0);
    QTextCursor cursor(&out);
    QTextList* list = nullptr;
    int listNumbering = 0;
    bool blockStarts = true;  // the next paragraph begins a block of its own
    // The cursor stands in an empty block that the next paragraph takes (the document's first, or the one
    // after a table, whose end-of-table character is the row's end mark).
    bool first = true;
    int objects = 0;
    const auto runs = [&](const richtext::Paragraph& p, QTextCursor& at) {
        for (const richtext::Run& r : p.runs) {
            const QTextCharFormat cf = CharFormatOf(doc, r.format, zoom);
            if (r.IsObject()) {
                const QString name = QStringLiteral("objekt%1").arg(objects++);
                const QImage image = ObjectImage(r.group, zoom, dpi);
                out.addResource(QTextDocument::ImageResource, QUrl(name), image);
                QTextImageFormat f;
                f.merge(cf);
                f.setName(name);
                f.setWidth(image.width());
                f.setHeight(image.height());
                at.insertImage(f);
            } else {
                at.insertText(RunText(r.text, IsSymbolFont(doc, r.format.font)), cf);
            }
        }
    };
    const std::vector<richtext::Paragraph>& ps = doc.paragraphs;
    for (std::size_t i = 0; i < ps.size();) {
        // Rows of one definition after one another are one table, each cell as wide as its column, its
        // text broken onto further lines within it. The table's first character stands for the end mark
        // of the paragraph before it, the start of each further cell for the end mark before that cell
        // (a cell's, or a row's at a row's first cell), the table's end for its last row's end mark; the
        // end of a row's last cell is a character of no width. Where another table follows at once, its
        // first character is the last row's end mark, and this table's end its last cell's.
        QList<qreal> edges;
        if (blockStarts) {
            std::vector<std::pair<std::size_t, std::size_t>> rows;
            for (std::size_t at = i;;) {
                QList<qreal> e;
                const std::optional<std::size_t> next = RowAt(doc, at, zoom, dpi, e);
                if (!next || (!rows.empty() && e != edges)) break;
                edges = e;
                rows.emplace_back(at, *next);
                at = *next;
            }
            if (!rows.empty()) {
                QList<qreal> e;
                // A table right after this one begins with a character of its own (the last row's end mark).
                const bool tableFollows = RowAt(doc, rows.back().second, zoom, dpi, e).has_value();
                if (i == 0) out.setProperty(kLeadProperty, 1);
                const std::string& definition = ps[i].rowDefinition;
                QTextTableFormat tf;
                tf.setBorder(1);
                tf.setBorderStyle(QTextFrameFormat::BorderStyle_Dotted);
                tf.setBorderBrush(QColor(170, 170, 170));
                tf.setBorderCollapse(true);
                tf.setCellSpacing(0);
                tf.setMargin(0);
                tf.setCellPadding(
                    std::max(1.0, TwipsToPixels(RowValue(definition, "trgaph", 28), dpi) * zoom));
                // The cells' edges count from the text's margin, as the row's own left edge does.
                qreal left = std::max(0.0, TwipsToPixels(RowValue(definition, "trleft", 0), dpi) * zoom);
                tf.setLeftMargin(left);
                tf.setAlignment(Qt::AlignLeft);
                QList<QTextLength> widths;
                for (const qreal x : edges) {
                    widths.push_back(QTextLength(QTextLength::FixedLength, std::max<qreal>(1.0, x - left)));
                    left = x;
                }
                tf.setColumnWidthConstraints(widths);
                QTextTable* table =
                    cursor.insertTable(static_cast<int>(rows.size()), static_cast<int>(edges.size()), tf);
                for (std::size_t r = 0; r < rows.size(); ++r) {
                    std::size_t p = rows[r].first;
                    for (int c = 0; c < edges.size(); ++c) {
                        QTextCursor cell = table->cellAt(static_cast<int>(r), c).firstCursorPosition();
                        cell.setBlockFormat(BlockFormatOf(ps[p].format, zoom, dpi));
                        cell.setBlockCharFormat(CharFormatOf(doc, ps[p].endFormat, zoom));
                        for (;; ++p) {
                            runs(ps[p], cell);
                            if (ps[p].end == richtext::ParaEnd::Cell) break;
                            cell.insertBlock(BlockFormatOf(ps[p + 1].format, zoom, dpi),
                                             CharFormatOf(doc, ps[p + 1].endFormat, zoom));
                        }
                        const bool last = c + 1 == edges.size();
                        if (last && (r + 1 < rows.size() || !tableFollows))
                            cell.insertText(QString(QChar(kLastCellEnd)),
                                            CharFormatOf(doc, ps[p].endFormat, zoom));
                        ++p;
                    }
                }
                cursor = table->lastCursorPosition();
                cursor.movePosition(QTextCursor::NextCharacter);
                i = rows.back().second;
                list = nullptr;
                first = true;
                blockStarts = true;
                continue;
            }
        }
        const richtext::Paragraph& p = ps[i];
        if (blockStarts) {
            QTextBlockFormat bf = BlockFormatOf(p.format, zoom, dpi);
            if (const QList<qreal> zellen = CellEdges(p.rowDefinition, zoom, dpi); !zellen.isEmpty()) {
                QList<QTextOption::Tab> tabs;
                for (const qreal x : zellen) tabs.push_back(QTextOption::Tab(x, QTextOption::LeftTab));
                bf.setTabPositions(tabs);
                bf.setProperty(kRichTextRowCells, QVariant::fromValue(zellen));
            }
            const QTextCharFormat cf = CharFormatOf(doc, p.endFormat, zoom);
            if (first) {
                cursor.setBlockFormat(bf);
                cursor.setBlockCharFormat(cf);
            } else {
                cursor.insertBlock(bf, cf);
            }
            first = false;
            if (p.format.numbering == 0) {
                list = nullptr;
            } else if (list != nullptr && listNumbering == p.format.numbering) {
                list->add(cursor.block());
            } else {
                QTextListFormat lf;
                lf.setStyle(ListStyle(p.format.numbering));
                lf.setIndent(0);
                if (p.format.numbering >= 2) lf.setNumberSuffix(QStringLiteral("."));
                list = cursor.createList(lf);
                listNumbering = p.format.numbering;
            }
        }
        runs(p, cursor);
        // A cell's end is a tab in its row's line; any other end mark ends the block.
        blockStarts = p.end != richtext::ParaEnd::Cell && p.end != richtext::ParaEnd::NestCell;
        if (!blockStarts) cursor.insertText(QStringLiteral("\t"), CharFormatOf(doc, p.endFormat, zoom));
        ++i;
    }
}

}  // namespace ui_qt
