#pragma once
// Screen: the Qt front end of the headless layer (platform/ui/front_end.h).
// While it lives it is installed: modal dialogs without a test script open as
// Qt dialogs and run until the dialog ends, the layer's file and colour dialogs
// are Qt's file and colour dialogs, message boxes are Qt message boxes,
// modeless dialogs get a window of their own beside their owner's, and the layer's timers fire by the
// clock (a 50 ms tick lets the timer
// service advance). Every shown window tree is a Mirror; after each user
// action, each timer and every fifth of a second all mirrors are synced, and a
// modal dialog whose window ended returns.
//
// A QApplication must exist before a Screen is made. One Screen at a time.

#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QTranslator>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/front_end.h"
#include "platform/ui_qt/host_services.h"
#include "platform/ui_qt/mirror.h"
#include "platform/ui_qt/plan_window_place.h"
#include "platform/ui_qt/system_clipboard.h"
#include "platform/ui_qt/work_curtain.h"

class QDialog;
class QThread;

namespace ui_qt {

class Screen : public ui::FrontEnd {
public:
    // True when a display is to be had: QT_QPA_PLATFORM, DISPLAY or
    // WAYLAND_DISPLAY is set; otherwise false with the reason.
    static bool DisplayAvailable(std::string& reason);

    explicit Screen(HostServices services);
    ~Screen() override;
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // Shows the window tree inside `holder` until Forget or the end of the screen.
    Mirror& Show(ui::Window& root, QWidget* holder);
    void Forget(const Mirror& mirror);
    // Syncs every mirror and lets a modal dialog that ended return.
    void SyncAll();
    const HostServices& Services() const { return services_; }
    // Runs after every sync (the window of a host lays itself out again when a page lacks room);
    // the owner removes it with the same key.
    void AfterSync(const void* key, std::function<void()> f);
    void ForgetAfterSync(const void* key);

    // The layer's dialog a modal Qt window shows; null for other windows (message boxes).
    ui::Dialog* ModalDialog(const QWidget* window) const;
    // The window a modeless dialog is shown in while it is visible; null otherwise.
    QWidget* ModelessWindow(const ui::Dialog& dialog) const;

    void RunModal(ui::Dialog& dlg) override;
    ui::MsgAnswer ShowMessage(const std::string& text, const std::string& caption, ui::MsgButtons buttons,
                              ui::MsgIcon icon, ui::MsgAnswer defaultAnswer) override;
    int TrackPopupMenu(const ui::PopupMenu& menu, ui::Point screen) override;
    // The work runs on a thread of its own while the windows show a picture of themselves with its
    // progress (WorkCurtain) and go on answering the window system; the layer is left to the work until
    // it is done (no sync, no timer, no input). What the work asks of the screen (a message box, a modal
    // dialog, a menu) is shown by the screen's thread while the work waits. Work started during work
    // runs in place.
    void RunBeside(const std::string& title, const std::function<void()>& work) override;
    // True while work runs beside the screen.
    bool Busy() const { return busy_; }
    // The box that shows the running work's progress; null when no work runs.
    QWidget* WorkBox() const;

private:
    // F1 asks the window that has the focus for its help, which goes up to the first window that offers
    // one (a chapter's page up to the input dialog), as the system's help key does; where none does, the
    // window it was opened over is asked.
    bool Help(const QWidget* start);
    // The window a parentless window was opened over; null for the main window.
    const QWidget* Opener(const QWidget* window) const;
    class HelpKey;
    std::unique_ptr<HelpKey> helpKey_;

    // The platform's file and colour dialogs, shown as Qt's own dialogs.
    void RunSystemDialog(ui::Dialog& dlg, QDialog& window);
    // After a modal dialog: the keyboard focus to the layer's focus window, else to `before`.
    void GiveFocusBack(QWidget* before);
    // Owns that hand-back while it waits for the event loop: it ends with the screen.
    QObject focusBack_;

    // `f` on the screen's thread: at once there, else while the calling thread waits (the layer is the
    // screen's meanwhile).
    void OnScreenThread(const std::function<void()>& f);

    // The shown drawing (a graph view) of the window that owns `dialog`, if it has one.
    QWidget* DrawingOf(const ui::Dialog& dialog) const;
    // Whether a window at `at` (screen pixels) would cover a control of `window` other than the drawing
    // and what holds it.
    static bool CoversControls(const QWidget& window, const QWidget& drawing, const QRect& at);
    // The height of the drawing's status line at its lower edge, and whether a window at `at` (screen
    // pixels) would cover it.
    static int StatusLineHeight(const QWidget& drawing);
    static bool CoversStatusLine(const QWidget& drawing, const QRect& at);
    // The room a window opened over `drawing` (a control of `window`) has on `screen`: where the drawing
    // and its plan lie, the point being drawn, and what it must not cover (the window's controls, the
    // drawing's status line).
    static PlanRoom PlanRoomOf(const QWidget& window, const QWidget& drawing, const QRect& screen);
    struct Modeless;
    // A window shown over its drawing moves off the point being drawn (a corner typed that lies under
    // it) to the place it would open at now.
    void KeepOffDrawnPoint(const Modeless& m) const;

    // Shows the modeless dialogs the shown windows own that are visible and not shown yet, and drops the
    // windows of those that were hidden or destroyed.
    void SyncModeless();

    struct Modal {
        ui::Dialog* dialog;
        QEventLoop* loop;
        const QWidget* window;
    };
    struct Modeless {
        ui::Dialog* dialog;
        QPointer<QWidget> window;
        Mirror* mirror;
        QPointer<QWidget> before;  // where the keys went before the window took them (null: it did not)
    };
    HostServices services_;
    std::vector<std::unique_ptr<Mirror>> mirrors_;
    std::vector<Modal> modals_;
    std::vector<Modeless> modeless_;
    bool syncing_ = false;
    bool busy_ = false;
    class Relay;
    std::unique_ptr<WorkCurtain> curtain_;
    std::vector<std::pair<const void*, std::function<void()>>> afterSync_;
    // $KELF_SCREEN_MAP: the file the map of the screen goes to (screen_map.h); empty: none.
    std::string mapPath_;
    QTimer tick_;
    QElapsedTimer clock_;
    int ticks_ = 0;
    ui::FrontEnd* before_;
    QThread* thread_;  // the screen's own
    QTranslator translator_;
    SystemClipboard clipboard_;
    ui::SystemClipboard* clipboardBefore_;
};

}  // namespace ui_qt
