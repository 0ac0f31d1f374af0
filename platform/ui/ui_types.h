#pragma once
// Basic value types of the headless user-interface layer.
//
// Coordinates are pixels, x to the right, y downwards; a rectangle holds its
// left/top edge and the right/bottom edge one past the last pixel (width =
// right - left). Colours are 0x00BBGGRR values as the module's code and
// documents store them; values above 0x00FFFFFF are markers (kDefaultColour).

#include <cstdint>

namespace ui {

using Colour = std::uint32_t;

constexpr Colour RGB(int r, int g, int b) {
    return static_cast<Colour>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(Colour c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int GetGValue(Colour c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int GetBValue(Colour c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

// "No colour of its own": the grid kit's default and a button's automatic colour.
constexpr Colour kDefaultColour = 0xFF000000u;

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int cx = 0;
    int cy = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    // Half-open: the right and bottom edges lie outside.
    bool PtInRect(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    Point TopLeft() const { return {left, top}; }
    Rect Offset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    Rect Deflate(int d) const { return {left + d, top + d, right - d, bottom - d}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Mouse cursors the layer knows (a later adapter maps them to the desktop's).
enum class CursorShape { Arrow, Hand, Wait, SizeAll };

// Dialog results and standard control ids.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;
constexpr int IDHELP = 9;
constexpr int ID_APPLY_NOW = 0x3021;

// Key codes.
enum VirtualKey : int {
    VK_LBUTTON = 0x01,
    VK_RBUTTON = 0x02,
    VK_BACK = 0x08,
    VK_TAB = 0x09,
    VK_RETURN = 0x0D,
    VK_SHIFT = 0x10,
    VK_CONTROL = 0x11,
    VK_MENU = 0x12,
    VK_ESCAPE = 0x1B,
    VK_SPACE = 0x20,
    VK_PRIOR = 0x21,
    VK_NEXT = 0x22,
    VK_END = 0x23,
    VK_HOME = 0x24,
    VK_LEFT = 0x25,
    VK_UP = 0x26,
    VK_RIGHT = 0x27,
    VK_DOWN = 0x28,
    VK_INSERT = 0x2D,
    VK_DELETE = 0x2E,
    VK_F1 = 0x70,
    VK_F2 = 0x71,
};

// Modifier keys held with a key or a mouse event.
struct Modifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    friend bool operator==(const Modifiers&, const Modifiers&) = default;
};

// Mouse flags passed with button events.
constexpr unsigned MK_LBUTTON = 0x0001;
constexpr unsigned MK_RBUTTON = 0x0002;
constexpr unsigned MK_SHIFT = 0x0004;
constexpr unsigned MK_CONTROL = 0x0008;

// Window styles (the subset the module reads and writes).
constexpr unsigned WS_TABSTOP = 0x00010000u;
constexpr unsigned WS_GROUP = 0x00020000u;
constexpr unsigned WS_BORDER = 0x00800000u;
constexpr unsigned WS_DISABLED = 0x08000000u;
constexpr unsigned WS_VISIBLE = 0x10000000u;
constexpr unsigned WS_CHILD = 0x40000000u;
constexpr unsigned WS_POPUP = 0x80000000u;
constexpr unsigned WS_EX_CLIENTEDGE = 0x00000200u;

// Button styles: the low four bits are the button type.
constexpr unsigned BS_PUSHBUTTON = 0x0;
constexpr unsigned BS_DEFPUSHBUTTON = 0x1;
constexpr unsigned BS_CHECKBOX = 0x2;
constexpr unsigned BS_AUTOCHECKBOX = 0x3;
constexpr unsigned BS_RADIOBUTTON = 0x4;
constexpr unsigned BS_3STATE = 0x5;
constexpr unsigned BS_AUTO3STATE = 0x6;
constexpr unsigned BS_GROUPBOX = 0x7;
constexpr unsigned BS_AUTORADIOBUTTON = 0x9;
constexpr unsigned BS_OWNERDRAW = 0xB;
constexpr unsigned BS_TYPEMASK = 0xF;

// Combo box styles.
constexpr unsigned CBS_SIMPLE = 0x1;
constexpr unsigned CBS_DROPDOWN = 0x2;
constexpr unsigned CBS_DROPDOWNLIST = 0x3;
constexpr unsigned CBS_SORT = 0x100;
// List box styles.
constexpr unsigned LBS_SORT = 0x2;
constexpr unsigned LBS_MULTIPLESEL = 0x8;
constexpr unsigned LBS_EXTENDEDSEL = 0x800;
// Tree styles.
constexpr unsigned TVS_HASBUTTONS = 0x1;
constexpr unsigned TVS_HASLINES = 0x2;
constexpr unsigned TVS_LINESATROOT = 0x4;
constexpr unsigned TVS_CHECKBOXES = 0x100;
// Edit styles.
constexpr unsigned ES_MULTILINE = 0x4;
constexpr unsigned ES_RIGHT = 0x2;
constexpr unsigned ES_READONLY = 0x800;

// Text formats of DrawText.
constexpr unsigned DT_LEFT = 0x0;
constexpr unsigned DT_CENTER = 0x1;
constexpr unsigned DT_RIGHT = 0x2;
constexpr unsigned DT_VCENTER = 0x4;
constexpr unsigned DT_BOTTOM = 0x8;
constexpr unsigned DT_WORDBREAK = 0x10;
constexpr unsigned DT_SINGLELINE = 0x20;
constexpr unsigned DT_CALCRECT = 0x400;
constexpr unsigned DT_NOPREFIX = 0x800;

// Font weights.
constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;

// System colours, fixed values so that recorded drawings are reproducible.
enum SysColour : int {
    COLOR_WINDOW = 5,
    COLOR_MENU = 4,
    COLOR_WINDOWTEXT = 8,
    COLOR_BTNFACE = 15,
    COLOR_BTNSHADOW = 16,
    COLOR_GRAYTEXT = 17,
    COLOR_BTNTEXT = 18,
    COLOR_BTNHIGHLIGHT = 20,
    COLOR_3DDKSHADOW = 21,
    COLOR_3DLIGHT = 22,
};
Colour GetSysColor(int index);

// System metrics the module reads.
enum SysMetric : int { SM_CXHSCROLL = 21, SM_CXVSCROLL = 2, SM_CYHSCROLL = 3 };
int GetSystemMetrics(int index);

}  // namespace ui
