#include "platform/ui_qt/screen.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <cstdlib>

#include "platform/ui/dialog.h"
#include "platform/ui/timer_service.h"
#include "platform/ui_qt/binding.h"

namespace ui_qt {

namespace {

constexpr int kTickMs = 50;
constexpr int kTicksPerSync = 4;

bool Set(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0';
}

// The Qt window of a modal dialog: closing it (its close button, Escape) is the
// dialog's Cancel, which the dialog may refuse.
class ModalWindow : public QDialog {
public:
    ModalWindow(ui::Dialog& dlg, Screen& screen)
        : QDialog(QApplication::activeWindow()), dlg_(&dlg), screen_(screen) {}
    void reject() override {
        if (ui::IsWindow(dlg_)) dlg_->ClickCancel();
        screen_.SyncAll();
    }

private:
    ui::Dialog* dlg_;
    Screen& screen_;
};

}  // namespace

bool Screen::DisplayAvailable(std::string& reason) {
    if (Set("QT_QPA_PLATFORM") || Set("DISPLAY") || Set("WAYLAND_DISPLAY")) return true;
    reason = "kein Bildschirm: weder DISPLAY noch WAYLAND_DISPLAY noch QT_QPA_PLATFORM ist gesetzt";
    return false;
}

Screen::Screen(HostServices services) : services_(std::move(services)), before_(ui::GetFrontEnd()) {
    ui::SetFrontEnd(this);
    clock_.start();
    tick_.setInterval(kTickMs);
    QObject::connect(&tick_, &QTimer::timeout, [this] {
        const int elapsed = static_cast<int>(clock_.restart());
        // Input syncs at once; the tick catches what timers and the program changed meanwhile.
        if (ui::TimerService::instance().Advance(elapsed) > 0 || ++ticks_ % kTicksPerSync == 0) SyncAll();
    });
    tick_.start();
}

Screen::~Screen() {
    tick_.stop();
    mirrors_.clear();
    ui::SetFrontEnd(before_);
}

Mirror& Screen::Show(ui::Window& root, QWidget* holder) {
    mirrors_.push_back(std::make_unique<Mirror>(root, holder, services_, [this] { SyncAll(); }));
    return *mirrors_.back();
}

void Screen::Forget(const Mirror& mirror) {
    std::erase_if(mirrors_, [&mirror](const std::unique_ptr<Mirror>& m) { return m.get() == &mirror; });
}

void Screen::AfterSync(const void* key, std::function<void()> f) {
    afterSync_.emplace_back(key, std::move(f));
}

void Screen::ForgetAfterSync(const void* key) {
    std::erase_if(afterSync_, [key](const auto& a) { return a.first == key; });
}

void Screen::SyncAll() {
    for (const std::unique_ptr<Mirror>& m : mirrors_) m->Sync();
    const auto after = afterSync_;
    for (const auto& [key, f] : after) f();
    for (const Modal& m : modals_)
        if (!ui::IsWindow(m.dialog) || m.dialog->IsEnded()) m.loop->quit();
}

ui::Dialog* Screen::ModalDialog(const QWidget* window) const {
    for (const Modal& m : modals_)
        if (m.window == window && ui::IsWindow(m.dialog)) return m.dialog;
    return nullptr;
}

void Screen::RunModal(ui::Dialog& dlg) {
    if (dlg.IsEnded()) return;
    ModalWindow window(dlg, *this);
    window.setWindowTitle(PlainText(dlg.GetWindowText()));
    window.setWindowModality(Qt::ApplicationModal);
    Mirror& mirror = Show(dlg, &window);
    const QRect r = mirror.Scale().ToScreen(dlg.GetRect());
    window.resize(r.width(), r.height());
    QEventLoop loop;
    modals_.push_back({&dlg, &loop, &window});
    window.show();
    // A handler may have ended the dialog while it was shown.
    SyncAll();
    if (ui::IsWindow(&dlg) && !dlg.IsEnded()) loop.exec();
    std::erase_if(modals_, [&loop](const Modal& m) { return m.loop == &loop; });
    window.hide();
    Forget(mirror);
}

ui::MsgAnswer Screen::ShowMessage(const std::string& text, const std::string& caption, ui::MsgButtons buttons,
                                  ui::MsgIcon icon, ui::MsgAnswer defaultAnswer) {
    using A = ui::MsgAnswer;
    static const std::pair<A, QMessageBox::StandardButton> kButtons[] = {
        {A::Ok, QMessageBox::Ok},        {A::Cancel, QMessageBox::Cancel}, {A::Yes, QMessageBox::Yes},
        {A::No, QMessageBox::No},        {A::Retry, QMessageBox::Retry},   {A::Abort, QMessageBox::Abort},
        {A::Ignore, QMessageBox::Ignore}};
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QString::fromStdString(caption.empty() ? "kelf" : caption));
    box.setText(QString::fromStdString(text));
    box.setIcon(icon == ui::MsgIcon::Information ? QMessageBox::Information
                : icon == ui::MsgIcon::Warning   ? QMessageBox::Warning
                : icon == ui::MsgIcon::Error     ? QMessageBox::Critical
                : icon == ui::MsgIcon::Question  ? QMessageBox::Question
                                                 : QMessageBox::NoIcon);
    for (const auto& [answer, button] : kButtons)
        if (ui::IsAnswerOf(buttons, answer)) {
            box.addButton(button);
            if (answer == defaultAnswer) box.setDefaultButton(button);
        }
    box.exec();
    const QAbstractButton* clicked = box.clickedButton();
    for (const auto& [answer, button] : kButtons)
        if (clicked != nullptr && clicked == box.button(button)) return answer;
    return defaultAnswer;
}

}  // namespace ui_qt
