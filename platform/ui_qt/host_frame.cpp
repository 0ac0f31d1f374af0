#include "platform/ui_qt/host_frame.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include "platform/ui/window.h"
#include "platform/ui_qt/binding.h"
#include "platform/ui_qt/screen.h"

namespace ui_qt {

HostFrame::HostFrame(Screen& screen, ui::Window& hostWindow, const QString& title) : screen_(screen) {
    setWindowTitle(title);
    SetLayerFont(*this);
    auto* layout = new QVBoxLayout(this);
    auto* area = new QScrollArea(this);
    auto* canvas = new QWidget;
    const ui::Rect r = hostWindow.GetRect();
    canvas->setFixedSize(r.Width(), r.Height());
    area->setWidget(canvas);
    layout->addWidget(area, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    cancel_ = new QPushButton(QStringLiteral("Abbrechen"), this);
    ok_->setAutoDefault(false);
    cancel_->setAutoDefault(false);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    layout->addLayout(buttons);
    QObject::connect(ok_, &QPushButton::clicked, this, [this] { Decide(Result::Ok); });
    QObject::connect(cancel_, &QPushButton::clicked, this, [this] { Decide(Result::Cancel); });
    mirror_ = &screen_.Show(hostWindow, canvas);
    resize(r.Width() + 40, r.Height() + 80);
}

HostFrame::~HostFrame() {
    screen_.Forget(*mirror_);
}

void HostFrame::Decide(Result r) {
    if (result_ == Result::Open) result_ = r;
}

HostFrame::Result HostFrame::Exec() {
    show();
    QEventLoop loop;
    QObject::connect(ok_, &QPushButton::clicked, &loop, &QEventLoop::quit);
    QObject::connect(cancel_, &QPushButton::clicked, &loop, &QEventLoop::quit);
    if (result_ == Result::Open) loop.exec();
    hide();
    return result_;
}

void HostFrame::closeEvent(QCloseEvent* e) {
    Decide(Result::Cancel);
    cancel_->click();
    e->accept();
}

}  // namespace ui_qt
