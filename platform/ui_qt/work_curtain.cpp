/*
 * Covers windows with a paled still of themselves and a progress box, and puts them back on
 * destruction. The constructor records each widget it hides, and the destructor shows exactly
 * those recorded. In between, Report posts updates to each picture's thread. Widgets are held
 * through QPointer, so one deleted meanwhile reads as null and is skipped.
 */
#include "platform/ui_qt/work_curtain.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMetaObject>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QVBoxLayout>
#include <algorithm>

namespace ui_qt {

namespace {

// The window as it was, a little paler, over the whole window whatever its size.
class Picture : public QWidget {
public:
    Picture(QWidget* window, QPixmap picture) : QWidget(window), picture_(std::move(picture)) {
        // Qt does not clear the background for an opaque widget, so paintEvent has to fill the
        // whole rectangle itself.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setGeometry(window->rect());
        window->installEventFilter(this);
    }

protected:
    // Follows the window's size; returning false lets the window still handle the event itself.
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == parent() && e->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
        return false;
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // Shows wherever the window has grown beyond the picture, which is drawn unscaled from the
        // top left.
        p.fillRect(rect(), palette().window());
        p.drawPixmap(0, 0, picture_);
        p.fillRect(rect(), QColor(255, 255, 255, 110));
    }

private:
    QPixmap picture_;
};

}  // namespace

WorkCurtain::WorkCurtain(const QString& title, const std::vector<QWidget*>& covered,
                         const std::vector<QWidget*>& hidden) {
    // A window already hidden is not recorded, or the destructor would bring it up.
    for (QWidget* w : hidden)
        if (w != nullptr && w->isVisible()) {
            hidden_.emplace_back(w);
            w->hide();
        }
    for (QWidget* w : covered) {
        if (w == nullptr) continue;
        Cover c;
        c.window = w;
        // The picture is taken before anything is hidden: it is what the user just saw.
        auto* picture = new Picture(w, w->grab());
        c.picture = picture;
        // Direct children are enough, since hiding one hides what is inside it. Separate windows
        // parented here are passed over, and so is the picture.
        for (QObject* o : w->children())
            if (auto* child = qobject_cast<QWidget*>(o);
                child != nullptr && child != picture && !child->isWindow() && child->isVisible()) {
                c.shown.emplace_back(child);
                child->hide();
            }
        auto* box = new QFrame(picture);
        box->setObjectName(QStringLiteral("arbeitKasten"));
        box->setFrameShape(QFrame::StyledPanel);
        box->setAutoFillBackground(true);
        auto* layout = new QVBoxLayout(box);
        auto* heading = new QLabel(title, box);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        c.status = new QLabel(QStringLiteral("Bitte warten …"), box);
        c.status->setObjectName(QStringLiteral("arbeitStand"));
        c.bar = new QProgressBar(box);
        // An empty range makes the bar run without a value until a percentage arrives.
        c.bar->setRange(0, 0);
        c.bar->setMinimumWidth(320);
        layout->addWidget(heading);
        layout->addWidget(c.status);
        layout->addWidget(c.bar);
        box->adjustSize();
        // In the middle of the window, where the eye is.
        const QSize room = w->size(), size = box->sizeHint();
        // An 800 pixel wide window and a 360 wide box give x = 220; in a 300 wide window the -30
        // becomes 0, so the box's left edge stays in view.
        box->move(std::max(0, (room.width() - size.width()) / 2),
                  std::max(0, (room.height() - size.height()) / 2));
        picture->show();
        picture->raise();
        covers_.push_back(std::move(c));
    }
}

WorkCurtain::~WorkCurtain() {
    for (Cover& c : covers_) {
        for (const QPointer<QWidget>& child : c.shown)
            if (child) child->show();
        if (c.picture) {
            if (c.window) c.window->removeEventFilter(c.picture);
            c.picture->hide();
            c.picture->deleteLater();
        }
    }
    for (const QPointer<QWidget>& w : hidden_)
        if (w) w->show();
}

// The posted call holds copies of the pointers and the text, nothing of the curtain, and Qt drops
// it if the picture is deleted first. A percentage of 130 shows as 100; an empty status keeps the
// previous text.
void WorkCurtain::Report(int percent, const std::string& status) {
    const QString text = QString::fromStdString(status);
    for (const Cover& c : covers_)
        QMetaObject::invokeMethod(
            c.picture,
            [bar = c.bar, label = c.status, percent, text] {
                if (bar) {
                    if (percent < 0)
                        bar->setRange(0, 0);
                    else {
                        bar->setRange(0, 100);
                        bar->setValue(std::clamp(percent, 0, 100));
                    }
                }
                if (label && !text.isEmpty()) label->setText(text);
            },
            Qt::QueuedConnection);
}

QWidget* WorkCurtain::Box() const {
    for (const Cover& c : covers_)
        if (c.picture) return c.picture->findChild<QWidget*>(QStringLiteral("arbeitKasten"));
    return nullptr;
}

}  // namespace ui_qt
