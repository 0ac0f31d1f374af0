#pragma once
// RichTextEdit: a rich-edit window whose text lives in a document model,
// edited on screen. The model is drawn as a Qt text document whose positions
// are the model's (rich_text_document.h), so the caret and the selection shown
// are the model's own. Nothing is edited in the Qt document: a key goes to the
// window as the layer's key and character input (through the host's
// RichEditing::key), so the window's editing and its page's accelerators
// change the model; a click, a drag or a cursor key moves the model's
// selection. After each action the mirror syncs and the widget shows the model
// again. The right mouse button opens the window's own context menu (a Qt
// menu bound to the window's commands). Qt's own pasting and context menu are
// off: they would change the Qt document behind the model's back; the window's
// cut, copy and paste reach the desktop's clipboard through the layer's
// clipboard. A picture dropped on the text is handed to the window.

#include <QTextEdit>
#include <string>

namespace ui {
class Window;
}

namespace ui_qt {

class Mirror;

class RichTextEdit : public QTextEdit {
public:
    RichTextEdit(ui::Window& window, QWidget* parent, Mirror& mirror);
    void SyncFrom(ui::Window& window);

protected:
    // The text, then the grid of every table row over it (light lines at the cells' edges).
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    // Only a picture may be dropped (an image, or a picture file): it goes to the window at the place
    // dropped on. Qt's own pasting stays off (the window's paste reads the clipboard itself).
    bool canInsertFromMimeData(const QMimeData* data) const override;
    void insertFromMimeData(const QMimeData* data) override;

private:
    // Hands the Qt cursor's anchor and position to the model.
    void SelectionMoved();
    void Key(int key, Qt::KeyboardModifiers mods, char32_t character);

    ui::Window* window_;
    Mirror& mirror_;
    std::string shown_;  // the RTF of the model last drawn
    int zoom_ = 0;       // the zoom it was drawn at
};

}  // namespace ui_qt
