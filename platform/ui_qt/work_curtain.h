#pragma once
// WorkCurtain: what the screen shows while long work runs beside it. Each
// window of the program is covered by a still picture of itself, with a box
// in its middle that names the work and shows its progress; the windows'
// own widgets are hidden meanwhile, so that neither a paint nor a click
// reaches the layer the work is changing. Windows that stand beside the main
// window (modeless dialogs) are hidden. Everything comes back as it was when
// the curtain goes.
//
// Progress arrives from the work's thread: Report may be called from any
// thread and is shown by the screen's thread.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

class QLabel;
class QProgressBar;

namespace ui_qt {

class WorkCurtain {
public:
    // `covered`: windows to show the picture over; `hidden`: windows to hide.
    WorkCurtain(const QString& title, const std::vector<QWidget*>& covered,
                const std::vector<QWidget*>& hidden);
    ~WorkCurtain();
    WorkCurtain(const WorkCurtain&) = delete;
    WorkCurtain& operator=(const WorkCurtain&) = delete;

    // Percent 0..100 (negative: unknown, the bar runs) and the step's text.
    void Report(int percent, const std::string& status);
    // The box of the first covered window (tests look at it); null when none.
    QWidget* Box() const;

private:
    struct Cover {
        QPointer<QWidget> window;
        QPointer<QWidget> picture;
        QPointer<QLabel> status;
        QPointer<QProgressBar> bar;
        std::vector<QPointer<QWidget>> shown;  // the window's children that were visible
    };
    std::vector<Cover> covers_;
    std::vector<QPointer<QWidget>> hidden_;
};

}  // namespace ui_qt
