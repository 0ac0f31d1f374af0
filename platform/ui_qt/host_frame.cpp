#include "platform/ui_qt/host_frame.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <vector>

#include "platform/ui/window.h"
#include "platform/ui_qt/binding.h"
#include "platform/ui_qt/grid_table.h"
#include "platform/ui_qt/screen.h"
#include "platform/ui_qt/tab_rows.h"
#include "platform/ui_qt/text_fit.h"

namespace ui_qt {

namespace {

// The host's windows side by side (the input dialog, the preview), left to right.
std::vector<const ui::Window*> Neighbours(const ui::Window& host) {
    std::vector<const ui::Window*> out;
    for (const ui::Window* c : host.Children())
        if (ui::IsWindow(c) && (c->GetStyle() & ui::WS_POPUP) == 0 && (c->GetStyle() & ui::WS_VISIBLE) != 0)
            out.push_back(c);
    std::sort(out.begin(), out.end(),
              [](const ui::Window* a, const ui::Window* b) { return a->GetRect().left < b->GetRect().left; });
    return out;
}

// A page counts for the room the dialog needs while nothing but pages hides it (a chapter not shown now,
// which the mirror lays out all the same); with `shownOnly` only while it is shown.
bool Counts(const QWidget* w, const QWidget* canvas, bool shownOnly) {
    if (shownOnly) return w->isVisibleTo(canvas);
    for (; w != nullptr && w != canvas; w = w->parentWidget()) {
        if (!w->isHidden()) continue;
        const auto* area = qobject_cast<const QScrollArea*>(w);
        if (area == nullptr || area->widget() == nullptr ||
            area->widget()->objectName() != QLatin1String("seite"))
            return false;
    }
    return true;
}

}  // namespace

// The bar between the input dialog and the window beside it: dragged, it gives either more room.
class HostFrame::Divider : public QWidget {
public:
    Divider(QWidget* parent, std::function<void(int)> moved) : QWidget(parent), moved_(std::move(moved)) {
        setCursor(Qt::SplitHCursor);
        setToolTip(QStringLiteral("Ziehen verteilt die Breite zwischen Eingabe und Vorschau"));
    }

protected:
    void mouseMoveEvent(QMouseEvent* e) override {
        if ((e->buttons() & Qt::LeftButton) != 0) moved_(mapToParent(e->position().toPoint()).x());
    }

private:
    std::function<void(int)> moved_;
};

HostFrame::HostFrame(Screen& screen, ui::Window& hostWindow, const QString& title)
    : screen_(screen), host_(&hostWindow) {
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    area_ = new QScrollArea(this);
    area_->setFrameShape(QFrame::NoFrame);
    // As a page's: a click beside the controls leaves the keys where they are.
    area_->setFocusPolicy(Qt::NoFocus);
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
    QObject::connect(ok_, &QPushButton::clicked, this, [this] {
        if (result_ == Result::Open && (!okQuestion_ || okQuestion_())) Decide(Result::Ok);
    });
    QObject::connect(cancel_, &QPushButton::clicked, this, [this] {
        if (result_ == Result::Open && (!cancelQuestion_ || cancelQuestion_())) Decide(Result::Cancel);
    });
    mirror_ = &screen_.Show(hostWindow, canvas_);
    divider_ = new Divider(canvas_, [this](int x) {
        chosen_ = std::max(1, mirror_->Scale().LayerX(x));
        grown_ = 0;
        Arrange();
    });
    // A lack the last layout could not mend (a text wider than the most the dialog may get) is not tried
    // again at every sync.
    screen_.AfterSync(this, [this] {
        if (const int lack = Lack(); !arranging_ && lack > 0 && lack != unmended_) Arrange();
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
    // The work running beside the window owns the layer; the next sync lays the window out.
    if (screen_.Busy()) return;
    if (!ui::IsWindow(host_) || !services.arrange) return;
    const DialogScale& scale = mirror_->Scale();
    const QSize room = area_->size();
    const int width = scale.LayerX(room.width());
    const int designed = services.designedWidth ? services.designedWidth(*host_) : 0;
    // Beside a preview the dialog starts at three fifths of the room (the preview is read beside the
    // chapter, not guessed at), or where the user put the divider. Cut texts widen it as far as leaves
    // the preview a third of the window: beyond that the pages lay their controls out narrower.
    const bool shared = Neighbours(*host_).size() > 1;
    const int third = scale.LayerX(this->width() + 2) / 3 + 1;
    const int most =
        shared ? std::max(designed / 2, width - third) : designed + std::max(0, width * 2 / 3 - designed);
    int base = designed;
    if (shared) base = chosen_ > 0 ? chosen_ : std::min(designed, width * 3 / 5);
    base = std::clamp(base, std::min(designed / 2, most), most);
    arranging_ = true;
    // A chapter row or a page's text wider than its dialog widens the dialog (never narrows it again, so
    // that nothing swings to and fro); the first layout tells how much.
    // A row of tabs that would need more rows may widen it while the preview keeps two fifths; where the
    // user set the width with the divider, the tabs break into rows instead (else a drag towards the
    // dialog would be undone at once).
    const int rowsMost = chosen_ > 0 && shared ? base : std::max(base, shared ? width * 3 / 5 : most);
    for (int pass = 0; pass < 3; ++pass) {
        const int dialog = std::min(most, base + grown_);
        tabRoom_ = scale.ScreenX(std::max(0, rowsMost - dialog));
        services.arrange(*host_, width, scale.LayerY(room.height()), dialog - designed);
        canvas_->resize(scale.ToScreen(host_->GetRect()).size());
        screen_.SyncAll();
        // What the widest the dialog may get would not mend either, it does not try: that page scrolls
        // (and another page's lesser lack is still mended).
        const int lack = Lack(scale.ScreenX(most - dialog));
        if (lack <= 0) break;
        grown_ = std::min(most - base, grown_ + scale.LayerX(lack) + 1);
    }
    unmended_ = Lack();
    PlaceDivider();
    arranging_ = false;
}

void HostFrame::PlaceDivider() {
    const std::vector<const ui::Window*> side = Neighbours(*host_);
    if (side.size() < 2 || divider_ == nullptr) {
        divider_->hide();
        return;
    }
    const int x = mirror_->Scale().ScreenX(side[1]->GetRect().left);
    divider_->setGeometry(x - 3, 0, 6, canvas_->height());
    divider_->show();
    divider_->raise();
}

int HostFrame::Lack(int most) const {
    // Every chapter counts, so that the window keeps its layout from chapter to chapter; once the user
    // chose the width with the divider, only the chapter shown widens it beyond that.
    const bool shownOnly = chosen_ > 0;
    int lack = 0;
    const auto take = [&lack, most](int l) {
        if (l <= most) lack = std::max(lack, l);
    };
    for (const QWidget* w : canvas_->findChildren<QWidget*>())
        if (const QVariant need = w->property(kOneRowNeed); need.isValid() && Counts(w, canvas_, shownOnly))
            take(std::min(tabRoom_, need.toInt() - w->width()));
    // A grid whose columns' texts need more than it shows scrolls sideways.
    for (const QWidget* w : canvas_->findChildren<QTableWidget*>()) {
        const auto* t = dynamic_cast<const GridTable*>(w);
        if (t == nullptr || !Counts(t, canvas_, shownOnly)) continue;
        const int lack = t->MissingWidth();
        if (lack <= 0) continue;
        // The page shares its width among its grids: the dialog widens by as much more as the page is
        // wider than the grid.
        const QWidget* page = t->parentWidget();
        while (page != nullptr && page->objectName() != QLatin1String("seite")) page = page->parentWidget();
        // (the scroll area's own width: a hidden page's viewport has not been laid out yet)
        const QWidget* room = page != nullptr && page->parentWidget() != nullptr
                                  ? page->parentWidget()->parentWidget()
                                  : nullptr;
        take(room != nullptr && t->width() > 0 && room->width() > t->width()
                 ? (lack * room->width() + t->width() - 1) / t->width()
                 : lack);
    }
    // A page wider than its room hides its right part behind a scroll bar.
    for (const QWidget* page : canvas_->findChildren<QWidget*>(QStringLiteral("seite")))
        if (Counts(page, canvas_, shownOnly)) {
            take(page->property(kMissingWidth).toInt());
            take(page->property(kPageOverhang).toInt());
        }
    return lack;
}

void HostFrame::Decide(Result r) {
    if (result_ == Result::Open) result_ = r;
}

void HostFrame::ShowOnScreen() {
    if (const QScreen* s = screen() != nullptr ? screen() : QGuiApplication::primaryScreen())
        setGeometry(s->availableGeometry());
    showMaximized();
}

HostFrame::Result HostFrame::Exec() {
    ShowOnScreen();
    QEventLoop loop;
    QObject::connect(ok_, &QPushButton::clicked, &loop, &QEventLoop::quit);
    QObject::connect(cancel_, &QPushButton::clicked, &loop, &QEventLoop::quit);
    // A Cancel the user took back leaves the frame open.
    while (result_ == Result::Open) loop.exec();
    hide();
    return result_;
}

void HostFrame::closeEvent(QCloseEvent* e) {
    // Work running beside the window ends first: the position is its until then.
    if (screen_.Busy()) return e->ignore();
    cancel_->click();
    if (result_ == Result::Open) return e->ignore();
    e->accept();
}

}  // namespace ui_qt
