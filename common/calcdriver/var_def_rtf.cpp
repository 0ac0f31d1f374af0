#include "common/calcdriver/var_def_rtf.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "common/calcdoc/sub_data.h"
#include "common/vardef/text_format.h"
#include "common/vardef/var_def_list.h"
#include "platform/os/folders.h"
#include "platform/rtfx/rtfx.h"

namespace {

constexpr double kValueWidths[] = {6.0, 10.0};     // cm
constexpr double kTakeOverWidths[] = {10.0, 6.0};  // cm
constexpr int kHeadingLevel = -2;
constexpr int kBodyLevel = 0;
constexpr int kMaxDigits = 15;

std::string Fixed(double value, int digits) {
    return FormatFixed(value, std::clamp(digits, 0, kMaxDigits));
}

std::string Esc(const std::string& text) {
    return rtfx::Escape(text);
}

// The taken value's source path as shown: folders joined by " - ".
std::string ShownPath(const std::string& varPath) {
    std::string out;
    for (char c : varPath) {
        if (c == '\\')
            out += " - ";
        else
            out += c;
    }
    return out;
}

// The picture's extension (from its base name only) when it is one of the
// picture kinds the writer knows; the writer tells the kind from the bytes.
std::string PictureExtension(const std::string& fileName) {
    const std::size_t slash = fileName.find_last_of("/\\");
    const std::string base = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
    const std::size_t dot = base.rfind('.');
    std::string ext = dot == std::string::npos ? "" : base.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* known : {"emf", "bmp", "png", "jpg", "jpeg", "wmf"})
        if (ext == known) return ext;
    return "bin";
}

class VarDefWriter {
public:
    explicit VarDefWriter(int style) : style_(style) {}

    void Track(RtfxStatus s) {
        if (s != RtfxStatus::Ok && s != RtfxStatus::NoTable && first_ == RtfxStatus::Ok) {
            first_ = s;
            error_ = rtf_.LastError();
        }
    }

    void CloseTable() {
        if (open_ != Table::None) Track(rtf_.EndTable());
        open_ = Table::None;
    }

    void OpenValueTable() {
        if (open_ == Table::TakeOver) CloseTable();
        if (open_ == Table::None) {
            Track(rtf_.BeginTable(2, kValueWidths));
            Track(rtf_.SetHeaderRows(false));
            open_ = Table::Value;
        }
    }

    void OpenTakeOverTable() {
        if (open_ == Table::Value) CloseTable();
        if (open_ == Table::None) {
            Track(rtf_.BeginTable(2, kTakeOverWidths));
            Track(rtf_.SetHeaderRows(false));
            open_ = Table::TakeOver;
        }
    }

    // One table row; in the calculation-document style a table of its own.
    void Row(const CVarDefEntry& row, const double* widths, const std::string& first,
             const std::string& second) {
        if (style_ == kVarDefRtfCalcDocument) {
            Track(rtf_.BeginTable(2, widths));
            Track(rtf_.SetHeaderRows(false));
        }
        Track(rtf_.CellText(ApplyVarDefFormat(first, row.format, row.textHeight)));
        Track(rtf_.CellText(second));
        if (style_ == kVarDefRtfCalcDocument) Track(rtf_.EndTable());
    }

    void Paragraph(int level, const CVarDefEntry& row, const std::string& text) {
        CloseTable();
        Track(rtf_.WriteParagraph(level, ApplyVarDefFormat(Esc(text), row.format, row.textHeight)));
    }

    // A failure found outside the writer, in German; the first one counts.
    void Fails(std::string text) {
        if (first_ != RtfxStatus::Ok) return;
        first_ = RtfxStatus::WriteFailed;
        error_ = std::move(text);
    }

    // The picture of the row `wo` names ("die Abbildung in Zeile 3 der Variablendefinitionen"), which
    // a failure names too.
    void Picture(const std::vector<std::uint8_t>& bytes, const std::string& extension, double width,
                 double height, const std::string& wo) {
        if (bytes.empty()) return;
        CloseTable();
        if (!temp_) temp_.emplace("kelf-vardef");
        if (!temp_->valid()) {
            Fails(wo + ": kein temporärer Ordner für das Bild (" + temp_->error() + ")");
            return;
        }
        const std::filesystem::path file = temp_->path() / ("temp." + extension);
        {
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<std::streamsize>(bytes.size()));
            if (!out) {
                Fails(wo + ": das Bild kann nicht zwischengespeichert werden (" + file.string() + ")");
                return;
            }
        }
        if (const RtfxStatus s = rtf_.InsertPicture(file.string(), width, height); s != RtfxStatus::Ok)
            Fails(wo + ": " + rtf_.LastError());
        std::error_code ec;
        std::filesystem::remove(file, ec);
    }

    rtfx::Writer& Rtf() { return rtf_; }
    bool Ok() const { return first_ == RtfxStatus::Ok; }
    const std::string& Error() const { return error_; }

private:
    enum class Table { None, Value, TakeOver };
    rtfx::Writer rtf_;
    int style_;
    Table open_ = Table::None;
    RtfxStatus first_ = RtfxStatus::Ok;
    std::string error_;
    std::optional<os::PrivateTempFolder> temp_;
};

}  // namespace

std::string ApplyVarDefFormat(const std::string& text, int format, int textHeight) {
    static constexpr const char* kWords[] = {"\\b ", "\\i ", "\\ul ", "\\qc ", "\\qr ", "\\qj "};
    std::string out = text;
    for (int bit = 0; bit < 6; ++bit)
        if ((format & (1 << bit)) != 0) out = kWords[bit] + out;
    if (textHeight != 0) out = "\\fs" + std::to_string(static_cast<long>(textHeight) * 2) + " " + out;
    return out;
}

bool WriteVarDefRtf(const CVarDefList& list, const std::string& path, int style, std::string* error) {
    const bool print = style != kVarDefRtfCalcDocument;
    VarDefWriter w(print ? kVarDefRtfPrint : kVarDefRtfCalcDocument);
    const RtfxStatus begun = w.Rtf().BeginDocument(path, 0, rtfx::HeaderBlock({"nologo"}));
    if (begun != RtfxStatus::Ok && begun != RtfxStatus::WriteFailed) {
        if (error != nullptr) *error = w.Rtf().LastError();
        return false;
    }
    w.Track(begun);
    // Value in colour 2 and unit in colour 1 in the calculation-document style.
    const std::string valueOn = print ? "" : "\\cf2";
    const std::string unitOn = print ? " " : "\\cf1  ";

    for (int i = 0; i < list.GetSize(); ++i) {
        const CVarDefEntry* row = list.GetAt(i);
        if (row == nullptr) continue;
        switch (row->GetKind()) {
            case kVarDefVariable: {
                const auto& r = static_cast<const CVarDefVariable&>(*row);
                if (print) w.OpenValueTable();
                const std::string number = Fixed(r.value.GetValue(), r.digits);
                std::string second = "\\ql" + valueOn + " " + Esc(r.varName) + " = ";
                if (!r.value.IsNumber()) second += Esc(r.value.GetExpression()) + " = ";
                second += number + unitOn + Esc(r.unit);
                w.Row(r, kValueWidths, "\\ql " + Esc(r.desc), second);
                break;
            }
            case kVarDefBerechnung: {
                const auto& r = static_cast<const CVarDefBerechnung&>(*row);
                if (print) w.OpenValueTable();
                const std::string result = Fixed(r.value.GetValue(), r.digits) + unitOn + Esc(r.unit);
                w.Row(r, kValueWidths, "\\ql " + Esc(r.desc),
                      "\\ql" + valueOn + " " + Esc(r.value.GetExpression()) + " = " + result);
                break;
            }
            case kVarDefSummeTabelle: {
                const auto& r = static_cast<const CVarDefSummeTabelle&>(*row);
                if (print) w.OpenValueTable();
                w.Row(r, kValueWidths, "\\ql " + Esc(r.desc),
                      "\\ql" + valueOn + " " + Esc(r.varName) + " = " + Fixed(r.value, r.digits) + unitOn +
                          Esc(r.unit));
                break;
            }
            case kVarDefWertUebernahme: {
                const auto& r = static_cast<const CVarDefWertUebernahme&>(*row);
                if (print) w.OpenTakeOverTable();
                const std::string equals = print ? " = " : " == ";
                w.Row(r, kTakeOverWidths, "\\ql " + Esc(ShownPath(r.data.varPath)),
                      "\\ql" + valueOn + " " + Esc(r.data.varName) + equals + Fixed(r.data.value, r.digits) +
                          unitOn + Esc(r.data.unit));
                break;
            }
            case kVarDefUeberschrift:
                w.Paragraph(kHeadingLevel, *row, static_cast<const CVarDefUeberschrift&>(*row).title);
                break;
            case kVarDefText:
                w.Paragraph(kBodyLevel, *row, static_cast<const CVarDefText&>(*row).text);
                break;
            case kVarDefAbbildung: {
                const auto& r = static_cast<const CVarDefAbbildung&>(*row);
                if (!print) break;
                const std::string wo = "die Abbildung \"" + r.fileName + "\" in Zeile " +
                                       std::to_string(i + 1) + " der Variablendefinitionen";
                // A figure that names its picture but holds none would be left out without a word.
                if (r.fileBuffer.empty() && !r.fileName.empty())
                    w.Fails(wo + ": das Bild ist nicht in der Position gespeichert");
                w.Picture(r.fileBuffer, PictureExtension(r.fileName), r.dWidth, r.dHeight, wo);
                break;
            }
            case kVarDefSkizze: {
                const auto& r = static_cast<const CVarDefSkizze&>(*row);
                if (print)
                    w.Picture(r.fileBuffer, "emf", r.dWidth, r.dHeight,
                              "die Skizze in Zeile " + std::to_string(i + 1) + " der Variablendefinitionen");
                break;
            }
            default:
                break;
        }
    }
    w.CloseTable();
    if (print && list.bPageBreak == 1) w.Track(w.Rtf().WriteRtf("{\\page}"));
    w.Track(w.Rtf().EndDocument());
    if (!w.Ok() && error != nullptr) *error = w.Error();
    return w.Ok();
}

bool AppendVarDefsToCalcDocument(const CVarDefList& list, SubData& document) {
    os::PrivateTempFolder temp("kelf-calcdoc");
    if (!temp.valid()) return false;
    const std::filesystem::path file = temp.path() / "vardef.tmp.rtf";
    if (!WriteVarDefRtf(list, file.string(), kVarDefRtfCalcDocument)) return false;
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) return false;
    const std::string blue = "\\red0\\green0\\blue255";
    // The formula colour the calculation document reads its formula lines in: RGB(7, 14, 255).
    const std::string darkBlue = "\\red7\\green14\\blue255";
    for (std::size_t at = text.find(blue); at != std::string::npos;
         at = text.find(blue, at + darkBlue.size()))
        text.replace(at, blue.size(), darkBlue);
    document.rtfData.RemoveAll();
    document.rtfData.AddCopy(text.c_str(), text.size() + 1);  // with its terminating NUL
    document.isEmpty = 0;
    document.textReplaced = 1;
    return true;
}
