#include "platform/ui_qt/rich_text_edit.h"

#include <QAbstractTextDocumentLayout>
#include <QContextMenuEvent>
#include <QImageReader>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QUrl>
#include <algorithm>
#include <optional>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui_qt/mirror.h"
#include "platform/ui_qt/popup_menu.h"
#include "platform/ui_qt/rich_text_document.h"
#include "platform/ui_qt/system_clipboard.h"

namespace ui_qt {

namespace {

constexpr int kLeftMargin = 20;  // pixels between the window's edge and the text, as the control keeps it
constexpr int kTopMargin = 5;

// The layer's virtual key of a Qt key; 0 for a key it has none for (its character still types).
int VirtualKey(int key) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return '0' + (key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return ui::VK_F1 + (key - Qt::Key_F1);
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return ui::VK_RETURN;
        case Qt::Key_Tab:
            return ui::VK_TAB;
        case Qt::Key_Backspace:
            return ui::VK_BACK;
        case Qt::Key_Delete:
            return ui::VK_DELETE;
        case Qt::Key_Insert:
            return ui::VK_INSERT;
        case Qt::Key_Escape:
            return ui::VK_ESCAPE;
        case Qt::Key_Space:
            return ui::VK_SPACE;
        default:
            return 0;
    }
}

bool MovesTheCaret(int key) {
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            return true;
        default:
            return false;
    }
}

// The code points of a text (surrogate pairs joined).
std::vector<char32_t> CodePoints(const QString& text) {
    std::vector<char32_t> out;
    for (const char32_t cp : text.toUcs4()) out.push_back(cp);
    return out;
}

}  // namespace

RichTextEdit::RichTextEdit(ui::Window& window, QWidget* parent, Mirror& mirror)
    : QTextEdit(parent), window_(&window), mirror_(mirror) {
    setAcceptDrops(true);
    setAcceptRichText(false);
    setUndoRedoEnabled(false);
    setTabChangesFocus(false);
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    QObject::connect(this, &QTextEdit::cursorPositionChanged, this, [this] { SelectionMoved(); });
    QObject::connect(this, &QTextEdit::selectionChanged, this, [this] { SelectionMoved(); });
}

void RichTextEdit::SyncFrom(ui::Window& window) {
    const HostServices::RichEditing& s = mirror_.Services().richEdit;
    const richtext::RichDocument* doc = s.document ? s.document(window) : nullptr;
    if (doc == nullptr) return;
    auto& ctrl = static_cast<ui::RichEditCtrl&>(window);
    setTextInteractionFlags(ctrl.IsReadOnly() ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                              : Qt::TextEditorInteraction);
    const int zoom = s.zoom ? std::clamp(s.zoom(window), 10, 500) : 100;
    if (ctrl.GetRtf() != shown_ || zoom != zoom_) {
        const double dpi = logicalDpiX();
        const int scroll = verticalScrollBar()->value();
        FillTextDocument(*document(), *doc, zoom / 100.0, dpi);
        QTextFrameFormat frame = document()->rootFrame()->frameFormat();
        frame.setLeftMargin(kLeftMargin);
        frame.setTopMargin(kTopMargin);
        document()->rootFrame()->setFrameFormat(frame);
        // Lines wrap at a page's text width, as they will be printed.
        setLineWrapColumnOrWidth(static_cast<int>(TwipsToPixels(kRichTextLineTwips, dpi) * zoom / 100.0) +
                                 kLeftMargin + 2 * static_cast<int>(document()->documentMargin()));
        verticalScrollBar()->setValue(scroll);
        shown_ = ctrl.GetRtf();
        zoom_ = zoom;
    }
    long anchor = 0, caret = 0;
    if (s.selection) s.selection(window, anchor, caret);
    const long lead = LeadingPositions(*document());
    const long last = std::max(lead, static_cast<long>(document()->characterCount()) - 1);
    anchor = std::clamp(anchor + lead, lead, last);
    caret = std::clamp(caret + lead, lead, last);
    QTextCursor c = textCursor();
    if (c.anchor() != anchor || c.position() != caret) {
        c.setPosition(static_cast<int>(anchor));
        c.setPosition(static_cast<int>(caret), QTextCursor::KeepAnchor);
        setTextCursor(c);
        ensureCursorVisible();
    }
}

void RichTextEdit::SelectionMoved() {
    const HostServices::RichEditing& s = mirror_.Services().richEdit;
    if (!s.select || !s.selection || !ui::IsWindow(window_)) return;
    QTextCursor c = textCursor();
    long anchor = 0, caret = 0;
    s.selection(*window_, anchor, caret);
    const long lead = LeadingPositions(*document());
    if (anchor + lead == c.anchor() && caret + lead == c.position()) return;
    // A caret put behind the end of a table row's last cell would stand at the row's end mark, no place to
    // type: it goes back to the cell's end (a click right of a row's last text means the cell). Moving
    // right from there, it goes on past the row's mark into the next row or behind the table.
    if (const int at = c.position();
        !c.hasSelection() && at > 0 && IsLastCellEnd(document()->characterAt(at - 1))) {
        c.setPosition(caret + lead == at - 1 ? at + 1 : at - 1);
        setTextCursor(c);
        return;
    }
    const long a = std::max(0L, c.anchor() - lead), p = std::max(0L, c.position() - lead);
    mirror_.Input(window_, [&s, a, p](ui::Window& x) { s.select(x, a, p); });
}

void RichTextEdit::Key(int key, Qt::KeyboardModifiers mods, char32_t character) {
    const HostServices::RichEditing& s = mirror_.Services().richEdit;
    if (!s.key) return;
    const bool shift = mods.testFlag(Qt::ShiftModifier), ctrl = mods.testFlag(Qt::ControlModifier),
               alt = mods.testFlag(Qt::AltModifier);
    mirror_.Input(window_, [&](ui::Window& x) { s.key(x, key, shift, ctrl, alt, character); });
}

void RichTextEdit::keyPressEvent(QKeyEvent* e) {
    const int key = e->key();
    // The caret moves as the lines are laid out on screen; the model takes the new selection.
    if (MovesTheCaret(key)) return QTextEdit::keyPressEvent(e);
    if (!(textInteractionFlags() & Qt::TextEditable)) return e->ignore();
    const Qt::KeyboardModifiers mods = e->modifiers();
    const bool ctrl = mods.testFlag(Qt::ControlModifier), alt = mods.testFlag(Qt::AltModifier);
    // The characters a keyboard types with these keys, as the model's control receives them.
    std::vector<char32_t> typed;
    if (ctrl && !alt && key >= Qt::Key_A && key <= Qt::Key_Z)
        typed.push_back(static_cast<char32_t>(1 + key - Qt::Key_A));
    else if (key == Qt::Key_Return || key == Qt::Key_Enter)
        typed.push_back(ctrl ? U'\n' : U'\r');
    else if (key == Qt::Key_Tab && !ctrl && !alt)
        typed.push_back(U'\t');
    else if (key == Qt::Key_Backspace && !ctrl && !alt)
        typed.push_back(U'\b');
    else if (!ctrl && !alt)
        for (const char32_t cp : CodePoints(e->text()))
            if (cp >= 0x20 && cp != 0x7F) typed.push_back(cp);
    const int vk = VirtualKey(key);
    if (vk == 0 && typed.empty()) return e->ignore();
    e->accept();
    Key(vk, mods, typed.empty() ? 0 : typed.front());
    for (std::size_t i = 1; i < typed.size(); ++i) Key(0, {}, typed[i]);
}

void RichTextEdit::inputMethodEvent(QInputMethodEvent* e) {
    e->accept();
    if (!(textInteractionFlags() & Qt::TextEditable)) return;
    for (const char32_t cp : CodePoints(e->commitString()))
        if (cp >= 0x20) Key(0, {}, cp);
}

void RichTextEdit::paintEvent(QPaintEvent* e) {
    QTextEdit::paintEvent(e);
    QPainter painter(viewport());
    painter.setPen(QPen(QColor(170, 170, 170), 1, Qt::DotLine));
    const QPointF versatz(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    QAbstractTextDocumentLayout* layout = document()->documentLayout();
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
        const QVariant zellen = b.blockFormat().property(kRichTextRowCells);
        if (!zellen.isValid()) continue;
        const QList<qreal> kanten = zellen.value<QList<qreal>>();
        if (kanten.isEmpty()) continue;
        const QRectF block = layout->blockBoundingRect(b).translated(versatz);
        if (block.bottom() < 0 || block.top() > viewport()->height()) continue;
        // Tab stops count from the line's layout, inside the paragraph's left indent.
        const qreal links = b.layout()->position().x() + versatz.x() + b.blockFormat().leftMargin();
        const QRectF zeile(links, block.top(), kanten.back(), block.height() - 1);
        painter.drawRect(zeile);
        for (const qreal x : kanten)
            painter.drawLine(QPointF(links + x, zeile.top()), QPointF(links + x, zeile.bottom()));
    }
}

bool RichTextEdit::canInsertFromMimeData(const QMimeData* data) const {
    if (data == nullptr || !(textInteractionFlags() & Qt::TextEditable) ||
        !mirror_.Services().richEdit.picture)
        return false;
    if (data->hasImage()) return true;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile() && QImageReader::imageFormat(url.toLocalFile()).size() > 0) return true;
    return false;
}

void RichTextEdit::insertFromMimeData(const QMimeData* data) {
    if (!canInsertFromMimeData(data)) return;
    const std::optional<ui::SystemClipboard::Picture> bild = SystemClipboard::PictureOf(*data);
    if (!bild) return;
    // The caret stands where the picture was dropped: the model takes that place first.
    SelectionMoved();
    const auto& picture = mirror_.Services().richEdit.picture;
    mirror_.Input(window_, [&](ui::Window& x) { picture(x, bild->png, bild->width, bild->height); });
}

void RichTextEdit::contextMenuEvent(QContextMenuEvent* e) {
    e->accept();
    if (!ui::IsWindow(window_)) return;
    // The window's own context menu (its page builds it from the format at the selection), opened
    // where the user asked for it.
    NextMenuAt(e->globalPos());
    const ui::Point p{e->pos().x(), e->pos().y()};
    mirror_.Input(window_, [p](ui::Window& x) { x.SendRButtonDown(p); });
}

}  // namespace ui_qt
