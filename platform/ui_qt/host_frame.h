#pragma once
// HostFrame: the top-level window of a host that shows the module's windows:
// the host's window (with the input dialog and the preview the host placed in
// it) above a row with OK and Cancel. OK and Cancel only decide; taking the
// data back and saving is the host's business, as with any host. Closing the
// window is Cancel. The host's windows take the room the frame gives them (the
// host's arrange service): a resize lays them out again, and the dialog's
// anchors move its controls. A divider between the dialog and the preview
// beside it shares the width between them.

#include <QPushButton>
#include <QScrollArea>
#include <QWidget>
#include <functional>
#include <limits>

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

    // Shows the frame over the room of its screen (the dialog's chapters need every pixel of a laptop's
    // screen), maximised where a window manager does that.
    void ShowOnScreen();
    // Shows the frame and returns once the user chose OK or Cancel.
    Result Exec();
    Result Decision() const { return result_; }
    // Asked, while the frame is still shown, when the user chooses Cancel or closes the window: false
    // keeps the frame open (changes the user does not want to lose). None: Cancel decides at once.
    void SetCancelQuestion(std::function<bool()> question) { cancelQuestion_ = std::move(question); }
    // Asked, while the frame is still shown, when the user chooses OK: what the host's windows have to
    // tell before they are taken back stands over them, and false keeps the frame open. None: OK
    // decides at once.
    void SetOkQuestion(std::function<bool()> question) { okQuestion_ = std::move(question); }
    Mirror& View() { return *mirror_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }
    // The bar between the input dialog and the preview (hidden while the dialog is alone).
    QWidget* DividerBar() const { return divider_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void Decide(Result r);
    void Arrange();
    // The screen pixels the widest cut page text lacks, or a row of tabs for one row (as far as tabRoom_);
    // lacks beyond `most` are left out.
    int Lack(int most = std::numeric_limits<int>::max()) const;
    void PlaceDivider();
    class Divider;

    Screen& screen_;
    ui::Window* host_;
    Mirror* mirror_;
    QScrollArea* area_;
    QWidget* canvas_;
    // The dialog's width (layer pixels) the user chose with the divider (0: none yet), and how far cut
    // texts widened it beyond that.
    int chosen_ = 0;
    int grown_ = 0;
    int tabRoom_ = 0;
    int unmended_ = 0;  // what the last layout still lacked
    QWidget* divider_ = nullptr;
    bool arranging_ = false;
    QPushButton* ok_;
    QPushButton* cancel_;
    Result result_ = Result::Open;
    std::function<bool()> cancelQuestion_;
    std::function<bool()> okQuestion_;
};

}  // namespace ui_qt
