#include "platform/ui_qt/screen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QMoveEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QThread>
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <thread>

#include "platform/ui/common_dialogs.h"
#include "platform/ui/compact_form.h"
#include "platform/ui/dialog.h"
#include "platform/ui/progress_front.h"
#include "platform/ui/timer_service.h"
#include "platform/ui_qt/binding.h"
#include "platform/ui_qt/graph_widget.h"
#include "platform/ui_qt/popup_menu.h"
#include "platform/ui_qt/screen_map.h"
#include "platform/ui_qt/text_fit.h"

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

// "Text (*.a)|*.a;*.b|…||" as Qt's name filters "Text (*.a *.b)": the patterns are the ones the module
// gives, the text without a pattern it may carry itself.
QStringList NameFilters(const std::string& filter) {
    const QStringList teile = QString::fromStdString(filter).split(u'|');
    QStringList out;
    for (qsizetype i = 0; i + 1 < teile.size(); i += 2) {
        QString text = teile[i].trimmed();
        const QString muster = teile[i + 1].trimmed().replace(u';', u' ');
        if (text.isEmpty() || muster.isEmpty()) continue;
        if (const qsizetype klammer = text.lastIndexOf(u'('); klammer > 0 && text.endsWith(u')'))
            text = text.left(klammer).trimmed();
        out.push_back(QStringLiteral("%1 (%2)").arg(text, muster));
    }
    return out;
}

// The layer's file dialog as Qt's own file dialog (not the desktop's): one widget tree, so that it is
// judged and grabbed like every other window. The name given may be a folder ("…/") or a file.
std::unique_ptr<QDialog> DateiFenster(const ui::FileDialog& dlg) {
    auto fenster = std::make_unique<QFileDialog>(QApplication::activeWindow());
    fenster->setOption(QFileDialog::DontUseNativeDialog);
    fenster->setAcceptMode(dlg.IsOpenDialog() ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    fenster->setFileMode(dlg.IsOpenDialog() ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (const QStringList filter = NameFilters(dlg.GetFilter()); !filter.isEmpty())
        fenster->setNameFilters(filter);
    QString endung = QString::fromStdString(dlg.GetDefaultExt());
    while (endung.startsWith(u'*') || endung.startsWith(u'.')) endung.remove(0, 1);
    if (!endung.isEmpty() && !endung.contains(u'*')) fenster->setDefaultSuffix(endung);
    const QString name = QString::fromStdString(dlg.GetPathName());
    const QString ordner = QString::fromStdString(dlg.GetInitialFolder());
    if (name.endsWith(u'/') || name.endsWith(u'\\')) {
        fenster->setDirectory(name);
    } else {
        fenster->setDirectory(ordner.isEmpty() ? QDir::currentPath() : ordner);
        if (!name.isEmpty()) fenster->selectFile(name);
    }
    fenster->setWindowTitle(dlg.IsOpenDialog() ? QStringLiteral("Öffnen")
                                               : QStringLiteral("Speichern unter"));
    // The names only: the detail columns of a dialog this size cut sizes, types and dates.
    fenster->setViewMode(QFileDialog::List);
    return fenster;
}

std::unique_ptr<QDialog> FarbFenster(const ui::ColorDialog& dlg) {
    const ui::Colour c = dlg.GetInitialColor();
    auto fenster = std::make_unique<QColorDialog>(
        QColor(ui::GetRValue(c), ui::GetGValue(c), ui::GetBValue(c)), QApplication::activeWindow());
    fenster->setOption(QColorDialog::DontUseNativeDialog);
    return fenster;
}

// What the user chose in Qt's dialog, given to the layer's dialog as its scripts give it.
void Uebernimm(ui::Dialog& dlg, QDialog& fenster) {
    if (fenster.result() != QDialog::Accepted) return dlg.EndDialog(ui::IDCANCEL);
    if (auto* datei = dynamic_cast<ui::FileDialog*>(&dlg)) {
        const QStringList gewaehlt = static_cast<QFileDialog&>(fenster).selectedFiles();
        if (gewaehlt.isEmpty()) return dlg.EndDialog(ui::IDCANCEL);
        datei->SetPathName(gewaehlt.front().toStdString());
    } else if (auto* farbe = dynamic_cast<ui::ColorDialog*>(&dlg)) {
        const QColor c = static_cast<QColorDialog&>(fenster).selectedColor();
        farbe->SetColor(ui::RGB(c.red(), c.green(), c.blue()));
    }
    dlg.EndDialog(ui::IDOK);
}

// The window of a modeless dialog: it stays beside its owner's window and leaves it usable. Its close box is
// the dialog's Cancel, which decides whether the dialog goes (it may only hide, or stay).
class ModelessFrame : public QWidget {
public:
    ModelessFrame(ui::Dialog& dlg, QWidget* owner, Screen& screen)
        : QWidget(owner, Qt::Tool), dlg_(&dlg), screen_(screen) {}

    // Where the user put the window is where the dialog lies (it may keep the place for next time).
    void Follow(const DialogScale& scale) { scale_ = scale, follow_ = true; }

protected:
    void closeEvent(QCloseEvent* e) override {
        e->ignore();
        if (ui::IsWindow(dlg_)) dlg_->ClickCancel();
        screen_.SyncAll();
    }
    // Escape that no control took is the dialog's Cancel, as in a modal dialog: the dialog decides
    // whether it closes (the coordinate window stays).
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() != Qt::Key_Escape || e->modifiers() != Qt::NoModifier) return QWidget::keyPressEvent(e);
        e->accept();
        if (ui::IsWindow(dlg_)) dlg_->ClickCancel();
        screen_.SyncAll();
    }
    void moveEvent(QMoveEvent*) override {
        if (!follow_ || !ui::IsWindow(dlg_)) return;
        const ui::Rect r = dlg_->GetWindowRect();
        const int x = scale_.LayerX(pos().x()), y = scale_.LayerY(pos().y());
        if (x != r.left || y != r.top) dlg_->MoveWindow({x, y, x + r.Width(), y + r.Height()});
    }

private:
    ui::Dialog* dlg_;
    Screen& screen_;
    DialogScale scale_;
    bool follow_ = false;
};

// `p` moved as little as needed for a window of `size` there to lie on `screen` (the top left corner
// when it is larger; unchanged for an unknown screen).
QPoint AufSchirm(QPoint p, QSize size, const QRect& screen) {
    if (screen.isEmpty()) return p;
    return QPoint(
        std::clamp(p.x(), screen.left(), std::max(screen.left(), screen.right() + 1 - size.width())),
        std::clamp(p.y(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - size.height())));
}

// The visible modeless dialogs owned within the window tree below `w`.
void ModelessBelow(ui::Window& w, std::vector<ui::Dialog*>& found) {
    for (ui::Window* c : w.Children()) {
        if (!ui::IsWindow(c)) continue;
        if ((c->GetStyle() & ui::WS_POPUP) != 0) {
            auto* d = dynamic_cast<ui::Dialog*>(c);
            if (d == nullptr || d->IsModal() || d->IsEnded() || (c->GetStyle() & ui::WS_VISIBLE) == 0)
                continue;
            found.push_back(d);
        }
        ModelessBelow(*c, found);
    }
}

}  // namespace

class Screen::HelpKey : public QObject {
public:
    explicit HelpKey(Screen& screen) : screen_(screen) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        // Qt hands a key to the focus widget and then up to its parents: taken once, where it starts (the
        // focus widget, or without one the widget the key was sent to).
        if (e->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
        const auto* key = static_cast<QKeyEvent*>(e);
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier || key->isAutoRepeat())
            return false;
        const QWidget* focus = QApplication::focusWidget();
        if (focus != nullptr && watched != focus) return false;
        return screen_.Help(static_cast<const QWidget*>(watched));
    }

private:
    Screen& screen_;
};

bool Screen::Help(const QWidget* start) {
    if (busy_) return true;
    // Whether a window up the layer's chain from `w` answered.
    const auto answered = [](ui::Window& w) {
        const long before = ui::Window::HelpAnswers();
        w.SendHelp();
        return ui::Window::HelpAnswers() != before;
    };
    bool shown = false, done = false;
    const QWidget* at = start;
    for (int owners = 0; at != nullptr && !done && owners < 8; ++owners) {
        for (const std::unique_ptr<Mirror>& m : mirrors_)
            if (ui::Window* w = m->WindowAt(at)) {
                shown = true;
                m->Input(w, [&done, &answered](ui::Window& window) { done = answered(window); });
                break;
            }
        if (done) break;
        // Nobody up the dialog's own chain answers (a dialog a chapter opened without an owner, a window
        // beside the dialog): the window it was opened over answers, from where the user worked in it,
        // else from the first of its windows that can.
        const QWidget* owner = at->window()->parentWidget();
        if (owner == nullptr) owner = Opener(at->window());
        if (owner == nullptr) break;
        owner = owner->window();
        if (const QWidget* focus = owner->focusWidget(); focus != nullptr && focus->window() == owner) {
            at = focus;
            continue;
        }
        for (const std::unique_ptr<Mirror>& m : mirrors_) {
            ui::Window* root = m->Root();
            const QWidget* w = root == nullptr ? nullptr : m->WidgetOf(root);
            if (w == nullptr || w->window() != owner) continue;
            for (ui::Window* c : root->Children())
                if (ui::IsWindow(c) && (c->GetStyle() & ui::WS_POPUP) == 0 && !done) {
                    shown = true;
                    done = answered(*c);
                }
        }
        if (done) SyncAll();
        break;
    }
    return shown;
}

const QWidget* Screen::Opener(const QWidget* window) const {
    // A modal window without a parent was opened over the modal one before it, the first over the
    // main window.
    const QWidget* before = nullptr;
    for (const Modal& m : modals_) {
        if (m.window == window) break;
        before = m.window;
    }
    if (before != nullptr) return before;
    if (!mirrors_.empty())
        if (ui::Window* root = mirrors_.front()->Root())
            if (const QWidget* w = mirrors_.front()->WidgetOf(root); w != nullptr && w->window() != window)
                return w->window();
    return nullptr;
}

bool Screen::DisplayAvailable(std::string& reason) {
    if (Set("QT_QPA_PLATFORM") || Set("DISPLAY") || Set("WAYLAND_DISPLAY")) return true;
    reason = "kein Bildschirm: weder DISPLAY noch WAYLAND_DISPLAY noch QT_QPA_PLATFORM ist gesetzt";
    return false;
}

Screen::Screen(HostServices services)
    : services_(std::move(services)),
      before_(ui::GetFrontEnd()),
      thread_(QThread::currentThread()),
      clipboardBefore_(ui::Clipboard::instance().System()) {
    ui::SetFrontEnd(this);
    ui::Clipboard::instance().Attach(&clipboard_);
    // Qt's own windows (file and colour dialogs, the buttons of message boxes) speak the module's German.
    if (translator_.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translator_);
    helpKey_ = std::make_unique<HelpKey>(*this);
    qApp->installEventFilter(helpKey_.get());
    clock_.start();
    mapPath_ = ScreenMapPath();
    tick_.setInterval(kTickMs);
    QObject::connect(&tick_, &QTimer::timeout, [this] {
        const int elapsed = static_cast<int>(clock_.restart());
        // Input syncs at once; the tick catches what timers and the program changed meanwhile.
        if (ui::TimerService::instance().Advance(elapsed) > 0 || ++ticks_ % kTicksPerSync == 0) SyncAll();
        // For a test that works the program from outside: where things are now (five times a second).
        if (!mapPath_.empty() && ticks_ % kTicksPerSync == 0) WriteScreenMap(mapPath_);
    });
    tick_.start();
}

Screen::~Screen() {
    qApp->removeEventFilter(helpKey_.get());
    tick_.stop();
    mirrors_.clear();
    for (Modeless& m : modeless_) delete m.window;
    modeless_.clear();
    QCoreApplication::removeTranslator(&translator_);
    ui::Clipboard::instance().Attach(clipboardBefore_);
    ui::SetFrontEnd(before_);
}

Mirror& Screen::Show(ui::Window& root, QWidget* holder) {
    mirrors_.push_back(std::make_unique<Mirror>(root, holder, services_, [this] { SyncAll(); }));
    return *mirrors_.back();
}

void Screen::Forget(const Mirror& mirror) {
    const auto it = std::find_if(mirrors_.begin(), mirrors_.end(),
                                 [&mirror](const std::unique_ptr<Mirror>& m) { return m.get() == &mirror; });
    if (it == mirrors_.end()) return;
    std::unique_ptr<Mirror> gone = std::move(*it);
    mirrors_.erase(it);
    // Out of the list first: hiding its widgets may move the focus, which syncs the others.
    gone.reset();
}

void Screen::AfterSync(const void* key, std::function<void()> f) {
    afterSync_.emplace_back(key, std::move(f));
}

void Screen::ForgetAfterSync(const void* key) {
    std::erase_if(afterSync_, [key](const auto& a) { return a.first == key; });
}

void Screen::SyncAll() {
    // The layer belongs to the work running beside the screen.
    if (busy_) return;
    for (const std::unique_ptr<Mirror>& m : mirrors_) m->Sync();
    SyncModeless();
    const auto after = afterSync_;
    for (const auto& [key, f] : after) f();
    for (const Modal& m : modals_)
        if (!ui::IsWindow(m.dialog) || m.dialog->IsEnded()) m.loop->quit();
}

void Screen::SyncModeless() {
    // Showing a window syncs its mirror, whose inputs sync everything again.
    if (syncing_) return;
    syncing_ = true;
    std::vector<ui::Dialog*> visible;
    for (const std::unique_ptr<Mirror>& m : mirrors_)
        if (ui::Window* root = m->Root()) ModelessBelow(*root, visible);
    const auto stillShown = [&visible](const Modeless& m) {
        return ui::IsWindow(m.dialog) && std::find(visible.begin(), visible.end(), m.dialog) != visible.end();
    };
    for (auto it = modeless_.begin(); it != modeless_.end();) {
        if (stillShown(*it)) {
            KeepOffDrawnPoint(*it);
            ++it;
            continue;
        }
        const Modeless gone = *it;
        it = modeless_.erase(it);
        // Deferred: the window's own close event may be what is running.
        const bool hadKeys = gone.window && gone.window->isActiveWindow();
        if (gone.window) {
            gone.window->hide();
            gone.window->deleteLater();
        }
        Forget(*gone.mirror);
        if (hadKeys) GiveFocusBack(gone.before);
    }
    for (ui::Dialog* d : visible) {
        if (std::any_of(modeless_.begin(), modeless_.end(), [d](const Modeless& m) { return m.dialog == d; }))
            continue;
        // Beside the window that shows its owner.
        QWidget* owner = nullptr;
        for (const std::unique_ptr<Mirror>& m : mirrors_)
            for (ui::Window* o = d->GetParent(); o != nullptr && owner == nullptr; o = o->GetParent())
                if (QWidget* q = m->WidgetOf(o)) owner = q->window();
        auto* frame = new ModelessFrame(*d, owner, *this);
        QPointer<QWidget> window = frame;
        window->setWindowTitle(PlainText(d->GetWindowText()));
        Mirror& mirror = Show(*d, window);
        // A dialog shown again is measured in its full form first.
        auto* kompakt = dynamic_cast<ui::CompactForm*>(d);
        if (kompakt != nullptr && kompakt->IsCompact()) {
            kompakt->ShowCompact(false);
            mirror.Sync();
        }
        QRect r = mirror.Scale().ToScreen(d->GetRect());
        window->resize(r.width(), r.height());
        if (owner != nullptr) {
            // At the place it keeps where that lies on the owner's screen and covers neither a control of
            // the owner nor the drawing's status line (a place kept from another screen or another
            // layout of the window would hide what the input needs). A dialog never placed (at the
            // origin) or whose place does not fit stands beside the drawing it belongs to (level with its
            // status line and left of it first: the read-out is read beside the hint, the drawing stays
            // free to click in) or over the drawing's corner that hides least of its plan; without a
            // drawing at the owner's lower right corner, clear of the tabs and tool bars at the top and of
            // the OK and Cancel row below.
            const ui::Rect at = d->GetWindowRect();
            QPoint p(mirror.Scale().ScreenX(at.left), mirror.Scale().ScreenY(at.top));
            const QRect screen = owner->screen() != nullptr ? owner->screen()->availableGeometry() : QRect();
            // Where a default place is moved to lie on the screen; an owner larger than its screen (a
            // virtual screen smaller than the window) lends the window its own room.
            const QRect raum = screen.isEmpty()
                                   ? screen
                                   : screen.united(QRect(owner->mapToGlobal(QPoint(0, 0)), owner->size()));
            QWidget* drawing = DrawingOf(*d);
            // The plan as the running input shows it (its hint in the status line moves the labels): the
            // window keeps off what is drawn now, not what was drawn before the tool started.
            if (drawing != nullptr) drawing->repaint();
            const bool platziert = !(at.left == 0 && at.top == 0);
            const auto liegt = [&](const QRect& kept) {
                return platziert && screen.contains(kept) &&
                       (drawing == nullptr ||
                        (!CoversControls(*owner, *drawing, kept) && !CoversStatusLine(*drawing, kept)));
            };
            bool fits = liegt(QRect(p, r.size()));
            // Beside the drawing, else over the corner of it that hides least of the plan: the plan keeps
            // its scale when a tool starts, so the window must not stand over the slab being worked. A
            // place kept from another plan is not taken where it hides more of this one, or the point
            // being drawn.
            std::optional<PlanWindowPlace> platz;
            std::optional<PlanRoom> plan;
            if (drawing != nullptr) {
                plan = PlanRoomOf(*owner, *drawing, raum);
                platz = PlaceBesidePlan(*plan, r.size());
                const auto verdeckt = [&](const QRect& kept) {
                    return OverDrawnPoint(*plan, kept) || (platz && OverPlan(*plan, kept) > platz->overPlan);
                };
                if (fits && verdeckt(QRect(p, r.size()))) fits = false;
                // Where no place beside the drawing is free and the window would hide some of the plan
                // wherever it stood, a dialog that has a compact form shows that where it hides less; a
                // kept place that hides nothing keeps the full form.
                const long long vorher = fits    ? OverPlan(*plan, QRect(p, r.size()))
                                         : platz ? platz->overPlan
                                                 : -1;
                if (kompakt != nullptr && vorher != 0) {
                    kompakt->ShowCompact(true);
                    mirror.Sync();
                    const QRect klein = mirror.Scale().ToScreen(d->GetRect());
                    const std::optional<PlanWindowPlace> kleinPlatz = PlaceBesidePlan(*plan, klein.size());
                    if (kleinPlatz && (vorher < 0 || kleinPlatz->overPlan < vorher)) {
                        r = klein;
                        window->resize(r.width(), r.height());
                        platz = kleinPlatz;
                        fits = liegt(QRect(p, r.size())) && !verdeckt(QRect(p, r.size()));
                    } else {
                        kompakt->ShowCompact(false);
                        mirror.Sync();
                    }
                }
            }
            if (!fits) {
                p = owner->mapToGlobal(QPoint(std::max(0, owner->width() - r.width() - 20),
                                              std::max(0, owner->height() - r.height() - 60)));
                if (platz) {
                    p = platz->at;
                } else if (plan) {
                    // Where every corner covers a control or the point drawn (a window wider than the
                    // drawing, at a large font): the drawing's lower left corner. It then reaches a little
                    // over the dialog's right edge rather than over a chapter's lower row.
                    p = QPoint(plan->area.left() + 8, plan->area.bottom() + 1 - 8 - r.height());
                }
                p = AufSchirm(p, r.size(), raum);
            }
            window->move(p);
        }
        window->show();
        frame->Follow(mirror.Scale());
        // A dialog of its own takes the keys as it opens, as its window comes to the front: at the control
        // the layer's focus is on in it, else at its first, and Escape closes it at once. One that serves a
        // drawing's input leaves them to the drawing. Without a window manager nobody else activates it,
        // and the keys went to a widget of the owner that takes none.
        QPointer<QWidget> before;
        if (DrawingOf(*d) == nullptr) {
            ui::Window* fokus = ui::Window::GetFocus();
            bool inDialog = false;
            if (fokus != nullptr && ui::IsWindow(fokus))
                for (ui::Window* w = fokus; w != nullptr && !inDialog; w = w->GetParent()) inDialog = w == d;
            if (!inDialog) fokus = d->GetNextDlgTabItem(nullptr);
            QWidget* ziel = fokus != nullptr ? mirror.WidgetOf(fokus) : nullptr;
            if (ziel == nullptr || !ziel->isVisible()) ziel = window;
            before = QApplication::focusWidget();
            window->activateWindow();
            ziel->setFocus(Qt::OtherFocusReason);
        }
        modeless_.push_back({d, window, &mirror, before});
    }
    syncing_ = false;
}

bool Screen::CoversControls(const QWidget& window, const QWidget& drawing, const QRect& at) {
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisible() || !IsControl(*w) || w == &drawing || w->isAncestorOf(&drawing) ||
            drawing.isAncestorOf(w))
            continue;
        if (QRect(w->mapToGlobal(QPoint(0, 0)), w->size()).intersects(at)) return true;
    }
    return false;
}

int Screen::StatusLineHeight(const QWidget& drawing) {
    // Before its first hint the line is not painted yet: the room of two lines it takes then.
    const auto* plan = dynamic_cast<const GraphWidget*>(&drawing);
    return std::max(plan != nullptr ? plan->StatusLine().height() : 0,
                    2 * drawing.fontMetrics().height() + 4);
}

bool Screen::CoversStatusLine(const QWidget& drawing, const QRect& at) {
    const int hoehe = StatusLineHeight(drawing);
    const QRect line(drawing.mapToGlobal(QPoint(0, drawing.height() - hoehe)), QSize(drawing.width(), hoehe));
    return line.intersects(at);
}

void Screen::KeepOffDrawnPoint(const Modeless& m) const {
    if (!m.window || !m.window->isVisible() || m.window->parentWidget() == nullptr) return;
    const auto* plan = dynamic_cast<const GraphWidget*>(DrawingOf(*m.dialog));
    if (plan == nullptr) return;
    const QRect at(m.window->pos(), m.window->size());
    const std::vector<QPoint> punkte = plan->PointsBeingDrawn();
    if (std::none_of(punkte.begin(), punkte.end(),
                     [&](QPoint p) { return at.contains(plan->mapToGlobal(p)); }))
        return;
    const QWidget& owner = *m.window->parentWidget();
    const QRect screen = owner.screen() != nullptr ? owner.screen()->availableGeometry() : QRect();
    const QRect raum =
        screen.isEmpty() ? screen : screen.united(QRect(owner.mapToGlobal(QPoint(0, 0)), owner.size()));
    if (const std::optional<PlanWindowPlace> p = PlaceBesidePlan(PlanRoomOf(owner, *plan, raum), at.size()))
        m.window->move(p->at);
}

PlanRoom Screen::PlanRoomOf(const QWidget& window, const QWidget& drawing, const QRect& screen) {
    PlanRoom room;
    room.screen = screen;
    room.drawing = QRect(drawing.mapToGlobal(QPoint(0, 0)), drawing.size());
    const auto* plan = dynamic_cast<const GraphWidget*>(&drawing);
    QRect flaeche = drawing.rect();
    flaeche.setBottom(drawing.height() - StatusLineHeight(drawing) - 1);
    if (plan != nullptr) flaeche = plan->WindowRoom();
    room.area = QRect(drawing.mapToGlobal(flaeche.topLeft()), flaeche.size());
    if (plan != nullptr) {
        room.plan = plan->ContentRegion().translated(drawing.mapToGlobal(QPoint(0, 0)));
        for (const QPoint q : plan->PointsBeingDrawn()) room.drawn.push_back(drawing.mapToGlobal(q));
    }
    // The cursor over the drawing where a tool starts from the keyboard: where the next corner is clicked.
    if (const QPoint maus = QCursor::pos(); room.area.contains(maus)) room.drawn.push_back(maus);
    room.coversControls = [&window, &drawing](const QRect& at) {
        return CoversControls(window, drawing, at) || CoversStatusLine(drawing, at);
    };
    return room;
}

QWidget* Screen::DrawingOf(const ui::Dialog& dialog) const {
    const auto isDrawing = [](const QWidget* w) {
        return dynamic_cast<const GraphWidget*>(w) != nullptr && w->isVisible();
    };
    // The nearest of the dialog's owners that is shown: the graph view it lies on (a page of the preview
    // lies over the preview's graph), else one shown inside it.
    for (const ui::Window* o = dialog.GetParent(); o != nullptr; o = o->GetParent())
        for (const std::unique_ptr<Mirror>& m : mirrors_)
            if (QWidget* q = m->WidgetOf(o)) {
                for (QWidget* w = q; w != nullptr; w = w->parentWidget())
                    if (isDrawing(w)) return w;
                // The graph view has no meta-object of its own: findChildren<GraphWidget*> would take any
                // widget.
                for (QWidget* w : q->findChildren<QWidget*>())
                    if (isDrawing(w)) return w;
                return nullptr;
            }
    return nullptr;
}

QWidget* Screen::ModelessWindow(const ui::Dialog& dialog) const {
    for (const Modeless& m : modeless_)
        if (m.dialog == &dialog) return m.window;
    return nullptr;
}

ui::Dialog* Screen::ModalDialog(const QWidget* window) const {
    for (const Modal& m : modals_)
        if (m.window == window && ui::IsWindow(m.dialog)) return m.dialog;
    return nullptr;
}

void Screen::RunModal(ui::Dialog& dlg) {
    if (QThread::currentThread() != thread_) return OnScreenThread([&] { RunModal(dlg); });
    if (dlg.IsEnded()) return;
    std::unique_ptr<QDialog> system;
    if (const auto* datei = dynamic_cast<const ui::FileDialog*>(&dlg))
        system = DateiFenster(*datei);
    else if (const auto* farbe = dynamic_cast<const ui::ColorDialog*>(&dlg))
        system = FarbFenster(*farbe);
    if (system) {
        RunSystemDialog(dlg, *system);
        return;
    }
    // The owner's keyboard focus, given back when the dialog closes (below).
    const QPointer<QWidget> before = QApplication::focusWidget();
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
    GiveFocusBack(before);
}

void Screen::GiveFocusBack(QWidget* before) {
    // While the dialog was open its owner was disabled, which took the focus from the owner's widget; with
    // no window manager to activate the owner again the next key would reach no widget (F3 after a search
    // went nowhere). Once the layer has finished the command that opened the dialog and the owner is
    // enabled again, the keys go where the layer put its focus, else where they went before the dialog.
    QTimer::singleShot(0, &focusBack_, [this, before = QPointer<QWidget>(before)] {
        if (QApplication::activePopupWidget() != nullptr || QApplication::activeModalWidget() != nullptr ||
            !modals_.empty())
            return;
        const auto usable = [](const QWidget* w) {
            return w != nullptr && w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus;
        };
        QWidget* target = nullptr;
        if (ui::Window* fokus = ui::Window::GetFocus(); fokus != nullptr && ui::IsWindow(fokus))
            for (const std::unique_ptr<Mirror>& m : mirrors_)
                if (QWidget* w = m->WidgetOf(fokus); usable(w)) {
                    target = w;
                    break;
                }
        if (target == nullptr && usable(before)) target = before;
        if (target == nullptr || target->hasFocus()) return;
        target->window()->activateWindow();
        target->setFocus(Qt::OtherFocusReason);
    });
}

void Screen::RunSystemDialog(ui::Dialog& dlg, QDialog& window) {
    window.setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    QObject::connect(&window, &QDialog::finished, &loop, &QEventLoop::quit);
    modals_.push_back({&dlg, &loop, &window});
    window.show();
    loop.exec();
    std::erase_if(modals_, [&loop](const Modal& m) { return m.loop == &loop; });
    window.hide();
    // Ended by the layer (a script, a watchdog) the dialog keeps its answer.
    if (!dlg.IsEnded()) Uebernimm(dlg, window);
}

int Screen::TrackPopupMenu(const ui::PopupMenu& menu, ui::Point at) {
    if (QThread::currentThread() != thread_) {
        int chosen = 0;
        OnScreenThread([&] { chosen = TrackPopupMenu(menu, at); });
        return chosen;
    }
    return ShowPopupMenu(menu);
}

// The work's progress dialogs report here, on the work's thread.
class Screen::Relay : public ui::ProgressFront {
public:
    explicit Relay(WorkCurtain& curtain) : curtain_(curtain) {}
    void Begin(const std::string&) override { curtain_.Report(0, {}); }
    void Update(int percent, const std::string& status) override { curtain_.Report(percent, status); }
    void End() override { curtain_.Report(-1, {}); }

private:
    WorkCurtain& curtain_;
};

void Screen::OnScreenThread(const std::function<void()>& f) {
    if (QThread::currentThread() == thread_) return f();
    QMetaObject::invokeMethod(
        qApp,
        [this, &f] {
            // The work waits: the layer is the screen's until f is done.
            const bool busy = busy_;
            busy_ = false;
            if (busy) tick_.start();
            f();
            if (busy) tick_.stop();
            busy_ = busy;
        },
        Qt::BlockingQueuedConnection);
}

void Screen::RunBeside(const std::string& title, const std::function<void()>& work) {
    if (busy_ || QThread::currentThread() != thread_) return work();
    SyncAll();
    std::vector<QWidget*> covered, hidden;
    for (const std::unique_ptr<Mirror>& m : mirrors_) {
        QWidget* holder = m->Holder();
        if (holder == nullptr) continue;
        QWidget* window = holder->window();
        const bool modeless = std::any_of(modeless_.begin(), modeless_.end(),
                                          [window](const Modeless& x) { return x.window == window; });
        auto& list = modeless ? hidden : covered;
        if (window->isVisible() && std::find(list.begin(), list.end(), window) == list.end())
            list.push_back(window);
    }
    curtain_ = std::make_unique<WorkCurtain>(QString::fromStdString(title), covered, hidden);
    Relay relay(*curtain_);
    const ui::ScopedProgressFront front(&relay);
    tick_.stop();
    busy_ = true;
    std::exception_ptr failure;
    QEventLoop loop;
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        QMetaObject::invokeMethod(
            &loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();
    busy_ = false;
    curtain_.reset();
    clock_.restart();
    tick_.start();
    SyncAll();
    if (failure) std::rethrow_exception(failure);
}

QWidget* Screen::WorkBox() const {
    return curtain_ ? curtain_->Box() : nullptr;
}

ui::MsgAnswer Screen::ShowMessage(const std::string& text, const std::string& caption, ui::MsgButtons buttons,
                                  ui::MsgIcon icon, ui::MsgAnswer defaultAnswer) {
    if (QThread::currentThread() != thread_) {
        ui::MsgAnswer answer = defaultAnswer;
        OnScreenThread([&] { answer = ShowMessage(text, caption, buttons, icon, defaultAnswer); });
        return answer;
    }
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
