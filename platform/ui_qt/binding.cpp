// The widget of each kind of window, and what the user's actions in it become.

#include "platform/ui_qt/binding.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QStyle>
#include <QTextDocument>
#include <QTextOption>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "platform/gridkit/grid_ctrl.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/list_box_style.h"
#include "platform/ui/tab_ctrl.h"
#include "platform/ui/tree_ctrl.h"
#include "platform/ui_qt/graph_widget.h"
#include "platform/ui_qt/grid_table.h"
#include "platform/ui_qt/group_frame.h"
#include "platform/ui_qt/item_fit.h"
#include "platform/ui_qt/item_keys.h"
#include "platform/ui_qt/list_wrap.h"
#include "platform/ui_qt/mirror.h"
#include "platform/ui_qt/owner_draw.h"
#include "platform/ui_qt/rich_text_edit.h"
#include "platform/ui_qt/rtf_view.h"
#include "platform/ui_qt/rule_lines.h"
#include "platform/ui_qt/tab_rows.h"
#include "platform/ui_qt/tab_stops.h"
#include "platform/ui_qt/tool_row.h"

namespace ui_qt {

QString PlainText(const std::string& text) {
    QString out;
    const QString in = QString::fromStdString(text);
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in[i] == u'&' && i + 1 < in.size()) ++i;
        out += in[i];
    }
    return out;
}

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

ui::Modifiers HeldModifiers() {
    const Qt::KeyboardModifiers m = QApplication::keyboardModifiers();
    return {m.testFlag(Qt::ShiftModifier), m.testFlag(Qt::ControlModifier), m.testFlag(Qt::AltModifier)};
}

template <class W>
W& As(ui::Window& w) {
    return static_cast<W&>(w);
}

// Whether the program takes a double click on the control: its own handler or its dialog's for its id.
// Return on an entry stands for a double click only there; elsewhere it stays the dialog's key.
bool AnswersDoubleClick(ui::Window* w) {
    if (!ui::IsWindow(w)) return false;
    if (w->HasHandler(ui::kSelf, ui::EventType::DoubleClick)) return true;
    const ui::Window* parent = w->GetParent();
    return parent != nullptr && ui::IsWindow(parent) &&
           parent->HasHandler(w->GetDlgCtrlID(), ui::EventType::DoubleClick);
}

// Hands the widget's keyboard focus to its window.
class FocusRelay : public QObject {
public:
    FocusRelay(ui::Window& w, Mirror& m, QObject* parent) : QObject(parent), window_(&w), mirror_(m) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::FocusIn && ui::Window::GetFocus() != window_)
            mirror_.Input(window_, [](ui::Window& x) { x.SetFocus(); });
        return false;
    }

private:
    ui::Window* window_;
    Mirror& mirror_;
};

// Enter in an edit goes to the window's dialog as the layer's key, before Qt's dialog would press its
// default button: a dialog that moves on to its next field on Enter does so, a modal dialog that does
// not takes Enter as its default button, and a page of the main dialog never closes on it. The screen's
// focus then follows the layer's.
class EnterRelay : public QObject {
public:
    EnterRelay(ui::Window& w, Mirror& m, QObject* parent) : QObject(parent), window_(&w), mirror_(m) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(e);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || !ui::IsWindow(window_))
            return false;
        mirror_.Input(window_, [](ui::Window& edit) { Enter(edit); });
        if (ui::Window* fokus = ui::Window::GetFocus(); fokus != nullptr && ui::IsWindow(fokus))
            if (QWidget* w = mirror_.WidgetOf(fokus); w != nullptr && w->isVisible() && !w->hasFocus())
                w->setFocus(Qt::TabFocusReason);
        return true;
    }

private:
    static void Enter(ui::Window& edit) {
        ui::Window* parent = edit.GetParent();
        if (parent == nullptr || !ui::IsWindow(parent)) return;
        ui::Event e;
        e.type = ui::EventType::KeyDown;
        e.key = ui::VK_RETURN;
        e.id = edit.GetDlgCtrlID();
        e.source = &edit;
        if (parent->OnNotify(e) || !ui::IsWindow(&edit)) return;
        for (ui::Window* p = parent; p != nullptr && ui::IsWindow(p); p = p->GetParent())
            if (auto* dialog = dynamic_cast<ui::Dialog*>(p)) {
                if (dialog->IsModal()) dialog->SendKeyDown(ui::VK_RETURN);
                return;
            }
    }

    ui::Window* window_;
    Mirror& mirror_;
};

// A plain window or a dialog: its children are shown inside it.
class ContainerBinding : public Binding {
public:
    explicit ContainerBinding(QWidget* parent) : Binding(new QWidget(parent)) {
        // Passes the cursor's moves on to what lies below (the preview's graph under its drawing
        // control): without tracking it would swallow them.
        widget->setMouseTracking(true);
    }
    void Sync(ui::Window&) override {}
    bool HoldsChildren() const override { return true; }
};

// A page of a dialog (a child dialog): where its controls do not fit the room it is given, it scrolls.
class PageBinding : public Binding {
public:
    PageBinding(ui::Window& w, QWidget* parent, Mirror& m) : Binding(new QScrollArea(parent)), tools_(w, m) {
        auto* area = static_cast<QScrollArea*>(widget.data());
        area->setFrameShape(QFrame::NoFrame);
        area->setWidgetResizable(false);
        // A plain window takes no focus: a click on a tool button (which leaves the focus where it is) or
        // beside the controls would give it to the scroll area, and the text being worked lost its keys.
        area->setFocusPolicy(Qt::NoFocus);
        inner_ = new QWidget;
        inner_->setObjectName(QStringLiteral("seite"));
        area->setWidget(inner_);
        // Transparent like the plain window it stands for: a page over the preview's graph shows the graph.
        // The cursor moving over it reaches the graph too (its rubber band, snap marker and read-out): a
        // widget without mouse tracking swallows the moves without a button instead of passing them on.
        for (QWidget* x : {static_cast<QWidget*>(area), area->viewport(), inner_}) {
            x->setAutoFillBackground(false);
            x->setAttribute(Qt::WA_NoSystemBackground);
            x->setMouseTracking(true);
        }
    }
    // A page may keep tool buttons as data (the calculation-document editor's toolbars).
    void Sync(ui::Window& w) override { tools_.Sync(w, inner_); }
    bool HoldsChildren() const override { return true; }
    QWidget* Holder() override { return inner_; }
    void AfterChildren() override {
        auto* area = static_cast<QScrollArea*>(widget.data());
        QRect used;
        for (QObject* o : inner_->children())
            if (auto* c = qobject_cast<QWidget*>(o); c != nullptr && !c->isHidden()) used |= c->geometry();
        // Room for the scroll bars only where they are needed.
        const int bar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
        int w = area->width(), h = area->height();
        const bool tall = used.bottom() + 1 > h, wide = used.right() + 1 > w;
        if (tall) w -= bar;
        if (wide) h -= bar;
        const QSize size(std::max(w, used.right() + 1), std::max(h, used.bottom() + 1));
        inner_->setProperty(kPageOverhang, size.width() - w);
        if (inner_->size() != size) inner_->resize(size);
    }

private:
    QWidget* inner_;
    ToolRow tools_;
};

QImage ImageOf(const ui::Bitmap& bmp) {
    QImage img(bmp.width, bmp.height, QImage::Format_RGB32);
    for (int y = 0; y < bmp.height; ++y)
        for (int x = 0; x < bmp.width; ++x) {
            const ui::Colour c = bmp.At(x, y);
            img.setPixel(x, y, qRgb(ui::GetRValue(c), ui::GetGValue(c), ui::GetBValue(c)));
        }
    return img;
}

// A bitmap fitted into `size` (keeping its proportions), sharp on the screen's pixel ratio; the
// module's pictures are drawn larger than their control so that this only ever shrinks them.
QPixmap FittedPixmap(const ui::Bitmap& bmp, QSize size, double ratio) {
    const QImage img = ImageOf(bmp);
    if (size.width() <= 0 || size.height() <= 0) return QPixmap::fromImage(img);
    QImage fitted = img.scaled(size * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    fitted.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(fitted);
}

class StaticBinding : public Binding {
public:
    explicit StaticBinding(QWidget* parent) : Binding(new QLabel(parent)) {}
    void Sync(ui::Window& w) override {
        auto* l = static_cast<QLabel*>(widget.data());
        const ui::BitmapPtr bmp = As<ui::Static>(w).GetBitmap();
        if (bmp && bmp->IsValid()) {
            // The picture fills its control, drawn anew when the control's size changed.
            if (bmp != shown_ || l->size() != shownSize_) {
                shown_ = bmp;
                shownSize_ = l->size();
                l->setAlignment(Qt::AlignCenter);
                l->setPixmap(FittedPixmap(*bmp, l->size(), l->devicePixelRatioF()));
            }
        } else if (l->text() != PlainText(w.GetWindowText())) {
            l->setText(PlainText(w.GetWindowText()));
        }
    }

private:
    ui::BitmapPtr shown_;
    QSize shownSize_;
};

class EditBinding : public Binding {
public:
    EditBinding(ui::Window& w, QWidget* parent, Mirror& m) : Binding(new QLineEdit(parent)) {
        auto* e = static_cast<QLineEdit*>(widget.data());
        ui::Window* win = &w;
        e->installEventFilter(new EnterRelay(w, m, e));
        QObject::connect(e, &QLineEdit::textEdited, e, [win, &m](const QString& t) {
            m.Input(win, [&t](ui::Window& x) { As<ui::Edit>(x).TypeText(t.toStdString()); });
        });
    }
    void Sync(ui::Window& w) override {
        auto* e = static_cast<QLineEdit*>(widget.data());
        const QString t = Q(w.GetWindowText());
        if (e->text() != t) {
            const int caret = e->cursorPosition();
            e->setText(t);
            e->setCursorPosition(std::min(caret, static_cast<int>(t.size())));
        }
        const bool nurLesen = As<ui::Edit>(w).IsReadOnly();
        if (!gesetzt_ || e->isReadOnly() != nurLesen) {
            gesetzt_ = true;
            e->setReadOnly(nurLesen);
            // A field that shows a value set elsewhere (a slider's) lies on the window's colour, as such
            // fields do on the desktop: white invites typing that nothing takes.
            QPalette p = QApplication::palette(e);
            if (nurLesen) p.setColor(QPalette::Base, p.color(QPalette::Window));
            e->setPalette(p);
        }
        e->setAlignment((w.GetStyle() & ui::ES_RIGHT) != 0 ? Qt::AlignRight : Qt::AlignLeft);
    }

private:
    bool gesetzt_ = false;
};

class MultiLineEditBinding : public Binding {
public:
    MultiLineEditBinding(ui::Window& w, QWidget* parent, Mirror& m) : Binding(new RuledTextEdit(parent)) {
        auto* e = static_cast<RuledTextEdit*>(widget.data());
        ui::Window* win = &w;
        QObject::connect(e, &QPlainTextEdit::textChanged, e, [e, win, &m] {
            const std::string t = e->toPlainText().toStdString();
            m.Input(win, [&t](ui::Window& x) { As<ui::Edit>(x).TypeText(t); });
        });
    }
    void Sync(ui::Window& w) override {
        auto* e = static_cast<RuledTextEdit*>(widget.data());
        const bool nurLesen = As<ui::Edit>(w).IsReadOnly();
        e->setReadOnly(nurLesen);
        // A read-only text's line of dashes under its heading is a rule as wide as the field, in any font.
        e->SetSourceText(Q(w.GetWindowText()), nurLesen);
        // The texts of such fields are small tables ("mxx\t= 1.23\t[kNm/m]"): tab stops at their columns, so
        // that a row stands on one line of a narrow field (Qt's every 80 pixels push its unit onto a line of
        // its own).
        QTextOption option = e->document()->defaultTextOption();
        const QList<qreal> stopps = TableTabStops(e->SourceText(), e->fontMetrics());
        const qreal weiter = 8.0 * e->fontMetrics().averageCharWidth();
        if (option.tabArray() != stopps || option.tabStopDistance() != weiter) {
            option.setTabArray(stopps);
            option.setTabStopDistance(weiter);
            e->document()->setDefaultTextOption(option);
        }
    }
};

// Push buttons, check boxes and radio buttons: a click is the layer's Click, whose
// default processing toggles automatic boxes; the check state then comes from the window.
template <class B>
class ButtonBinding : public Binding {
public:
    ButtonBinding(ui::Window& w, QWidget* parent, Mirror& m) : Binding(new B(parent)) {
        auto* b = static_cast<B*>(widget.data());
        if constexpr (std::is_same_v<B, QRadioButton>) b->setAutoExclusive(false);
        // Enter in a dialog runs only the dialog's default button, never the focused one.
        if constexpr (std::is_same_v<B, QPushButton>) b->setAutoDefault(false);
        ui::Window* win = &w;
        QObject::connect(b, &QAbstractButton::clicked, b,
                         [win, &m] { m.Input(win, [](ui::Window& x) { As<ui::Button>(x).Click(); }); });
    }
    void Sync(ui::Window& w) override {
        auto* b = static_cast<B*>(widget.data());
        // Compared with the layer's text last shown, not the widget's: a text wrapped to fit stays wrapped.
        const QString t = Q(w.GetWindowText());
        if (shown_ != t || b->text().isEmpty() != t.isEmpty()) {
            shown_ = t;
            b->setText(t);
        }
        const int check = As<ui::Button>(w).GetCheck();
        if constexpr (std::is_same_v<B, QCheckBox>) {
            b->setTristate((As<ui::Button>(w).GetButtonStyle() & 0xE) == ui::BS_3STATE - 1 ||
                           check == ui::BST_INDETERMINATE);
            b->setCheckState(check == ui::BST_CHECKED         ? Qt::Checked
                             : check == ui::BST_INDETERMINATE ? Qt::PartiallyChecked
                                                              : Qt::Unchecked);
        } else if constexpr (std::is_same_v<B, QRadioButton>) {
            b->setChecked(check == ui::BST_CHECKED);
        } else {
            b->setDefault(As<ui::Button>(w).GetButtonStyle() == ui::BS_DEFPUSHBUTTON);
        }
    }

private:
    QString shown_;
};

// An owner-drawn button: a push button whose face is what the window's own paint hook draws.
class OwnerDrawnButton : public QPushButton {
public:
    OwnerDrawnButton(ui::Window& w, QWidget* parent, Mirror& m)
        : QPushButton(parent), window_(&w), mirror_(m) {
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (!ui::IsWindow(window_)) return;
        DrawRecords(painter, window_->Paint(), mirror_.Scale());
    }
    // The button's own look under the mouse (a flat button's border, a link's underline and hand).
    void mouseMoveEvent(QMouseEvent* e) override {
        QPushButton::mouseMoveEvent(e);
        if ((e->buttons() & Qt::LeftButton) != 0) return;
        const ui::Point p{mirror_.Scale().LayerX(static_cast<int>(e->position().x())),
                          mirror_.Scale().LayerY(static_cast<int>(e->position().y()))};
        mirror_.Input(window_, [p](ui::Window& x) { x.SendMouseMove(p); });
        Follow();
    }
    void leaveEvent(QEvent* e) override {
        QPushButton::leaveEvent(e);
        mirror_.Input(window_, [](ui::Window& x) { x.SendMouseLeave(); });
        Follow();
    }

private:
    void Follow() {
        if (!ui::IsWindow(window_)) return;
        setCursor(window_->GetCursorShape() == ui::CursorShape::Hand ? Qt::PointingHandCursor
                                                                     : Qt::ArrowCursor);
        update();
    }

    ui::Window* window_;
    Mirror& mirror_;
};

class OwnerDrawBinding : public Binding {
public:
    OwnerDrawBinding(ui::Window& w, QWidget* parent, Mirror& m)
        : Binding(new OwnerDrawnButton(w, parent, m)) {
        auto* b = static_cast<QPushButton*>(widget.data());
        b->setAutoDefault(false);
        ui::Window* win = &w;
        QObject::connect(b, &QAbstractButton::clicked, b,
                         [win, &m] { m.Input(win, [](ui::Window& x) { As<ui::Button>(x).Click(); }); });
    }
    // Painted anew on every sync: what it shows (a colour, a state) lives in the window.
    void Sync(ui::Window&) override { widget->update(); }
};

class GroupBinding : public Binding {
public:
    explicit GroupBinding(QWidget* parent) : Binding(new GroupFrame(parent)) {
        // The controls inside a group box are its siblings: the box lies below them.
        widget->lower();
        widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void Sync(ui::Window& w) override {
        auto* g = static_cast<QGroupBox*>(widget.data());
        if (g->title() != PlainText(w.GetWindowText())) g->setTitle(PlainText(w.GetWindowText()));
    }
};

class ComboBinding : public Binding {
public:
    ComboBinding(ui::Window& w, QWidget* parent, Mirror& m) : Binding(new QComboBox(parent)) {
        auto* c = static_cast<QComboBox*>(widget.data());
        ui::Window* win = &w;
        QObject::connect(c, &QComboBox::activated, c, [win, &m](int i) {
            m.Input(win, [i](ui::Window& x) { As<ui::ComboBox>(x).SelectByUser(i); });
        });
        if (!As<ui::ComboBox>(w).IsDropList()) {
            c->setEditable(true);
            QObject::connect(c->lineEdit(), &QLineEdit::textEdited, c, [win, &m](const QString& t) {
                m.Input(win, [&t](ui::Window& x) { As<ui::ComboBox>(x).TypeText(t.toStdString()); });
            });
        }
    }
    void Sync(ui::Window& w) override {
        auto* c = static_cast<QComboBox*>(widget.data());
        auto& model = As<ui::ComboBox>(w);
        bool same = c->count() == model.GetCount();
        for (int i = 0; same && i < model.GetCount(); ++i) same = c->itemText(i) == Q(model.GetLBText(i));
        if (!same) {
            c->clear();
            for (int i = 0; i < model.GetCount(); ++i) c->addItem(Q(model.GetLBText(i)));
        }
        c->setCurrentIndex(model.GetCurSel());
        if (c->isEditable() && c->currentText() != Q(w.GetWindowText())) c->setEditText(Q(w.GetWindowText()));
        // The layer's rectangle of a combo box includes its dropped-down list; the closed box is one line.
        if (c->height() > c->sizeHint().height()) c->resize(c->width(), c->sizeHint().height());
        TipCutItems(*c);
    }
};

class ListBinding : public Binding {
public:
    ListBinding(ui::Window& w, QWidget* parent, Mirror& m) : Binding(new WrappingList(parent)) {
        auto* l = static_cast<QListWidget*>(widget.data());
        ui::Window* win = &w;
        QObject::connect(l, &QListWidget::itemClicked, l, [l, win, &m](QListWidgetItem* item) {
            const int i = l->row(item);
            m.Input(win, [i](ui::Window& x) { As<ui::ListBox>(x).ClickItem(i, HeldModifiers()); });
        });
        const auto doubled = [win, &m](int i) {
            m.Input(win, [i](ui::Window& x) { As<ui::ListBox>(x).DoubleClickItem(i); });
        };
        QObject::connect(l, &QListWidget::itemDoubleClicked, l,
                         [l, doubled](QListWidgetItem* item) { doubled(l->row(item)); });
        // A multiple-choice list's arrow keys only move the frame; Space there toggles the entry, as a
        // click with Ctrl does.
        auto* keys = new ItemKeys(
            *l,
            [win, &m](const QModelIndex& at) {
                const int i = at.row();
                m.Input(win, [i](ui::Window& x) {
                    if (!As<ui::ListBox>(x).IsMultiSel()) As<ui::ListBox>(x).ClickItem(i);
                });
            },
            [win, &m](const QModelIndex& at) {
                const int i = at.row();
                m.Input(win, [i](ui::Window& x) {
                    ui::Modifiers toggle;
                    toggle.ctrl = true;
                    As<ui::ListBox>(x).ClickItem(i,
                                                 As<ui::ListBox>(x).IsMultiSel() ? toggle : ui::Modifiers{});
                });
            });
        keys->DoubleClickOnReturn([win] { return AnswersDoubleClick(win); },
                                  [doubled](const QModelIndex& at) { doubled(at.row()); });
    }
    void Sync(ui::Window& w) override {
        auto* l = static_cast<WrappingList*>(widget.data());
        auto& model = As<ui::ListBox>(w);
        l->setSelectionMode(model.IsMultiSel() ? QAbstractItemView::MultiSelection
                                               : QAbstractItemView::SingleSelection);
        const bool wrap = (model.GetStyle() & ui::LBS_WRAPENTRIES) != 0;
        while (l->count() > model.GetCount()) delete l->takeItem(l->count() - 1);
        for (int i = 0; i < model.GetCount(); ++i) {
            if (i >= l->count()) l->addItem(QString());
            QListWidgetItem* item = l->item(i);
            if (wrap)
                l->SetEntry(i, Q(model.GetText(i)));
            else if (item->text() != Q(model.GetText(i)))
                item->setText(Q(model.GetText(i)));
            item->setSelected(model.GetSel(i));
        }
        TipCutItems(*l);
    }
};

class ListCtrlBinding : public Binding {
public:
    ListCtrlBinding(ui::Window& w, QWidget* parent, Mirror& m)
        : Binding(new QTreeWidget(parent)), mirror_(m) {
        auto* t = static_cast<QTreeWidget*>(widget.data());
        t->setRootIsDecorated(false);
        ui::Window* win = &w;
        QObject::connect(t, &QTreeWidget::itemClicked, t, [t, win, &m](QTreeWidgetItem* item, int) {
            const int i = t->indexOfTopLevelItem(item);
            m.Input(win, [i](ui::Window& x) { As<ui::ListCtrl>(x).ClickItem(i, HeldModifiers()); });
        });
        const auto doubled = [t, win, &m](QTreeWidgetItem* item) {
            const int i = t->indexOfTopLevelItem(item);
            m.Input(win, [i](ui::Window& x) { As<ui::ListCtrl>(x).DoubleClickItem(i); });
        };
        QObject::connect(t, &QTreeWidget::itemDoubleClicked, t,
                         [doubled](QTreeWidgetItem* item, int) { doubled(item); });
        const auto click = [t, win, &m](const QModelIndex& at) {
            const int i = t->indexOfTopLevelItem(t->itemFromIndex(at));
            m.Input(win, [i](ui::Window& x) { As<ui::ListCtrl>(x).ClickItem(i); });
        };
        auto* keys = new ItemKeys(*t, click, click);
        keys->DoubleClickOnReturn([win] { return AnswersDoubleClick(win); },
                                  [t, doubled](const QModelIndex& at) { doubled(t->itemFromIndex(at)); });
    }
    void Sync(ui::Window& w) override {
        auto* t = static_cast<QTreeWidget*>(widget.data());
        auto& model = As<ui::ListCtrl>(w);
        const int cols = std::max(1, model.GetColumnCount());
        if (t->columnCount() != cols) t->setColumnCount(cols);
        QStringList heads;
        for (int c = 0; c < model.GetColumnCount(); ++c) heads << Q(model.GetColumnHeading(c));
        t->setHeaderLabels(heads);
        t->setHeaderHidden(model.GetColumnCount() == 0);
        for (int c = 0; c < model.GetColumnCount(); ++c)
            t->setColumnWidth(c, mirror_.Scale().ScreenX(model.GetColumnWidth(c)));
        while (t->topLevelItemCount() > model.GetItemCount())
            delete t->takeTopLevelItem(t->topLevelItemCount() - 1);
        for (int i = 0; i < model.GetItemCount(); ++i) {
            if (i >= t->topLevelItemCount()) t->addTopLevelItem(new QTreeWidgetItem());
            QTreeWidgetItem* item = t->topLevelItem(i);
            for (int c = 0; c < cols; ++c)
                if (item->text(c) != Q(model.GetItemText(i, c))) item->setText(c, Q(model.GetItemText(i, c)));
            item->setSelected(model.GetItemState(i, ui::LVIS_SELECTED) != 0);
        }
        TipCutItems(*t);
    }

private:
    Mirror& mirror_;
};

// A tree whose items cut by a narrower width show whole as tooltips, whenever its width changes.
class TippingTree : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;

protected:
    void resizeEvent(QResizeEvent* e) override {
        QTreeWidget::resizeEvent(e);
        TipCutItems(*this);
    }
};

// The tree: a click on an item's check box or expand button is passed on as a click at the same
// place of the layer's own tree layout, so its default processing (and notification) runs.
class TreeBinding : public Binding {
public:
    TreeBinding(ui::Window& w, QWidget* parent, Mirror& m) : Binding(new TippingTree(parent)) {
        auto* t = static_cast<QTreeWidget*>(widget.data());
        t->setHeaderHidden(true);
        // An entry wider than the tree is shown whole and the tree scrolls sideways: cut with "…", entries
        // that differ in their last words (a quantity of the longitudinal bars and of the stirrups, one
        // combination and the next) would read alike.
        t->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        t->header()->setStretchLastSection(false);
        ui::Window* win = &w;
        const auto click = [win, &m](QTreeWidgetItem* item) {
            const ui::HTREEITEM h = Handle(item);
            m.Input(win, [h, item](ui::Window& x) {
                auto& tree = As<ui::TreeCtrl>(x);
                if (!tree.IsItem(h)) return;
                const bool checkChanged = (tree.GetStyle() & ui::TVS_CHECKBOXES) != 0 &&
                                          (item->checkState(0) == Qt::Checked) != tree.GetCheck(h);
                ui::Rect r;
                tree.EnsureVisible(h);
                if (!tree.GetItemRect(h, r, true)) return;
                if (checkChanged) {
                    ui::Point p{r.left - ui::TreeCtrl::kStateIconWidth / 2, (r.top + r.bottom) / 2};
                    // The state icon lies left of the image when the tree draws images.
                    unsigned where = 0;
                    if (tree.HitTest(p, &where) != h || where != ui::TVHT_ONITEMSTATEICON)
                        p.x -= ui::TreeCtrl::kImageWidth;
                    tree.Click(p);
                } else {
                    tree.Click({r.left + 2, (r.top + r.bottom) / 2});
                }
            });
        };
        QObject::connect(t, &QTreeWidget::itemClicked, t,
                         [click](QTreeWidgetItem* item, int) { click(item); });
        // An entry made current by the keys is chosen as by a click on its text; Space on a check box
        // (toggled by the view) is a click on it.
        const auto keyed = [t, click](const QModelIndex& at) {
            if (QTreeWidgetItem* item = t->itemFromIndex(at)) click(item);
        };
        auto* keys = new ItemKeys(*t, keyed, keyed);
        // A double click on an entry is the layer's double click on its text (a tree that takes values by
        // double click answers it there).
        const auto doubled = [this, win, &m](QTreeWidgetItem* item) {
            const ui::HTREEITEM h = Handle(item);
            m.Input(win, [h](ui::Window& x) {
                auto& tree = As<ui::TreeCtrl>(x);
                ui::Rect r;
                if (!tree.IsItem(h) || !tree.GetItemRect(h, r, true)) return;
                tree.SendLButtonDblClk({r.left + 2, (r.top + r.bottom) / 2});
            });
        };
        QObject::connect(t, &QTreeWidget::itemDoubleClicked, t,
                         [doubled](QTreeWidgetItem* item, int) { doubled(item); });
        keys->DoubleClickOnReturn([win] { return AnswersDoubleClick(win); },
                                  [t, doubled](const QModelIndex& at) {
                                      if (QTreeWidgetItem* item = t->itemFromIndex(at)) doubled(item);
                                  });
        const auto toggle = [this, win, &m](QTreeWidgetItem* item) {
            const ui::HTREEITEM h = Handle(item);
            m.Input(win, [h](ui::Window& x) {
                auto& tree = As<ui::TreeCtrl>(x);
                ui::Rect r;
                if (!tree.IsItem(h) || !tree.GetItemRect(h, r, false)) return;
                // The expand button lies in the indent left of the item.
                for (int dx = 1; dx <= 3 * ui::TreeCtrl::kIndent; ++dx) {
                    const ui::Point p{r.left + ui::TreeCtrl::kIndent * 3 - dx, (r.top + r.bottom) / 2};
                    unsigned where = 0;
                    if (tree.HitTest(p, &where) == h && where == ui::TVHT_ONITEMBUTTON) {
                        tree.Click(p);
                        return;
                    }
                }
                tree.Expand(h, ui::TreeExpand::Toggle);
            });
        };
        QObject::connect(t, &QTreeWidget::itemExpanded, t, toggle);
        QObject::connect(t, &QTreeWidget::itemCollapsed, t, toggle);
    }
    void Sync(ui::Window& w) override {
        auto* t = static_cast<QTreeWidget*>(widget.data());
        auto& tree = As<ui::TreeCtrl>(w);
        // Rebuilt when the items changed; otherwise only states are copied.
        std::string shape;
        Walk(tree, ui::TVI_ROOT, [&](ui::HTREEITEM h, int depth) {
            shape += std::to_string(h) + ":" + std::to_string(depth) + ":" + tree.GetItemText(h) + "\n";
        });
        if (shape != shape_) {
            shape_ = shape;
            t->clear();
            items_.clear();
            std::map<ui::HTREEITEM, QTreeWidgetItem*> made;
            Walk(tree, ui::TVI_ROOT, [&](ui::HTREEITEM h, int) {
                const ui::HTREEITEM parent = tree.GetParentItem(h);
                auto* item = parent == 0 || made.count(parent) == 0 ? new QTreeWidgetItem(t)
                                                                    : new QTreeWidgetItem(made[parent]);
                item->setText(0, Q(tree.GetItemText(h)));
                item->setData(0, Qt::UserRole, QVariant::fromValue<qulonglong>(h));
                made[h] = item;
                items_[h] = item;
            });
        }
        const bool checks = (tree.GetStyle() & ui::TVS_CHECKBOXES) != 0;
        for (auto& [h, item] : items_) {
            if (checks) item->setCheckState(0, tree.GetCheck(h) ? Qt::Checked : Qt::Unchecked);
            item->setExpanded(tree.IsExpanded(h));
            item->setSelected(tree.GetSelectedItem() == h);
        }
        TipCutItems(*t);
    }

private:
    static ui::HTREEITEM Handle(QTreeWidgetItem* item) {
        return static_cast<ui::HTREEITEM>(item->data(0, Qt::UserRole).toULongLong());
    }
    template <class F>
    static void Walk(const ui::TreeCtrl& tree, ui::HTREEITEM parent, F&& f, int depth = 0) {
        for (ui::HTREEITEM h = tree.GetChildItem(parent); h != 0; h = tree.GetNextSiblingItem(h)) {
            f(h, depth);
            Walk(tree, h, f, depth + 1);
        }
    }
    std::string shape_;
    std::map<ui::HTREEITEM, QTreeWidgetItem*> items_;
};

class TabBinding : public Binding {
public:
    TabBinding(ui::Window& w, QWidget* parent, Mirror& m)
        : Binding(new QWidget(parent)), mirror_(m), rows_(*widget, [win = &w, &m](int i) {
              m.Input(win, [i](ui::Window& x) { As<ui::TabCtrl>(x).ClickTab(i); });
          }) {
        // A tab control's body lies over the preview's graph: the cursor's moves pass on to it.
        widget->setMouseTracking(true);
    }
    void Sync(ui::Window& w) override {
        auto& tabs = As<ui::TabCtrl>(w);
        QStringList titles;
        for (int i = 0; i < tabs.GetItemCount(); ++i) titles.push_back(PlainText(tabs.GetItemText(i)));
        rows_.Set(titles, tabs.GetCurSel());
        if (rows_.RowCount() < 2) return;
        // The pages were placed below one row of tabs: they give the further rows their top, and their
        // own anchors then fit their controls into what is left (rather than scrolling).
        const DialogScale& scale = mirror_.Scale();
        const int top = static_cast<int>(std::ceil(rows_.Height() / scale.y));
        for (ui::Window* c : w.Children()) {
            if (!ui::IsWindow(c) || (c->GetStyle() & ui::WS_POPUP) != 0) continue;
            const ui::Rect r = c->GetRect();
            if (scale.ScreenY(r.top) < rows_.Height() && top < r.bottom)
                c->MoveWindow({r.left, top, r.right, r.bottom});
        }
    }
    // The pages of a tab control are its children, below the rows of tabs.
    bool HoldsChildren() const override { return true; }

private:
    Mirror& mirror_;
    TabRows rows_;
};

class SpinBinding : public Binding {
public:
    SpinBinding(ui::Window& w, QWidget* parent, Mirror& m) : Binding(new QWidget(parent)) {
        auto* layout = new QVBoxLayout(widget);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        ui::Window* win = &w;
        for (const int delta : {1, -1}) {
            auto* b = new QToolButton(widget);
            b->setArrowType(delta > 0 ? Qt::UpArrow : Qt::DownArrow);
            b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            layout->addWidget(b);
            QObject::connect(b, &QToolButton::clicked, b, [win, &m, delta] {
                m.Input(win, [delta](ui::Window& x) { As<ui::SpinButtonCtrl>(x).Step(delta); });
            });
        }
    }
    void Sync(ui::Window&) override {}
};

class SliderBinding : public Binding {
public:
    SliderBinding(ui::Window& w, QWidget* parent, Mirror& m) : Binding(new QSlider(Qt::Horizontal, parent)) {
        auto* s = static_cast<QSlider*>(widget.data());
        ui::Window* win = &w;
        QObject::connect(s, &QSlider::sliderMoved, s, [win, &m](int v) {
            m.Input(win, [v](ui::Window& x) { As<ui::SliderCtrl>(x).SlideTo(v); });
        });
        QObject::connect(s, &QSlider::actionTriggered, s, [s, win, &m](int) {
            if (s->isSliderDown()) return;
            const int v = s->sliderPosition();
            m.Input(win, [v](ui::Window& x) { As<ui::SliderCtrl>(x).SlideTo(v); });
        });
    }
    void Sync(ui::Window& w) override {
        auto* s = static_cast<QSlider*>(widget.data());
        auto& model = As<ui::SliderCtrl>(w);
        s->setRange(model.GetRangeMin(), model.GetRangeMax());
        if (!s->isSliderDown()) s->setValue(model.GetPos());
    }
};

class ProgressBinding : public Binding {
public:
    explicit ProgressBinding(QWidget* parent) : Binding(new QProgressBar(parent)) {}
    void Sync(ui::Window& w) override {
        auto* p = static_cast<QProgressBar*>(widget.data());
        int lower = 0, upper = 0;
        As<ui::ProgressCtrl>(w).GetRange(lower, upper);
        p->setRange(lower, upper);
        p->setValue(As<ui::ProgressCtrl>(w).GetPos());
    }
};

class RichEditBinding : public Binding {
public:
    RichEditBinding(QWidget* parent, Mirror& m) : Binding(new RtfView(parent, m.Services().pdf)) {}
    void Sync(ui::Window& w) override {
        // A control without rich text (a note such as "Ausgabedatei nicht vorhanden!") shows its plain text.
        static_cast<RtfView*>(widget.data())->SetRtf(As<ui::RichEditCtrl>(w).GetRtf(), w.GetWindowText());
    }
};

// A rich edit whose text lives in a document model (the host lends it): edited on screen.
class RichTextBinding : public Binding {
public:
    RichTextBinding(ui::Window& w, QWidget* parent, Mirror& m) : Binding(new RichTextEdit(w, parent, m)) {}
    void Sync(ui::Window& w) override { static_cast<RichTextEdit*>(widget.data())->SyncFrom(w); }
};

class GridBinding : public Binding {
public:
    GridBinding(ui::Window& w, QWidget* parent, Mirror& m) : Binding(new GridTable(w, parent, m)) {}
    void Sync(ui::Window& w) override { static_cast<GridTable*>(widget.data())->SyncFrom(w); }
};

class GraphBinding : public Binding {
public:
    GraphBinding(ui::Window& w, QWidget* parent, Mirror& m) : Binding(new GraphWidget(w, parent, m)) {}
    void Sync(ui::Window&) override { static_cast<GraphWidget*>(widget.data())->SyncFrom(); }
    bool HoldsChildren() const override { return true; }
};

}  // namespace

std::string KindOf(ui::Window& w, Mirror& m) {
    if (m.Services().scene && m.Services().scene(w) != nullptr) return "graph";
    if (dynamic_cast<CGridCtrl*>(&w)) return "grid";
    if (auto* b = dynamic_cast<ui::Button*>(&w)) {
        switch (b->GetButtonStyle()) {
            case ui::BS_CHECKBOX:
            case ui::BS_AUTOCHECKBOX:
            case ui::BS_3STATE:
            case ui::BS_AUTO3STATE:
                return "check";
            case ui::BS_RADIOBUTTON:
            case ui::BS_AUTORADIOBUTTON:
                return "radio";
            case ui::BS_GROUPBOX:
                return "group";
            case ui::BS_OWNERDRAW:
                return "ownerdraw";
            default:
                return "push";
        }
    }
    if (dynamic_cast<ui::Edit*>(&w)) return (w.GetStyle() & ui::ES_MULTILINE) != 0 ? "editml" : "edit";
    if (dynamic_cast<ui::Static*>(&w)) return "static";
    if (auto* c = dynamic_cast<ui::ComboBox*>(&w)) return c->IsDropList() ? "droplist" : "combo";
    if (dynamic_cast<ui::ListBox*>(&w)) return "list";
    if (dynamic_cast<ui::ListCtrl*>(&w)) return "listctrl";
    if (dynamic_cast<ui::TreeCtrl*>(&w)) return "tree";
    if (dynamic_cast<ui::TabCtrl*>(&w)) return "tab";
    if (dynamic_cast<ui::SpinButtonCtrl*>(&w)) return "spin";
    if (dynamic_cast<ui::SliderCtrl*>(&w)) return "slider";
    if (dynamic_cast<ui::ProgressCtrl*>(&w)) return "progress";
    if (dynamic_cast<ui::RichEditCtrl*>(&w))
        return m.Services().richEdit.document && m.Services().richEdit.document(w) != nullptr ? "richtext"
                                                                                              : "rich";
    if (dynamic_cast<ui::Dialog*>(&w) != nullptr && (w.GetStyle() & ui::WS_CHILD) != 0) return "page";
    return "window";
}

std::unique_ptr<Binding> MakeBinding(ui::Window& w, QWidget* parent, Mirror& m) {
    const std::string kind = KindOf(w, m);
    std::unique_ptr<Binding> b;
    if (kind == "graph")
        b = std::make_unique<GraphBinding>(w, parent, m);
    else if (kind == "grid")
        b = std::make_unique<GridBinding>(w, parent, m);
    else if (kind == "check")
        b = std::make_unique<ButtonBinding<QCheckBox>>(w, parent, m);
    else if (kind == "radio")
        b = std::make_unique<ButtonBinding<QRadioButton>>(w, parent, m);
    else if (kind == "group")
        b = std::make_unique<GroupBinding>(parent);
    else if (kind == "ownerdraw")
        b = std::make_unique<OwnerDrawBinding>(w, parent, m);
    else if (kind == "push")
        b = std::make_unique<ButtonBinding<QPushButton>>(w, parent, m);
    else if (kind == "edit")
        b = std::make_unique<EditBinding>(w, parent, m);
    else if (kind == "editml")
        b = std::make_unique<MultiLineEditBinding>(w, parent, m);
    else if (kind == "static")
        b = std::make_unique<StaticBinding>(parent);
    else if (kind == "combo" || kind == "droplist")
        b = std::make_unique<ComboBinding>(w, parent, m);
    else if (kind == "list")
        b = std::make_unique<ListBinding>(w, parent, m);
    else if (kind == "listctrl")
        b = std::make_unique<ListCtrlBinding>(w, parent, m);
    else if (kind == "tree")
        b = std::make_unique<TreeBinding>(w, parent, m);
    else if (kind == "tab")
        b = std::make_unique<TabBinding>(w, parent, m);
    else if (kind == "spin")
        b = std::make_unique<SpinBinding>(w, parent, m);
    else if (kind == "slider")
        b = std::make_unique<SliderBinding>(w, parent, m);
    else if (kind == "progress")
        b = std::make_unique<ProgressBinding>(parent);
    else if (kind == "rich")
        b = std::make_unique<RichEditBinding>(parent, m);
    else if (kind == "richtext")
        b = std::make_unique<RichTextBinding>(w, parent, m);
    else if (kind == "page")
        b = std::make_unique<PageBinding>(w, parent, m);
    else
        b = std::make_unique<ContainerBinding>(parent);
    b->widget->setObjectName(QString("ctl%1").arg(w.GetDlgCtrlID()));
    // Focus follows the layer's: the window's kill-focus handlers (validation) run as on a desktop.
    b->widget->installEventFilter(new FocusRelay(w, m, b->widget));
    return b;
}

}  // namespace ui_qt
