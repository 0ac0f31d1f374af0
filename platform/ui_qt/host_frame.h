#pragma once
// HostFrame: the top-level window of a host that shows the module's windows:
// the host's window (with the input dialog and the preview the host placed in
// it) above a row with OK and Cancel. OK and Cancel only decide; taking the
// data back and saving is the host's business, as with any host. Closing the
// window is Cancel. The host's windows take the room the frame gives them (the
// host's arrange service): a resize lays them out again, and the dialog's
// anchors move its controls.

#include <QPushButton>
#include <QScrollArea>
#include <QWidget>

namespace ui {
class Window;
}

namespace ui_qt {

class Mirror;
class Screen;

class HostFrame : public QWidget {
public:
    enum class Result { Open, Ok, Cancel };

    HostFrame(Screen& screen, ui::Window& hostWindow, const QString& title);
    ~HostFrame() override;

    // Shows the frame and returns once the user chose OK or Cancel.
    Result Exec();
    Result Decision() const { return result_; }
    Mirror& View() { return *mirror_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void Decide(Result r);
    void Arrange();
    // The screen pixels the widest cut tab row or page text lacks.
    int Lack() const;

    Screen& screen_;
    ui::Window* host_;
    Mirror* mirror_;
    QScrollArea* area_;
    QWidget* canvas_;
    int extra_ = 0;
    bool arranging_ = false;
    QPushButton* ok_;
    QPushButton* cancel_;
    Result result_ = Result::Open;
};

}  // namespace ui_qt
