/*
 * Edits and queries rich text by character position, turning each position into a paragraph and
 * run index by walking the document from its top. Both range edits, formatting and replacing,
 * first have SplitAt cut the runs at the two ends of the range, so the work after that deals in
 * whole runs, and end with Normalise, which joins the pieces again. Reading a format walks the
 * same positions but cuts nothing. Replacing also translates the fragment's font and colour
 * numbers into this document's tables before any of its paragraphs go in. Indices from SplitAt
 * hold only until runs or paragraphs are next added or removed before them.
 */
#include "platform/richtext/rich_document.h"

#include <algorithm>

namespace richtext {

// An open paragraph (ParaEnd::None) has no mark to count, so "ab" is 2 long when open and 3 when
// it ends in a mark.
std::size_t Paragraph::Length() const {
    std::size_t n = end == ParaEnd::None ? 0 : 1;
    for (const Run& r : runs) n += r.Length();
    return n;
}

std::size_t RichDocument::Length() const {
    std::size_t n = 0;
    for (const Paragraph& p : paragraphs) n += p.Length();
    return n;
}

// Writes exactly one byte per position, so an offset into the result is also a position for the
// other methods; an open paragraph adds no end byte.
std::string RichDocument::PlainText() const {
    std::string out;
    for (const Paragraph& p : paragraphs) {
        for (const Run& r : p.runs) out += r.IsObject() ? std::string(" ") : r.text;
        if (p.end == ParaEnd::Cell || p.end == ParaEnd::NestCell) out += '\a';
        if (p.end == ParaEnd::Paragraph || p.end == ParaEnd::Row || p.end == ParaEnd::NestRow) out += '\r';
    }
    return out;
}

namespace {

// Calls f(format) for the format of every character of [start, end), the end
// marks included.
template <class F>
void ForEachCharacter(const std::vector<Paragraph>& paragraphs, std::size_t start, std::size_t end, F f) {
    // Calls f once per overlapping run rather than once per byte, which is enough because a run
    // has a single format.
    std::size_t at = 0;
    for (const Paragraph& p : paragraphs) {
        for (const Run& r : p.runs) {
            const std::size_t len = r.Length();
            // Half-open overlap test: for the range [3, 5), a run at 0 of length 4 counts because
            // 0 < 5 and 4 > 3. An empty run inside the range would pass both tests, so the length
            // check keeps its format out.
            if (at < end && at + len > start && len > 0) f(r.format);
            at += len;
        }
        if (p.end != ParaEnd::None) {
            if (at >= start && at < end) f(p.endFormat);
            ++at;
        }
        if (at >= end) return;
    }
}

// Sets one bit for each field that differs. A field added to CharFormat needs a mask bit and a
// line both here and in Apply, or a difference in it goes unreported.
std::uint32_t Differences(const CharFormat& a, const CharFormat& b) {
    std::uint32_t d = 0;
    if (a.bold != b.bold) d |= kMaskBold;
    if (a.italic != b.italic) d |= kMaskItalic;
    if (a.underline != b.underline) d |= kMaskUnderline;
    if (a.script != b.script) d |= kMaskScript;
    if (a.hidden != b.hidden) d |= kMaskHidden;
    if (a.font != b.font) d |= kMaskFont;
    if (a.size != b.size) d |= kMaskSize;
    if (a.colour != b.colour) d |= kMaskColour;
    return d;
}

void Apply(CharFormat& target, std::uint32_t mask, const CharFormat& f) {
    if (mask & kMaskBold) target.bold = f.bold;
    if (mask & kMaskItalic) target.italic = f.italic;
    if (mask & kMaskUnderline) target.underline = f.underline;
    if (mask & kMaskScript) target.script = f.script;
    if (mask & kMaskHidden) target.hidden = f.hidden;
    if (mask & kMaskFont) target.font = f.font;
    if (mask & kMaskSize) target.size = f.size;
    if (mask & kMaskColour) target.colour = f.colour;
}

}  // namespace

CharFormat RichDocument::GetCharFormat(std::size_t start, std::size_t end, std::uint32_t& mask) const {
    mask = kMaskAll;
    if (end <= start) {
        // The caret takes the format of the character before it.
        CharFormat found;
        // Looks at the single position before the caret, which may be an end mark and then gives
        // its endFormat. In an empty document the callback never runs and the default format is
        // returned.
        const std::size_t at = start > 0 ? start - 1 : 0;
        ForEachCharacter(paragraphs, at, at + 1, [&](const CharFormat& f) { found = f; });
        return found;
    }
    std::optional<CharFormat> first;
    ForEachCharacter(paragraphs, start, end, [&](const CharFormat& f) {
        if (!first) {
            first = f;
        } else {
            // Comparing with the first format alone is enough: a cleared bit is never set again,
            // and fields equal to the first are equal to each other. Fields whose bit is cleared
            // still carry the first character's value in the result.
            mask &= ~Differences(*first, f);
        }
    });
    return first.value_or(CharFormat{});
}

// Walks with `at` as the position where the current run or mark begins. A position on a run
// boundary cuts nothing and gives the run that starts there; past the last end mark the paragraph
// index is paragraphs.size(), which callers must not index with.
std::pair<std::size_t, std::size_t> RichDocument::SplitAt(std::size_t position) {
    std::size_t at = 0;
    for (std::size_t pi = 0; pi < paragraphs.size(); ++pi) {
        Paragraph& p = paragraphs[pi];
        for (std::size_t ri = 0; ri < p.runs.size(); ++ri) {
            Run& r = p.runs[ri];
            const std::size_t len = r.Length();
            if (position == at) return {pi, ri};
            if (position < at + len) {
                // Only text runs are longer than one position.
                Run tail = r;
                // The tail takes its text before r is shortened, and r is not touched after the
                // insert, which may move the runs in memory.
                tail.text = r.text.substr(position - at);
                r.text.resize(position - at);
                p.runs.insert(p.runs.begin() + static_cast<long>(ri) + 1, std::move(tail));
                return {pi, ri + 1};
            }
            at += len;
        }
        // This is the position of the end mark itself, or the end of the text in an open
        // paragraph.
        if (position == at) return {pi, p.runs.size()};
        if (p.end != ParaEnd::None) ++at;
    }
    return {paragraphs.size(), 0};
}

void RichDocument::SetCharFormat(std::size_t start, std::size_t end, std::uint32_t mask,
                                 const CharFormat& format) {
    if (end <= start) return;
    // The start must be cut first: cutting at the later end leaves p0 and r0 valid, while the
    // reverse order could shift r1. With "abcdef" and [2, 4) the cuts give {0, 1} and {0, 2}, so
    // only run 1, "cd", changes.
    const auto [p0, r0] = SplitAt(start);
    const auto [p1, r1] = SplitAt(end);
    // p1 equals paragraphs.size() when the range takes in the document's last end mark, hence the
    // extra bound.
    for (std::size_t pi = p0; pi < paragraphs.size() && pi <= p1; ++pi) {
        Paragraph& p = paragraphs[pi];
        const std::size_t from = pi == p0 ? r0 : 0;
        const std::size_t to = pi == p1 ? r1 : p.runs.size();
        for (std::size_t ri = from; ri < to && ri < p.runs.size(); ++ri)
            Apply(p.runs[ri].format, mask, format);
        // The end mark lies inside the range when the range goes on past it.
        if (pi < p1 && p.end != ParaEnd::None) Apply(p.endFormat, mask, format);
    }
    // Neighbouring runs of the same format become one again.
    Normalise();
}

// Compares each run with the last one kept, so dropping an empty run lets its neighbours meet:
// bold "ab", plain "", bold "cd" become one bold "abcd". Objects are never merged, and no position
// changes.
void RichDocument::Normalise() {
    for (Paragraph& p : paragraphs) {
        std::vector<Run> merged;
        for (Run& r : p.runs) {
            if (!merged.empty() && !r.IsObject() && !merged.back().IsObject() &&
                merged.back().format == r.format) {
                merged.back().text += r.text;
            } else if (r.IsObject() || !r.text.empty()) {
                merged.push_back(std::move(r));
            }
        }
        p.runs = std::move(merged);
    }
}

void RichDocument::Replace(std::size_t start, std::size_t end, const RichDocument& fragment) {
    const std::size_t length = Length();
    // Clamping the end before the start turns a range wholly past the text into an insertion at
    // its end.
    end = std::min(end, length);
    start = std::min(start, end);
    // The fragment's fonts and colours by this document's numbers.
    std::vector<std::pair<int, int>> fontMap;
    for (const Font& f : fragment.fonts)
        fontMap.emplace_back(f.number, EnsureFont(f.name, f.family, f.charset));
    // Entries left at 0 fall back to the automatic colour: position 0 itself and empty entries of
    // the fragment's table.
    std::vector<int> colourMap(fragment.colours.size(), 0);
    for (std::size_t i = 1; i < fragment.colours.size(); ++i)
        if (fragment.colours[i]) colourMap[i] = EnsureColour(*fragment.colours[i]);
    auto remap = [&](CharFormat& f) {
        for (const auto& [from, to] : fontMap)
            if (f.font == from) {
                f.font = to;
                // Stopping at the first match keeps a translated number from being translated
                // again: with 0 to 1 and 1 to 0 in the map, font 0 would otherwise end up as 0.
                break;
            }
        f.colour =
            f.colour >= 0 && static_cast<std::size_t>(f.colour) < colourMap.size() ? colourMap[f.colour] : 0;
    };
    // The fragment is const, so the renumbering works on a copy.
    std::vector<Paragraph> parts = fragment.paragraphs;
    for (Paragraph& p : parts) {
        for (Run& r : p.runs) remap(r.format);
        remap(p.endFormat);
    }

    // Text after the last end mark lives in an open paragraph.
    if (paragraphs.empty() || paragraphs.back().end != ParaEnd::None) {
        // Without this paragraph, SplitAt at the very end would return an index past the last
        // paragraph, and the copies below would read outside the vector. It adds no position, so
        // the clamped range stays right.
        Paragraph open;
        open.end = ParaEnd::None;
        if (!paragraphs.empty()) {
            open.format = paragraphs.back().format;
            open.endFormat = paragraphs.back().endFormat;
        }
        paragraphs.push_back(std::move(open));
    }
    const auto [p0, r0] = SplitAt(start);
    const auto [p1, r1] = SplitAt(end);
    // Head keeps what stands before the range and tail what stands after it; both are copies,
    // since the originals are erased further down. They come from the same paragraph when p0
    // equals p1.
    Paragraph head = paragraphs[p0];
    head.runs.resize(r0);
    Paragraph tail = paragraphs[p1];
    tail.runs.erase(tail.runs.begin(), tail.runs.begin() + static_cast<long>(r1));
    // When one paragraph is split in two, head keeps the row definition and tail must not repeat
    // it. The original in paragraphs[p1] still has it for the block below.
    tail.rowDefinition.clear();
    // A range from a paragraph's start past its end mark removes that paragraph
    // whole: what stays is the paragraph the range ends in, with its own format
    // and, inside a table, a row definition (a line deleted before a table
    // leaves the table's first row a row).
    if (r0 == 0 && p1 > p0) {
        const Paragraph& last = paragraphs[p1];
        // If the remaining paragraph is in a table but has no definition of its own, head keeps
        // the one it had, so removing the first line of a row's first cell does not lose it.
        if (!last.rowDefinition.empty() || !last.format.inTable) head.rowDefinition = last.rowDefinition;
        head.format = last.format;
    }

    std::vector<Paragraph> middle;
    // Plain deletion joins both sides under the tail's end mark: in "ab\rcd\r", removing [1, 4)
    // leaves "a" and "d" as "ad\r".
    if (parts.empty()) {
        head.runs.insert(head.runs.end(), tail.runs.begin(), tail.runs.end());
        head.end = tail.end;
        head.endFormat = tail.endFormat;
        head.nestRowDefinition = tail.nestRowDefinition;
        middle.push_back(std::move(head));
    } else {
        // Inserted at a paragraph's start, the first inserted paragraph keeps its own format (a table row).
        if (head.runs.empty() && (!parts.front().rowDefinition.empty() || parts.front().format.inTable)) {
            head.format = parts.front().format;
            head.rowDefinition = parts.front().rowDefinition;
        }
        head.runs.insert(head.runs.end(), parts.front().runs.begin(), parts.front().runs.end());
        // A single open paragraph is inline text, so everything stays in one paragraph.
        if (parts.size() == 1 && parts.front().end == ParaEnd::None) {
            head.runs.insert(head.runs.end(), tail.runs.begin(), tail.runs.end());
            head.end = tail.end;
            head.endFormat = tail.endFormat;
            head.nestRowDefinition = tail.nestRowDefinition;
            middle.push_back(std::move(head));
        } else {
            // The first inserted end mark now closes head. Putting "x\r" at 1 in "ab\r" gives
            // "ax\r" and "b\r"; with "x\ry" the open last part takes up the tail, giving "ax\r"
            // and "yb\r".
            head.end = parts.front().end;
            head.endFormat = parts.front().endFormat;
            head.nestRowDefinition = parts.front().nestRowDefinition;
            middle.push_back(std::move(head));
            for (std::size_t i = 1; i < parts.size(); ++i) middle.push_back(parts[i]);
            Paragraph& last = middle.back();
            if (parts.size() > 1 && last.end == ParaEnd::None) {
                last.runs.insert(last.runs.end(), tail.runs.begin(), tail.runs.end());
                last.end = tail.end;
                last.endFormat = tail.endFormat;
                last.nestRowDefinition = tail.nestRowDefinition;
            } else {
                middle.push_back(std::move(tail));
            }
        }
    }
    // Removes p0 to p1 inclusive, as head and tail already hold what survives of them.
    paragraphs.erase(paragraphs.begin() + static_cast<long>(p0),
                     paragraphs.begin() + static_cast<long>(p1) + 1);
    paragraphs.insert(paragraphs.begin() + static_cast<long>(p0), middle.begin(), middle.end());
    // An open paragraph left empty at the end is no text.
    if (!paragraphs.empty() && paragraphs.back().end == ParaEnd::None && paragraphs.back().runs.empty())
        paragraphs.pop_back();
    Normalise();
}

// The pointer leads into the fonts vector, so adding a font can invalidate it.
const Font* RichDocument::FindFont(int number) const {
    for (const Font& f : fonts)
        if (f.number == number) return &f;
    return nullptr;
}

// Only the exact name decides a match; a font already present keeps its own family and charset.
int RichDocument::EnsureFont(const std::string& name, const std::string& family, int charset) {
    for (const Font& f : fonts)
        if (f.name == name) return f.number;
    // Numbers can have gaps: with 0, 1 and 3 taken, the new font gets 2.
    int number = 0;
    while (FindFont(number) != nullptr) ++number;
    fonts.push_back({number, family, charset, std::nullopt, name});
    return number;
}

int RichDocument::EnsureColour(const Colour& colour) {
    for (std::size_t i = 1; i < colours.size(); ++i)
        if (colours[i] && *colours[i] == colour) return static_cast<int>(i);
    // The automatic entry must come first, so that the first real colour of an empty table gets
    // position 1 and not 0.
    if (colours.empty()) colours.push_back(std::nullopt);
    colours.push_back(colour);
    return static_cast<int>(colours.size() - 1);
}

}  // namespace richtext
