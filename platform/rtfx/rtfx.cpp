/*
 * Drives the writing of one RTF document at a time and turns what goes wrong into a Status with an
 * error text. BeginDocument opens the document, the content calls reach it through WithDocument,
 * and EndDocument renders it and writes the file, while Discard drops it. Pictures and paragraphs
 * announced for later only reserve a place; EndDocument reads the files and calls the text
 * functions before it renders. The open document, the reserved places, the registered bitmaps and
 * the last error live in one State per Writer. Setting stands apart and needs no document.
 */
#include "platform/rtfx/rtfx.h"

#include <string.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "platform/rtfx/rtf_document.h"
#include "platform/rtfx/rtf_piece.h"

namespace fs = std::filesystem;
using rtfx::RtfDocument;
using rtfx::Status;

namespace rtfx {

// The switch has no default, so a compiler that checks enum switches can warn when a new Status
// has no name here. "?" covers a value outside the enum.
const char* ToString(Status status) {
    switch (status) {
        case Status::Ok:
            return "Ok";
        case Status::NoDocument:
            return "NoDocument";
        case Status::DocumentOpen:
            return "DocumentOpen";
        case Status::NoTable:
            return "NoTable";
        case Status::BadArgument:
            return "BadArgument";
        case Status::BadRtf:
            return "BadRtf";
        case Status::NotFound:
            return "NotFound";
        case Status::BadPicture:
            return "BadPicture";
        case Status::ReadFailed:
            return "ReadFailed";
        case Status::WriteFailed:
            return "WriteFailed";
    }
    return "?";
}

// Setting store behind Setting (rtf_settings.cpp).
Status QuerySetting(std::string_view query, std::string& value, std::string& error);

}  // namespace rtfx

namespace {

// Files named the Windows way ("folder\\Purn_1.rtf") are found all the same.
fs::path NativePath(std::string path) {
    // path is a copy, so the caller's string stays as it was. Where a backslash is an ordinary
    // character of file names, the folder part would not be recognised without this.
    for (char& c : path) {
        if (c == '\\') c = '/';
    }
    return fs::path(path);
}

Status ReadWholeFile(const fs::path& path, std::string& content, std::string& error) {
    std::error_code ec;
    // The overload with an error_code does not throw. A folder, or a path that cannot be examined,
    // counts as not found as well.
    if (!fs::is_regular_file(path, ec)) {
        error = "file not found: \"" + path.string() + "\"";
        return Status::NotFound;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buf;
    buf << in.rdbuf();
    // A file that cannot be opened leaves the stream failed and ends here, with content untouched.
    // An empty file passes: inserting nothing sets the fail bit of buf, not of in, and content
    // becomes empty.
    if (!in.good() && !in.eof()) {
        error = "cannot read \"" + path.string() + "\"";
        return Status::ReadFailed;
    }
    content = std::move(buf).str();
    return Status::Ok;
}

// The span only points into s, so the string must outlive it.
std::span<const std::uint8_t> Bytes(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// A C header block ends with two NULs in a row (or a NUL at its very start).
std::string_view CHeaderBlock(const char* block) {
    if (block == nullptr) return {};
    // n moves from entry to entry. For "A\0BC\0\0" it goes 0, 2, 5 and stops at the second NUL in
    // a row, so the view holds five characters, the NUL after each entry included.
    std::size_t n = 0;
    while (n + 1 < kRtfxHeaderBlockMax && block[n] != '\0') {
        n += ::strnlen(block + n, kRtfxHeaderBlockMax - n) + 1;  // one entry with its NUL
    }
    // When strnlen meets the limit without finding a NUL, n ends one past the limit; the minimum
    // cuts it back.
    return std::string_view(block, std::min(n, kRtfxHeaderBlockMax));
}

}  // namespace

namespace rtfx {

struct Writer::State {
    // Holds a value exactly while a document is open; there is no separate flag.
    std::optional<RtfDocument> doc;
    // Keyed by module and bitmap id. Ending or discarding a document does not clear it, so a
    // bitmap registered once serves the following documents of the same Writer.
    std::map<std::pair<int, int>, std::vector<std::uint8_t>> bitmaps;
    std::vector<std::pair<std::size_t, std::string>> laterFiles;  // picture place, its file
    struct LaterText {
        std::size_t place;
        int level;
        // Called in EndDocument, so whatever it captures by reference must live until then.
        std::function<std::string()> text;
    };
    std::vector<LaterText> laterTexts;
    std::string lastError;
};

Writer::Writer() : state_(std::make_unique<State>()) {}
// Defined here, where State is a complete type, because the unique_ptr needs that to delete it.
Writer::~Writer() = default;
// The moved-from Writer is left with a null state_, so it may only be destroyed or assigned to
// afterwards.
Writer::Writer(Writer&&) noexcept = default;
Writer& Writer::operator=(Writer&&) noexcept = default;

// Runs `op` on the open document, recording the error text.
template <class Op>
Status Writer::WithDocument(Op op) {
    State& w = *state_;
    w.lastError.clear();
    if (!w.doc) {
        w.lastError = "no RTF document is open";
        return Status::NoDocument;
    }
    const Status s = op(*w.doc, w);
    // An error text set by op wins; the document's own text is used only when op left none.
    if (s != Status::Ok && w.lastError.empty()) w.lastError = w.doc->error();
    return s;
}

Status Writer::BeginDocument(const std::string& path, int startPage, std::string_view headerBlock) {
    State& w = *state_;
    w.lastError.clear();
    if (w.doc) {
        w.lastError = "an RTF document is already open (\"" + w.doc->target().string() + "\")";
        return Status::DocumentOpen;
    }
    if (path.empty()) {
        w.lastError = "no output file for the RTF document";
        return Status::BadArgument;
    }
    const fs::path target = NativePath(path);
    // From here on the document is open, even if WriteFailed is returned below. Another
    // BeginDocument gets DocumentOpen until EndDocument or Discard has been called.
    w.doc.emplace(target, startPage, ParseHeaderBlock(headerBlock));
    w.laterFiles.clear();
    w.laterTexts.clear();
    // The document stays open so that the calls that follow keep their order;
    // the missing folder is reported now and again by EndDocument.
    std::error_code ec;
    // A bare file name such as "out.rtf" has no parent path, so the current folder is tested
    // instead.
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    if (!fs::is_directory(folder, ec)) {
        w.lastError = "the folder \"" + folder.string() + "\" of \"" + target.string() + "\" does not exist";
        return Status::WriteFailed;
    }
    return Status::Ok;
}

// A string literal or char pointer picks this overload and is measured by its NULs, while a
// std::string picks the string_view one, which takes its full length.
Status Writer::BeginDocument(const std::string& path, int startPage, const char* headerBlock) {
    return BeginDocument(path, startPage, CHeaderBlock(headerBlock));
}

Status Writer::EndDocument(Incomplete incomplete) {
    State& w = *state_;
    w.lastError.clear();
    if (!w.doc) {
        w.lastError = "no RTF document is open";
        return Status::NoDocument;
    }
    w.doc->endTable();
    // The pictures that came later are read now; one that fails leaves its place empty and is
    // reported, the document is written all the same.
    Status pictures = Status::Ok;
    std::string pictureError;
    for (const auto& [place, file] : w.laterFiles) {
        std::string bytes, why;
        Status s = ReadWholeFile(NativePath(file), bytes, why);
        if (s == Status::Ok) {
            s = w.doc->fillPicture(place, Bytes(bytes));
            if (s != Status::Ok) why = w.doc->error() + " (\"" + file + "\")";
        }
        // Only the first failure is kept, but the loop goes on, so the other pictures still reach
        // their places. The paragraphs below share these variables, so a failed picture is
        // reported ahead of a failed paragraph.
        if (s != Status::Ok && pictures == Status::Ok) {
            pictures = s;
            pictureError = why;
        }
    }
    w.laterFiles.clear();
    for (const State::LaterText& t : w.laterTexts) {
        // A missing function counts as empty text, and empty text leaves the reserved place
        // unfilled without an error.
        const std::string text = t.text ? t.text() : std::string();
        Status s = text.empty() ? Status::Ok : w.doc->fillParagraph(t.place, t.level, text);
        if (s != Status::Ok && pictures == Status::Ok) {
            pictures = s;
            pictureError = w.doc->error();
        }
    }
    w.laterTexts.clear();
    // Content and target are taken out before the reset destroys the document. As it is closed
    // before the write, a failed write leaves nothing open, and BeginDocument can be called again
    // at once.
    const std::string content = w.doc->render();
    const fs::path target = w.doc->target();
    w.doc.reset();
    // With Keep, a failed picture or paragraph ends the call before the write, so a file already
    // at the target stays as it is.
    if (pictures != Status::Ok && incomplete == Incomplete::Keep) {
        w.lastError = pictureError;
        return pictures;
    }
    const Status written = WriteFileAtomically(target, content, w.lastError);
    // A failed write is reported ahead of a failed picture. After a good write the picture's
    // status still comes back, so a result other than Ok does not prove that no file was written.
    if (written != Status::Ok || pictures == Status::Ok) return written;
    w.lastError = pictureError;
    return pictures;
}

// Ends the document without writing a file; the registered bitmaps stay.
void Writer::Discard() {
    state_->doc.reset();
    state_->laterFiles.clear();
    state_->laterTexts.clear();
    state_->lastError.clear();
}

Status Writer::WriteParagraph(int level, std::string_view text) {
    return WithDocument([&](RtfDocument& d, State&) { return d.paragraph(level, text); });
}

Status Writer::WriteParagraphLater(int level, std::function<std::string()> text) {
    return WithDocument([&](RtfDocument& d, State& w) {
        // The place returned by laterParagraph is what EndDocument hands to fillParagraph,
        // together with the level stored beside it.
        w.laterTexts.push_back({d.laterParagraph(), level, std::move(text)});
        return Status::Ok;
    });
}

Status Writer::WriteRtf(std::string_view rtf) {
    return WithDocument([&](RtfDocument& d, State&) { return d.raw(rtf); });
}

Status Writer::PageBreak() {
    return WithDocument([&](RtfDocument& d, State&) { return d.pageBreak(); });
}

Status Writer::BeginTable(std::span<const double> widthsCm) {
    return WithDocument([&](RtfDocument& d, State&) { return d.beginTable(widthsCm); });
}

Status Writer::BeginTable(int columns, const double* widthsCm) {
    // Tested before the span is built, because a negative count would become a huge size. It also
    // comes before the test for an open document, so bad arguments are reported first.
    if (columns <= 0 || widthsCm == nullptr) {
        state_->lastError = "a table needs at least one column and its widths";
        return Status::BadArgument;
    }
    return BeginTable(std::span<const double>(widthsCm, static_cast<std::size_t>(columns)));
}

Status Writer::SetHeaderRows(bool on) {
    return WithDocument([&](RtfDocument& d, State&) {
        d.setHeaderRows(on);
        return Status::Ok;
    });
}

Status Writer::SetKeepRows(bool on) {
    return WithDocument([&](RtfDocument& d, State&) {
        d.setKeepRows(on);
        return Status::Ok;
    });
}

Status Writer::EndTable() {
    return WithDocument([&](RtfDocument& d, State&) { return d.endTable(); });
}

Status Writer::CellText(std::string_view text) {
    return WithDocument([&](RtfDocument& d, State&) { return d.cellText(text); });
}

Status Writer::CellInt(std::string_view format, long value) {
    // The value travels as a double, which is exact for whole numbers up to 2^53; a larger long
    // may be rounded.
    return WithDocument(
        [&](RtfDocument& d, State&) { return d.cellNumber(format, static_cast<double>(value), 0); });
}

Status Writer::CellFloat(std::string_view format, float value) {
    return WithDocument([&](RtfDocument& d, State&) { return d.cellNumber(format, value, 2); });
}

Status Writer::CellDouble(std::string_view format, double value) {
    return WithDocument([&](RtfDocument& d, State&) { return d.cellNumber(format, value, 2); });
}

Status Writer::CellPicture(const std::string& file, double widthCm, double heightCm) {
    return WithDocument([&](RtfDocument& d, State& w) {
        std::string bytes;
        // The reason goes straight into w.lastError, and WithDocument does not replace a text that
        // is already there, so the caller sees the file's error even after the empty cell is
        // added.
        const Status read = ReadWholeFile(NativePath(file), bytes, w.lastError);
        if (read != Status::Ok) {
            if (d.inTable()) d.emptyCell();  // the columns keep in step
            return read;
        }
        return d.cellPicture(Bytes(bytes), widthCm, heightCm);
    });
}

Status Writer::CellBitmap(int module, int bitmapId, double widthCm, double heightCm) {
    return WithDocument([&](RtfDocument& d, State& w) {
        const auto it = w.bitmaps.find({module, bitmapId});
        if (it == w.bitmaps.end()) {
            // An unknown bitmap still takes up its cell, as an unreadable file does in
            // CellPicture, so the next value does not slip into the wrong column.
            if (d.inTable()) d.emptyCell();
            w.lastError =
                "no bitmap " + std::to_string(bitmapId) + " registered for module " + std::to_string(module);
            return Status::NotFound;
        }
        return d.cellPicture(it->second, widthCm, heightCm);
    });
}

Status Writer::RegisterBitmap(int module, int bitmapId, std::vector<std::uint8_t> pictureBytes) {
    state_->lastError.clear();
    // Needs no open document. Registering the same pair again replaces the earlier bytes.
    state_->bitmaps[{module, bitmapId}] = std::move(pictureBytes);
    return Status::Ok;
}

Status Writer::InsertPicture(const std::string& file, double widthCm, double heightCm) {
    return WithDocument([&](RtfDocument& d, State& w) {
        std::string bytes;
        const Status read = ReadWholeFile(NativePath(file), bytes, w.lastError);
        if (read != Status::Ok) return read;
        return d.picture(Bytes(bytes), widthCm, heightCm);
    });
}

Status Writer::InsertPictureLater(const std::string& file, double widthCm, double heightCm) {
    return WithDocument([&](RtfDocument& d, State& w) {
        // Only the name is stored and the file is opened in EndDocument, so it may be created
        // after this call. If it is still missing then, EndDocument reports it.
        w.laterFiles.emplace_back(d.laterPicture(widthCm, heightCm), file);
        return Status::Ok;
    });
}

Status Writer::CellPictureLater(const std::string& file, double widthCm, double heightCm) {
    return WithDocument([&](RtfDocument& d, State& w) {
        const bool inTable = d.inTable();
        // The place is recorded in both cases, so EndDocument fills in the picture even when this
        // call returns NoTable.
        w.laterFiles.emplace_back(d.laterCellPicture(widthCm, heightCm), file);
        if (inTable) return Status::Ok;
        w.lastError = "a picture cell outside a table was written as a paragraph";
        return Status::NoTable;
    });
}

Status Writer::InsertRtfFile(const std::string& file) {
    return WithDocument([&](RtfDocument& d, State& w) {
        std::string content;
        const fs::path path = NativePath(file);
        const Status read = ReadWholeFile(path, content, w.lastError);
        if (read != Status::Ok) return read;
        std::string why;
        const auto piece = ParseRtfPiece(content, why);
        // The file is read and taken apart before the document is touched, so one that is not RTF
        // leaves the document unchanged.
        if (!piece) {
            w.lastError = std::string("not inserted: ") + why + " (\"" + path.string() + "\")";
            return Status::BadRtf;
        }
        return d.insertPiece(*piece);
    });
}

Status Writer::ColourIndex(std::uint8_t red, std::uint8_t green, std::uint8_t blue, int& index) {
    return WithDocument([&](RtfDocument& d, State&) {
        // Without an open document this is not reached, and index keeps the caller's value.
        index = d.colourIndex(red, green, blue);
        return Status::Ok;
    });
}

// The reference points at the stored text, which later calls on this Writer overwrite; copy it to
// keep it.
const std::string& Writer::LastError() const {
    return state_->lastError;
}

// Builds the form that CHeaderBlock reads: "A" and "BC" give "A\0BC\0\0", and no entries give a
// single NUL. An empty entry would look like the end of the block there and hide the entries after
// it.
std::string HeaderBlock(std::initializer_list<std::string_view> entries) {
    std::string block;
    for (std::string_view e : entries) {
        block += e;
        block += '\0';
    }
    block += '\0';
    return block;
}

Status Setting(std::string_view query, std::string& value, std::string* error) {
    std::string why;
    const Status s = QuerySetting(query, value, why);
    // error may be null. Otherwise it is overwritten on success too, then with an empty text.
    if (error != nullptr) *error = why;
    return s;
}

}  // namespace rtfx
