#pragma once
// ToolRow: the tool buttons a window keeps as data (HostServices::toolButtons)
// shown as flat buttons at the rectangles the host gives, with their pictures
// drawn as icons (or their labels), checked and enabled as the window keeps
// them; a click presses the button through the host, so the window's own
// command runs.

#include <QPointer>
#include <QToolButton>
#include <map>

namespace ui {
class Window;
}

namespace ui_qt {

class Mirror;

class ToolRow {
public:
    ToolRow(ui::Window& window, Mirror& mirror) : window_(&window), mirror_(mirror) {}
    // Makes, places and sets the buttons inside `holder`.
    void Sync(ui::Window& window, QWidget* holder);

private:
    ui::Window* window_;
    Mirror& mirror_;
    std::map<int, QPointer<QToolButton>> buttons_;
};

}  // namespace ui_qt
