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
#include <QUrl>
#include <algorithm>
#include <cctype>
#include <string>

#include "platform/richtext/rich_document.h"
#include "platform/rtfx/rtf_text.h"

namespace ui_qt {

namespace {

// Code page 1252 at 0x80 to 0x9F; the five bytes it leaves undefined stay the C1 controls of that value.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QChar Cp1252Char(unsigned char b) {
    return b >= 0x80 && b < 0xA0 ? QChar(kCp1252High[b - 0x80]) : QChar(static_cast<char16_t>(b));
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

void FillTextDocument(QTextDocument& out, const richtext::RichDocument& doc, double zoom, double dpi) {
    out.clear();
    out.setUndoRedoEnabled(false);
    QTextCursor cursor(&out);
    QTextList* list = nullptr;
    int listNumbering = 0;
    bool blockStarts = true;  // the next paragraph begins a block of its own
    bool first = true;
    int objects = 0;
    for (const richtext::Paragraph& p : doc.paragraphs) {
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
                cursor.insertImage(f);
            } else {
                cursor.insertText(RunText(r.text, IsSymbolFont(doc, r.format.font)), cf);
            }
        }
        // A cell's end is a tab in its row's line; any other end mark ends the block.
        blockStarts = p.end != richtext::ParaEnd::Cell && p.end != richtext::ParaEnd::NestCell;
        if (!blockStarts) cursor.insertText(QStringLiteral("\t"), CharFormatOf(doc, p.endFormat, zoom));
    }
}

}  // namespace ui_qt
