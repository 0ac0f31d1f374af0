#include "platform/ui_qt/host_frame.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QScrollArea>
#include <QTabBar>
#include <QVBoxLayout>

#include "platform/ui/window.h"
#include "platform/ui_qt/binding.h"
#include "platform/ui_qt/screen.h"
#include "platform/ui_qt/text_fit.h"

namespace ui_qt {

HostFrame::HostFrame(Screen& screen, ui::Window& hostWindow, const QString& title)
    : screen_(screen), host_(&hostWindow) {
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    area_ = new QScrollArea(this);
    area_->setFrameShape(QFrame::NoFrame);
    canvas_ = new QWidget;
    area_->setWidget(canvas_);
    layout->addWidget(area_, 1);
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
    mirror_ = &screen_.Show(hostWindow, canvas_);
    screen_.AfterSync(this, [this] {
        if (!arranging_ && Lack() > 0) Arrange();
    });
    const QSize natural = mirror_->Scale().ToScreen(hostWindow.GetRect()).size();
    canvas_->resize(natural);
    // As large as the host's layout, but never larger than the screen it opens on.
    QSize size = natural + QSize(40, 80);
    if (const QScreen* s = QGuiApplication::primaryScreen())
        size = size.boundedTo(s->availableGeometry().size());
    resize(size);
}

HostFrame::~HostFrame() {
    screen_.ForgetAfterSync(this);
    screen_.Forget(*mirror_);
}

void HostFrame::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Arrange();
}

void HostFrame::Arrange() {
    const HostServices& services = screen_.Services();
    if (!ui::IsWindow(host_) || !services.arrange) return;
    const DialogScale& scale = mirror_->Scale();
    const QSize room = area_->size();
    // The preview keeps at least a third of the room.
    const int designed = services.designedWidth ? services.designedWidth(*host_) : 0;
    const int most = std::max(0, scale.LayerX(room.width()) * 2 / 3 - designed);
    arranging_ = true;
    // A chapter row or a page's text wider than its dialog widens the dialog (never narrows it again, so
    // that nothing swings to and fro); the first layout tells how much.
    for (int pass = 0; pass < 3; ++pass) {
        services.arrange(*host_, scale.LayerX(room.width()), scale.LayerY(room.height()), extra_);
        canvas_->resize(scale.ToScreen(host_->GetRect()).size());
        screen_.SyncAll();
        const int lack = Lack();
        if (lack <= 0 || extra_ >= most) break;
        extra_ = std::min(most, extra_ + scale.LayerX(lack) + 1);
    }
    arranging_ = false;
}

int HostFrame::Lack() const {
    int lack = 0;
    for (const QTabBar* bar : canvas_->findChildren<QTabBar*>())
        if (bar->isVisibleTo(canvas_)) lack = std::max(lack, TabRowNeed(*bar) + 4 - bar->width());
    for (const QWidget* page : canvas_->findChildren<QWidget*>(QStringLiteral("seite")))
        if (page->isVisibleTo(canvas_)) {
            lack = std::max(lack, page->property(kMissingWidth).toInt());
            // A page wider than its viewport hides its right part behind a scroll bar.
            if (const QWidget* viewport = page->parentWidget())
                lack = std::max(lack, page->width() - viewport->width());
        }
    return lack;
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
