/*
 * Shows a cell's text as RTF in a read-only child window laid over the cell. Each Draw destroys
 * the previous child, creates a new one at the current rectangle and fills it through SetRichText,
 * which streams in the document made by BuildRtf. ConvertMarkup turns the shorthands into RTF
 * whose font and colour numbers refer to the tables BuildRtf writes, so the two must be changed
 * together. Mouse presses on the child are handed to the grid.
 */
#include "foundation/grid/grid_cell_rich.h"

#include <utility>

#include "platform/gridkit/grid_ctrl.h"

namespace {

// Replaces every occurrence of `from` by `to`, left to right, without looking
// again at what was inserted.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // Expects a non-empty from; with an empty one the position would not advance and the loop
    // would not end.
    std::string out;
    std::size_t pos = 0;
    while (true) {
        std::size_t hit = text.find(from, pos);
        if (hit == std::string::npos) break;
        out.append(text, pos, hit - pos);
        out += to;
        pos = hit + from.size();
    }
    out.append(text, pos, std::string::npos);
    text = std::move(out);
}

// The shorthands and their RTF, in the order they are applied. The size word
// inserted after \super and \sub ends with a blank, so that a digit typed
// after them stays text ("\super 2" must not become "\fs202").
constexpr std::pair<std::string_view, std::string_view> kMarkup[] = {
    {"\\super ", "\\super \\fs20 "},
    {"\\sub ", "\\sub \\fs20 "},
    {"\\sub0", "\\nosupersub"},
    {"\\super0", "\\nosupersub"},
    {"\\nosupersub", "\\nosupersub\\fs0"},
    {"\\default ", "\\f0 "},
    {"\\default0", "\\f0"},
    {"\\defaultfont ", "\\f0 "},
    {"\\defaultfont0", "\\f0"},
    {"\\arial ", "\\f1 "},
    {"\\arial0", "\\f0"},
    {"\\symbol ", "\\f2 "},
    {"\\symbol0", "\\f0"},
    {"\\times ", "\\f3 "},
    {"\\times0", "\\f0"},
    {"\\greek ", "\\f2 "},
    {"\\greek0", "\\f0"},
    {"\\fs0 ", "\\fs16 "},
    {"\\defaultsize ", "\\fs16 "},
    {"\\cfdefault", "\\cf1"},
    {"\\cfblack", "\\cf3"},
    {"\\cfwhite", "\\cf4"},
    {"\\cfred", "\\cf5"},
    {"\\cfgreen", "\\cf6"},
    {"\\cfblue", "\\cf7"},
};

std::string ColourEntry(ui::Colour c) {
    return "\\red" + std::to_string(ui::GetRValue(c)) + "\\green" + std::to_string(ui::GetGValue(c)) +
           "\\blue" + std::to_string(ui::GetBValue(c)) + ";";
}

}  // namespace

// The child covers the cell, so the grid would not see this press by itself. The point goes from
// child to screen to grid client coordinates.
void CVomoRichEditChild::OnLButtonDown(unsigned flags, ui::Point p) {
    if (ui::Window* grid = GetParent()) grid->SendLButtonDown(grid->ScreenToClient(ClientToScreen(p)), flags);
}

void CVomoRichEditChild::OnLButtonDblClk(unsigned flags, ui::Point p) {
    if (ui::Window* grid = GetParent())
        grid->SendLButtonDblClk(grid->ScreenToClient(ClientToScreen(p)), flags);
}

CVomoGridCellRich::CVomoGridCellRich() = default;

// The window is destroyed while the object behind it still exists.
CVomoGridCellRich::~CVomoGridCellRich() {
    DestroyChild();
}

std::string CVomoGridCellRich::ConvertMarkup(const std::string& text) {
    std::string out = text;
    // Later entries work on the output of earlier ones, so their order matters: "\sub0 " becomes
    // "\nosupersub ", then "\nosupersub\fs0 ", and finally "\nosupersub\fs16 ", back at the normal
    // size.
    for (const auto& [from, to] : kMarkup) ReplaceAll(out, from, to);
    return out;
}

std::string CVomoGridCellRich::BuildRtf(const std::string& text) const {
    std::string face;
    if (CGridCtrl* grid = GetGrid())
        if (ui::FontPtr f = grid->GetEffectiveFont()) face = f->face;
    if (face.empty()) face = "Tahoma";
    ui::Colour t = GetTextClr();
    ui::Colour b = GetBackClr();
    // A value above 0xFFFFFF is no plain RGB colour and is replaced by white.
    if (b > 0xFFFFFF) b = 0xFFFFFF;
    const char* align = "\\ql";
    if (GetFormat() & ui::DT_CENTER) align = "\\qc";
    // Tested last, so right alignment wins when both bits are set.
    if (GetFormat() & ui::DT_RIGHT) align = "\\qr";
    std::string rtf =
        "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\froman\\fcharset0\\fprq2{\\*\\panose "
        "02020603050405020304}";
    rtf += face;
    rtf +=
        ";}{\\f1\\fswiss\\fcharset0\\fprq2{\\*\\panose "
        "020b0604020202020204}Arial;}{\\f2\\froman\\fcharset2\\fprq2{"
        "\\*\\panose 05050102010706020507}Symbol;}{\\f3\\fswiss\\fcharset0\\fprq2{\\*\\panose "
        "020b0604020202020204}Times New Roman;}}{\\colortbl;";
    // The empty first entry of the table is colour 0, so the text colour becomes \cf1 and the
    // background \cb2. The fixed black, white, red, green and blue follow as 3 to 7, the numbers
    // used in kMarkup.
    rtf += ColourEntry(t);
    rtf += ColourEntry(b);
    rtf +=
        "\\red0\\green0\\blue0;\\red255\\green255\\blue255;\\red255\\green0\\blue0;\\red0\\green255\\blue0;"
        "\\red0\\green0\\blue255;}\\deflang1033\\pard\\tx360\\tx720\\tx1080\\tx1440\\tx1800\\tx2160\\tx2520"
        "\\tx2880\\tx3240\\tx3600\\tx3960\\tx4320\\tx4680\\tx5040\\tx5400\\tx5760\\tx6120\\tx6480\\plain\\f0"
        "\\fs16\\cf1\\cb2";
    rtf += align;
    // Ends the alignment control word, so that the first letters of the text are not read as part
    // of it.
    rtf += " ";
    rtf += ConvertMarkup(text);
    rtf += "\\par }";
    return rtf;
}

// Changes only what the child shows, not the cell's own text: the next Draw fills a new child from
// GetText().
void CVomoGridCellRich::SetRichText(const std::string& text) {
    if (!GetChild()) return;
    ui::Colour b = GetBackClr();
    if (b > 0xFFFFFF) b = 0xFFFFFF;
    child_->SetWindowText("");
    child_->StreamInRtf(BuildRtf(text), true);
    child_->SetBackgroundColor(b);
}

// Can be called repeatedly, since only an existing window is destroyed. The child object itself
// stays owned by child_ until Draw replaces it or the cell goes away.
void CVomoGridCellRich::DestroyChild() {
    if (child_ && child_->IsWindow()) child_->DestroyWindow();
    childExists_ = false;
}

bool CVomoGridCellRich::Draw(ui::PaintDC& dc, int row, int col, ui::Rect rect, bool erase) {
    bool result = CGridCell::Draw(dc, row, col, rect, erase);
    // No in-place editor and no title tip on a rich-text cell.
    SetEditing(true);
    // Shifted only after the base class has painted the full cell, so a two-pixel strip at the
    // left and top stays free of the child.
    rect.left += 2;
    rect.top += 2;
    DestroyChild();
    CGridCtrl* grid = GetGrid();
    // Without a grid window there is no parent for the child, and the cell keeps its plain
    // drawing.
    if (!grid || !grid->IsWindow()) return result;
    child_ = std::make_unique<CVomoRichEditChild>();
    if (!child_->CreateWindow(grid, -1, "", rect, ui::WS_CHILD | ui::WS_VISIBLE | ui::ES_RIGHT)) {
        childExists_ = false;
        return result;
    }
    childExists_ = true;
    child_->SetFont(grid->GetEffectiveFont());
    child_->SetReadOnly(true);
    SetRichText(GetText());
    child_->Invalidate(true);
    return result;
}
