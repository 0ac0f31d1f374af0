#include "platform/rtfx/rtf_document.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/os/side_file.h"
#include "platform/rtfx/rtf_picture.h"
#include "platform/rtfx/rtf_text.h"

namespace rtfx {
namespace {

// A4 portrait with 2 cm margins, in twips.
constexpr long kPaperWidth = 11906;
constexpr long kPaperHeight = 16838;
constexpr long kMargin = 1134;
constexpr long kHeaderDistance = 567;
constexpr long kTextWidth = kPaperWidth - 2 * kMargin;
// Padding on each side of a cell's text: 0.05 cm, so a picture of the column
// width less 0.1 cm fits its cell.
constexpr long kCellGap = 28;
constexpr double kCellGapCm = 0.05;
// The tallest picture: the text height of the page less room for its caption.
constexpr double kMaxPictureHeightCm = 24.0;
constexpr double kDefaultColumnCm = 2.0;

struct StyleDef {
    int number;
    const char* name;
    const char* props;  // paragraph and character formatting, repeated on each paragraph
};

constexpr StyleDef kStyles[] = {
    {0, "Normal", "\\sa60\\f0\\fs20"},
    {1, "heading 1", "\\keepn\\sb360\\sa120\\outlinelevel0\\b\\f0\\fs28"},
    {2, "heading 2", "\\keepn\\sb240\\sa120\\outlinelevel1\\b\\f0\\fs24"},
    {3, "heading 3", "\\keepn\\sb240\\sa60\\outlinelevel2\\b\\f0\\fs22"},
    {4, "heading 4", "\\keepn\\sb120\\sa60\\outlinelevel3\\b\\f0\\fs20"},
    {5, "caption", "\\qc\\sb60\\sa240\\i\\f0\\fs18"},
    {6, "header", "\\f0\\fs16"},
};
constexpr int kStyleCaption = 5;
constexpr int kStyleHeader = 6;
constexpr const char* kCellProps = "\\f0\\fs18";

const StyleDef& StyleForLevel(int level) {
    if (level >= 0) return kStyles[0];
    if (level >= -2) return kStyles[1];
    if (level == -3) return kStyles[2];
    if (level == -4) return kStyles[3];
    if (level > -12) return kStyles[4];
    return kStyles[kStyleCaption];
}

std::string ParagraphStart(const StyleDef& style) {
    return "\\pard\\plain\\s" + std::to_string(style.number) + style.props + ' ';
}

std::string Lower(std::string_view s) {
    std::string r(s);
    for (char& c : r) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return r;
}

std::string FontEntryText(const RtfFontEntry& f) {
    std::string out =
        "{\\f" + std::to_string(f.number) + '\\' + f.family + "\\fcharset" + std::to_string(f.charset);
    if (f.pitch >= 0) out += "\\fprq" + std::to_string(f.pitch);
    out += ' ' + f.name + ";}";
    return out;
}

}  // namespace

HeaderFields ParseHeaderBlock(std::string_view block) {
    HeaderFields h;
    std::size_t pos = 0;
    while (pos < block.size()) {
        std::size_t end = block.find('\0', pos);
        if (end == std::string_view::npos) end = block.size();
        const std::string_view entry = block.substr(pos, end - pos);
        if (entry.empty()) break;  // the empty entry closes the block
        if (entry.substr(0, 5) == "Name=")
            h.name = entry.substr(5);
        else if (entry.substr(0, 6) == "Titel=")
            h.title = entry.substr(6);
        else if (entry.substr(0, 8) == "Version=")
            h.version = entry.substr(8);
        else if (entry.substr(0, 9) == "Position=")
            h.position = entry.substr(9);
        else if (entry.substr(0, 6) == "Datum=")
            h.date = entry.substr(6);
        else if (entry.substr(0, 3) == "@T=")
            h.freeText = entry.substr(3);
        else if (entry == "nologo")
            h.noLogo = true;
        pos = end + 1;
    }
    return h;
}

std::string FormatNumber(std::string_view format, double value, int defaultDecimals) {
    std::string_view prefix = format, suffix;
    int decimals = defaultDecimals;
    const auto at = format.find('@');
    if (at != std::string_view::npos) {
        prefix = format.substr(0, at);
        std::size_t k = at + 1;
        int d = 0;
        bool any = false;
        while (k < format.size() && format[k] >= '0' && format[k] <= '9') {
            d = std::min(d * 10 + (format[k] - '0'), 100);
            ++k;
            any = true;
        }
        if (any) decimals = d;
        suffix = format.substr(k);
    }
    decimals = std::clamp(decimals, 0, 15);
    char buf[400];
    std::string number;
    if (std::isfinite(value) && std::fabs(value) < 1e300) {
        const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
        number.assign(buf, r.ptr);
        // "-0.00" is a zero: engineers read the sign as a direction.
        if (number.front() == '-' && number.find_first_not_of("-0.") == std::string::npos) number.erase(0, 1);
    } else {
        number = std::isnan(value) ? "NaN" : (value < 0 ? "-\\u8734?" : "\\u8734?");
    }
    std::string out(prefix);
    if (at == std::string_view::npos && !out.empty() && out.back() != ' ') out += ' ';
    out += number;
    out += suffix;
    return out;
}

RtfDocument::RtfDocument(std::filesystem::path target, int startPage, HeaderFields header)
    : target_(std::move(target)), startPage_(startPage > 0 ? startPage : 1), header_(std::move(header)) {
    fonts_ = {{0, "fswiss", 0, 2, "Arial"},
              {1, "froman", 0, 2, "Times New Roman"},
              {2, "ftech", 2, 2, "Symbol"},
              {3, "fmodern", 0, 1, "Courier New"}};
    colours_ = {{true, 0, 0, 0},    {false, 0, 0, 0},   {false, 0, 0, 255},
                {false, 255, 0, 0}, {false, 0, 128, 0}, {false, 128, 128, 128}};
    for (const StyleDef& s : kStyles) {
        RtfStyleEntry e;
        e.kind = "s";
        e.number = s.number;
        e.name = s.name;
        e.text = "{\\s" + std::to_string(s.number) + (s.number ? "\\sbasedon0\\snext0" : "") + s.props + ' ' +
                 s.name + ";}";
        styles_.push_back(std::move(e));
    }
}

Status RtfDocument::appendText(std::string_view text) {
    const ConvertResult r = AppendRtfText(body_, text, true);
    if (!r.balanced) {
        error_ = "unbalanced braces in the text \"" + std::string(text.substr(0, 80)) + "\"";
        return Status::BadRtf;
    }
    return Status::Ok;
}

void RtfDocument::leaveTable() {
    if (inTable()) endTable();
}

Status RtfDocument::paragraph(int level, std::string_view text) {
    leaveTable();
    tableJustEnded_ = false;
    body_ += ParagraphStart(StyleForLevel(level));
    const Status s = appendText(text);
    body_ += "\\par\n";
    return s;
}

Status RtfDocument::raw(std::string_view rtf) {
    if (!IsBalancedRtf(rtf)) {
        error_ = "raw RTF with unbalanced braces was not written: \"" + std::string(rtf.substr(0, 80)) + "\"";
        return Status::BadRtf;
    }
    // Raw RTF is the caller's own: only its non-ASCII characters are encoded.
    AppendRtfText(body_, rtf, false);
    body_ += '\n';
    tableJustEnded_ = false;
    return Status::Ok;
}

Status RtfDocument::pageBreak() {
    leaveTable();
    tableJustEnded_ = false;
    body_ += "\\pard\\plain\\page\n";
    return Status::Ok;
}

Status RtfDocument::beginTable(std::span<const double> widthsCm) {
    if (widthsCm.empty()) {
        error_ = "a table needs at least one column";
        return Status::BadArgument;
    }
    Status status = Status::Ok;
    if (inTable()) {
        padRow();  // a new layout inside the table: the unfinished row is closed first
    } else {
        if (tableJustEnded_) {
            // Two tables back to back would be read as one; a tiny paragraph keeps them apart.
            body_ += "\\pard\\plain\\sa0\\fs4\\par\n";
        }
        headerRows_ = false;
        forgetHead();
    }
    columnsCm_.clear();
    columnsTwips_.clear();
    double right = 0.0;
    for (double w : widthsCm) {
        if (!std::isfinite(w) || w == 0.0) {
            error_ = "column width of 0 or not a number; " + std::to_string(kDefaultColumnCm) + " cm used";
            status = Status::BadArgument;
            w = kDefaultColumnCm;
        }
        w = std::fabs(w);
        columnsCm_.push_back(w);
        right += w;
        columnsTwips_.push_back(
            std::max(CmToTwips(right), (columnsTwips_.empty() ? 0 : columnsTwips_.back()) + 1));
    }
    for (const bool kopf : {false, true}) {
        std::string& def = layoutDefinition_[kopf ? 1 : 0];
        def = "\\trowd\\trgaph" + std::to_string(kCellGap) + "\\trleft0";
        if (kopf) def += "\\trhdr";
        for (long r : columnsTwips_)
            def +=
                "\\clvertalc\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10"
                "\\clbrdrr\\brdrs\\brdrw10\\cellx" +
                std::to_string(r);
    }
    cellInRow_ = 0;
    tableJustEnded_ = false;
    return status;
}

Status RtfDocument::endTable() {
    if (!inTable()) return Status::Ok;
    padRow();
    columnsTwips_.clear();
    columnsCm_.clear();
    headerRows_ = false;
    keepRows_ = false;
    body_ += "\\pard\\plain\n";
    rowDefinition_.clear();
    forgetHead();
    tableJustEnded_ = true;
    return Status::Ok;
}

void RtfDocument::forgetHead() {
    headFrom_ = headTo_ = 0;
    headOpen_ = false;
    bodyRows_ = 0;
}

void RtfDocument::rowStart() {
    if (headerRows_) {
        if (!headOpen_) {
            // The head is copied with its own row definitions: the first is written whatever stood before.
            rowDefinition_.clear();
            headFrom_ = headTo_ = body_.size();
            headOpen_ = true;
            bodyRows_ = 0;
        }
        return;
    }
    if (headOpen_) {
        headTo_ = body_.size();
        headOpen_ = false;
    }
    if (++bodyRows_ <= kRowsPerTable) return;
    // A place filled later within the head cannot be copied: such a table stays whole.
    for (const LaterPicture& p : later_)
        if (p.at >= headFrom_ && p.at < headTo_ && headTo_ > headFrom_) return;
    bodyRows_ = 1;
    const std::string head = body_.substr(headFrom_, headTo_ - headFrom_);
    body_ += "\\pard\\plain\n\\pard\\plain\\sa0\\fs4\\par\n";
    // The copy's head rows get bookmarks of their own, so the PDF conversion repeats them as well.
    const std::string marke = "{\\*\\bkmkstart " + std::string(kHeadRowBookmark);
    std::size_t von = 0;
    for (std::size_t p = head.find(marke); p != std::string::npos; p = head.find(marke, von)) {
        const std::size_t ende = head.find('}', head.find('}', p) + 1);
        if (ende == std::string::npos) break;
        body_.append(head, von, p - von);
        body_ += BookmarkRtf(std::string(kHeadRowBookmark) + std::to_string(++headBookmarks_));
        von = ende + 1;
    }
    body_.append(head, von);
    rowDefinition_.clear();
}

void RtfDocument::startCell(bool picture) {
    if (cellInRow_ == 0) {
        rowStart();
        // A row without a definition of its own takes the one before it (as Word and LibreOffice
        // read RTF): the definition is written when the layout or the head mark changes, not on
        // every row, which keeps the node tables of a large slab a fifth of their size.
        const std::string& def = layoutDefinition_[headerRows_ ? 1 : 0];
        if (def != rowDefinition_) {
            body_ += def;
            body_ += '\n';
            rowDefinition_ = def;
        }
    }
    // The cell's paragraph and character formatting carry on from cell to cell; they are set anew at
    // a row's start and after a cell whose text set formatting of its own ("m\\sub xx").
    if (cellInRow_ == 0 || cellFormatted_) {
        body_ += "\\pard\\plain\\intbl\\s0\\qc";
        body_ += kCellProps;
        // A table's head keeps with its first row: a head alone at a page's foot says nothing. So do
        // the rows of a group: rows on a new page under blank cells would say nothing either.
        if (headerRows_ || keepRows_) body_ += "\\keepn";
        body_ += ' ';
    }
    if (picture) {
        // A picture in a table (beside its legend) keeps with its caption, which follows the table: Word
        // reads that from the cells' paragraphs; LibreOffice's import drops it, so the cell also carries
        // a bookmark by which the PDF conversion keeps the table with the next paragraph.
        if (!headerRows_) body_ += "\\keepn ";
        body_ += BookmarkRtf(std::string(kPictureCellBookmark) + std::to_string(++pictureBookmarks_));
    }
    // Word repeats a head row on every page from its \\trhdr; LibreOffice's import drops the mark,
    // so the head rows also carry a bookmark by which the PDF conversion sets them again.
    if (cellInRow_ == 0 && headerRows_) {
        body_ += BookmarkRtf(std::string(kHeadRowBookmark) + std::to_string(++headBookmarks_));
    }
    cellFormatted_ = false;
}

void RtfDocument::endCell() {
    body_ += "\\cell\n";
    if (++cellInRow_ == columnsTwips_.size()) {
        body_ += "\\row\n";
        cellInRow_ = 0;
    }
}

void RtfDocument::padRow() {
    while (cellInRow_ != 0) emptyCell();
}

void RtfDocument::emptyCell() {
    startCell();
    endCell();
}

Status RtfDocument::cellText(std::string_view text) {
    if (!inTable()) {
        paragraph(0, text);
        error_ = "a cell outside a table was written as a paragraph";
        return Status::NoTable;
    }
    startCell();
    const Status s = appendText(text);
    cellFormatted_ = text.find_first_of("\\{}") != std::string_view::npos;
    endCell();
    return s;
}

Status RtfDocument::cellNumber(std::string_view format, double value, int defaultDecimals) {
    return cellText(FormatNumber(format, value, defaultDecimals));
}

Status RtfDocument::pictureGroup(std::span<const std::uint8_t> bytes, double widthCm, double heightCm,
                                 double maxWidthCm, std::string& group) {
    std::string why;
    const auto info = ProbePicture(bytes, why);
    if (!info) {
        error_ = why;
        return Status::BadPicture;
    }
    const SizeCm size =
        FitPicture({info->widthCm, info->heightCm}, widthCm, heightCm, maxWidthCm, kMaxPictureHeightCm);
    group = PictureGroup(bytes, *info, size);
    return Status::Ok;
}

Status RtfDocument::cellPicture(std::span<const std::uint8_t> bytes, double widthCm, double heightCm) {
    if (!inTable()) {
        const Status s = picture(bytes, widthCm, heightCm);
        if (s != Status::Ok) return s;
        error_ = "a picture cell outside a table was written as a paragraph";
        return Status::NoTable;
    }
    const double cellWidth = std::max(columnsCm_[cellInRow_] - 2.0 * kCellGapCm, 0.05);
    std::string group;
    const Status s = pictureGroup(bytes, widthCm, heightCm, cellWidth, group);
    startCell(true);
    body_ += group;  // empty when the picture failed: the cell stays, so the columns keep in step
    cellFormatted_ = true;
    endCell();
    return s;
}

Status RtfDocument::picture(std::span<const std::uint8_t> bytes, double widthCm, double heightCm) {
    std::string group;
    const Status s = pictureGroup(bytes, widthCm, heightCm, kTextWidthCm, group);
    if (s != Status::Ok) return s;
    leaveTable();
    tableJustEnded_ = false;
    body_ += "\\pard\\plain\\s0\\qc\\sb60\\sa60\\keepn ";
    body_ += group;
    body_ += "\\par\n";
    return Status::Ok;
}

std::size_t RtfDocument::laterPicture(double widthCm, double heightCm) {
    leaveTable();
    tableJustEnded_ = false;
    body_ += "\\pard\\plain\\s0\\qc\\sb60\\sa60\\keepn ";
    later_.push_back({body_.size(), widthCm, heightCm, kTextWidthCm, {}});
    body_ += "\\par\n";
    return later_.size() - 1;
}

std::size_t RtfDocument::laterCellPicture(double widthCm, double heightCm) {
    if (!inTable()) return laterPicture(widthCm, heightCm);
    const double cellWidth = std::max(columnsCm_[cellInRow_] - 2.0 * kCellGapCm, 0.05);
    startCell(true);
    later_.push_back({body_.size(), widthCm, heightCm, cellWidth, {}});
    cellFormatted_ = true;
    endCell();
    return later_.size() - 1;
}

Status RtfDocument::fillPicture(std::size_t place, std::span<const std::uint8_t> bytes) {
    if (place >= later_.size()) {
        error_ = "no picture place " + std::to_string(place);
        return Status::BadArgument;
    }
    LaterPicture& p = later_[place];
    return pictureGroup(bytes, p.widthCm, p.heightCm, p.maxWidthCm, p.group);
}

std::size_t RtfDocument::laterParagraph() {
    leaveTable();
    tableJustEnded_ = false;
    later_.push_back({body_.size(), 0.0, 0.0, 0.0, {}});
    return later_.size() - 1;
}

Status RtfDocument::fillParagraph(std::size_t place, int level, std::string_view text) {
    if (place >= later_.size()) {
        error_ = "no paragraph place " + std::to_string(place);
        return Status::BadArgument;
    }
    std::string group = ParagraphStart(StyleForLevel(level));
    if (!AppendRtfText(group, text, true).balanced) {
        error_ = "unbalanced braces in the text \"" + std::string(text.substr(0, 80)) + "\"";
        return Status::BadRtf;
    }
    later_[place].group = std::move(group) + "\\par\n";
    return Status::Ok;
}

int RtfDocument::colourIndex(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    for (std::size_t i = 1; i < colours_.size(); ++i) {
        const auto& c = colours_[i];
        if (!c.isAuto && c.red == red && c.green == green && c.blue == blue) return static_cast<int>(i);
    }
    colours_.push_back({false, red, green, blue});
    return static_cast<int>(colours_.size() - 1);
}

Status RtfDocument::insertPiece(const RtfPiece& piece) {
    leaveTable();
    RenumberMaps maps;
    for (const RtfFontEntry& f : piece.fonts) {
        const std::string key = Lower(f.name);
        int number = -1;
        int highest = -1;
        for (const RtfFontEntry& ours : fonts_) {
            highest = std::max(highest, ours.number);
            if (number < 0 && Lower(ours.name) == key && ours.charset == f.charset) number = ours.number;
        }
        if (number < 0) {
            RtfFontEntry added = f;
            added.number = number = highest + 1;
            fonts_.push_back(added);
        }
        maps.fonts[f.number] = number;
    }
    for (std::size_t i = 0; i < piece.colours.size(); ++i) {
        const RtfColourEntry& c = piece.colours[i];
        maps.colours[static_cast<int>(i)] = c.isAuto ? 0 : colourIndex(c.red, c.green, c.blue);
    }
    int nextStyle = 0;
    for (const RtfStyleEntry& s : styles_) nextStyle = std::max(nextStyle, s.number + 1);
    std::vector<const RtfStyleEntry*> added;
    for (const RtfStyleEntry& s : piece.styles) {
        const std::string key = Lower(s.name);
        const auto same = std::find_if(styles_.begin(), styles_.end(), [&](const RtfStyleEntry& ours) {
            return ours.kind == s.kind && Lower(ours.name) == key;
        });
        if (same != styles_.end() && !key.empty()) {
            maps.styles[s.number] = same->number;
        } else {
            maps.styles[s.number] = nextStyle++;
            added.push_back(&s);
        }
    }
    bool unused = false;
    for (const RtfStyleEntry* s : added) {
        RtfStyleEntry e = *s;
        e.number = maps.styles[s->number];
        e.text = RenumberRtf(s->text, maps, unused);
        styles_.push_back(std::move(e));
    }
    const int pieceDefault = piece.defaultFont.value_or(0);
    if (maps.fonts.count(pieceDefault)) maps.fontAfterPlain = maps.fonts[pieceDefault];
    bool open = false;
    // A piece written before its head rows carried bookmarks (a beam's stored output) gets them here.
    const std::string body = RenumberRtf(piece.body, maps, open, {kHeadRowBookmark, &headBookmarks_});
    // A group of its own keeps the piece's character state from leaking into ours.
    body_ += '{';
    if (maps.fontAfterPlain) body_ += "\\f" + std::to_string(*maps.fontAfterPlain) + ' ';
    body_ += body;
    if (open) body_ += "\\par";
    body_ += "}\n";
    tableJustEnded_ = false;
    return Status::Ok;
}

std::string RtfDocument::render() const {
    std::string out;
    std::size_t size = body_.size() + 4096;
    for (const LaterPicture& p : later_) size += p.group.size();
    out.reserve(size);
    out += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031\\uc1\n{\\fonttbl";
    for (const RtfFontEntry& f : fonts_) out += FontEntryText(f);
    out += "}\n{\\colortbl";
    for (const RtfColourEntry& c : colours_) {
        if (!c.isAuto) {
            out += "\\red" + std::to_string(c.red) + "\\green" + std::to_string(c.green) + "\\blue" +
                   std::to_string(c.blue);
        }
        out += ';';
    }
    out += "}\n{\\stylesheet\n";
    for (const RtfStyleEntry& s : styles_) out += s.text + '\n';
    out += "}\n";
    const std::string paper = "\\paperw" + std::to_string(kPaperWidth) + "\\paperh" +
                              std::to_string(kPaperHeight) + "\\margl" + std::to_string(kMargin) + "\\margr" +
                              std::to_string(kMargin) + "\\margt" + std::to_string(kMargin) + "\\margb" +
                              std::to_string(kMargin);
    out += paper + "\\deftab709\\widowctrl\n";
    out += "\\sectd\\pgwsxn" + std::to_string(kPaperWidth) + "\\pghsxn" + std::to_string(kPaperHeight) +
           "\\marglsxn" + std::to_string(kMargin) + "\\margrsxn" + std::to_string(kMargin) + "\\margtsxn" +
           std::to_string(kMargin) + "\\margbsxn" + std::to_string(kMargin) + "\\headery" +
           std::to_string(kHeaderDistance) + "\\footery" + std::to_string(kHeaderDistance) + "\\pgnstarts" +
           std::to_string(startPage_) + "\\pgnrestart\\pgndec\n";
    const std::string headerStart =
        "\\pard\\plain\\s" + std::to_string(kStyleHeader) + kStyles[kStyleHeader].props;
    // "von m" only for a document that starts at page 1: NUMPAGES counts its own pages, and a
    // report that continues another document's numbering would read "Seite 12 von 3".
    const std::string pageFields =
        "Seite {\\field{\\*\\fldinst PAGE}{\\fldrslt " + std::to_string(startPage_) + "}}" +
        (startPage_ == 1 ? std::string(" von {\\field{\\*\\fldinst NUMPAGES}{\\fldrslt 1}}") : std::string());
    const bool positionLine = !header_.position.empty() || !header_.date.empty();
    const bool hasHead = !header_.name.empty() || !header_.title.empty() || !header_.version.empty() ||
                         !header_.freeText.empty() || positionLine;
    if (hasHead) {
        out += "{\\header";
        const std::string rule = "\\brdrb\\brdrs\\brdrw10\\brsp20";
        const bool freeLine = !header_.freeText.empty();
        const std::string tabs =
            "\\tqc\\tx" + std::to_string(kTextWidth / 2) + "\\tqr\\tx" + std::to_string(kTextWidth) + ' ';
        out += headerStart + (freeLine || positionLine ? "" : rule) + tabs;
        AppendRtfText(out, header_.name, true);
        out += "\\tab ";
        AppendRtfText(out, header_.title, true);
        out += "\\tab ";
        AppendRtfText(out, header_.version, true);
        out += "\\par";
        if (positionLine) {
            out += headerStart + (freeLine ? "" : rule) + tabs;
            AppendEscaped(out, header_.position);  // the user's file name, literally
            out += "\\tab ";
            AppendEscaped(out, header_.date);
            out += "\\tab " + pageFields + "\\par";
        }
        if (freeLine) {
            out += headerStart + rule + ' ';
            AppendEscaped(out, header_.freeText);  // the user's own text
            out += "\\par";
        }
        out += "}\n";
    }
    // The page number stands in the head beside the position; a document without that line keeps it
    // at the foot.
    if (!positionLine) out += "{\\footer" + headerStart + "\\qc " + pageFields + "\\par}\n";
    std::size_t from = 0;
    for (const LaterPicture& p : later_) {
        out.append(body_, from, p.at - from);
        out += p.group;
        from = p.at;
    }
    out.append(body_, from);
    out += "}\n";
    return out;
}

Status WriteFileAtomically(const std::filesystem::path& target, std::string_view content,
                           std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    if (!fs::is_directory(folder, ec)) {
        error =
            "cannot write \"" + target.string() + "\": the folder \"" + folder.string() + "\" does not exist";
        return Status::WriteFailed;
    }
    os::SideFile datei(target);
    if (!datei.valid()) {
        error = "cannot create a file beside \"" + target.string() + "\": " + datei.error();
        return Status::WriteFailed;
    }
    if (!datei.Write(content) || !datei.Commit()) {
        error = "cannot write \"" + target.string() + "\" (" + datei.error() + ")";
        return Status::WriteFailed;
    }
    return Status::Ok;
}

}  // namespace rtfx
