#include "platform/ui_qt/tab_rows.h"

#include <QKeyEvent>
#include <QProxyStyle>
#include <QSignalBlocker>
#include <QStyleOptionTab>
#include <algorithm>
#include <limits>

namespace ui_qt {

namespace {

// Tabs with a narrower margin beside their texts, so that a row holds more whole titles.
class CompactTabStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override {
        if (m == PM_TabBarTabHSpace) return w == nullptr ? 12 : w->fontMetrics().averageCharWidth() * 2;
        return QProxyStyle::pixelMetric(m, o, w);
    }
};

// What a row leaves free beside its tabs (the bar's frame).
constexpr int kRowReserve = 4;

}  // namespace

class TabRows::Row : public QTabBar {
public:
    explicit Row(QWidget* parent) : QTabBar(parent) {}
    int first = 0;                 // the control's index of the row's first tab
    bool holdsCurrent = true;      // false: the row's own current tab is not the control's
    std::function<bool(int)> key;  // a key that chooses a tab; false: not such a key

protected:
    // The bar's own arrow keys would only move its drawn tab, never the control's page, and stop at the
    // row's end: the control's tab is chosen instead, across the rows.
    void keyPressEvent(QKeyEvent* e) override {
        if (e->modifiers() == Qt::NoModifier && key && key(e->key()))
            e->accept();
        else
            QTabBar::keyPressEvent(e);
    }
    void initStyleOption(QStyleOptionTab* option, int tabIndex) const override {
        QTabBar::initStyleOption(option, tabIndex);
        if (holdsCurrent) return;
        option->state &= ~QStyle::State_Selected;
        option->selectedPosition = QStyleOptionTab::NotAdjacent;
    }
};

TabRows::TabRows(QWidget& holder, std::function<void(int)> chosen)
    : holder_(holder), chosen_(std::move(chosen)) {
    AddRow();
}

TabRows::Row& TabRows::AddRow() {
    auto* row = new Row(&holder_);
    row->setExpanding(false);
    row->setUsesScrollButtons(false);
    row->setElideMode(Qt::ElideNone);
    auto* style = new CompactTabStyle;
    style->setParent(row);
    row->setStyle(style);
    row->setDrawBase(true);
    // A click on a tab takes the focus, as a tab control's does: the arrow keys then walk the tabs.
    row->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(row, &QTabBar::tabBarClicked, row, [this, row](int i) {
        if (i >= 0 && chosen_) chosen_(row->first + i);
    });
    row->key = [this](int key) { return Step(key); };
    row->show();
    rows_.push_back(row);
    return *row;
}

std::vector<int> TabRows::Split(const std::vector<int>& needs, int width) {
    const std::size_t n = needs.size();
    std::vector<long> prefix(n + 1, 0);
    for (std::size_t i = 0; i < n; ++i) prefix[i + 1] = prefix[i] + needs[i];
    constexpr long kNone = std::numeric_limits<long>::max();
    for (std::size_t k = 1; k <= n; ++k) {
        // widest[r][i]: the narrowest widest row when the first i tabs fill r rows; cut[r][i]: where the
        // last of those rows begins.
        std::vector<std::vector<long>> widest(k + 1, std::vector<long>(n + 1, kNone));
        std::vector<std::vector<std::size_t>> cut(k + 1, std::vector<std::size_t>(n + 1, 0));
        widest[0][0] = 0;
        for (std::size_t r = 1; r <= k; ++r)
            for (std::size_t i = r; i <= n; ++i)
                for (std::size_t j = r - 1; j < i; ++j) {
                    if (widest[r - 1][j] == kNone) continue;
                    const long w = std::max(widest[r - 1][j], prefix[i] - prefix[j]);
                    // On a tie the earlier rows take more: they are read first.
                    if (w <= widest[r][i]) {
                        widest[r][i] = w;
                        cut[r][i] = j;
                    }
                }
        // One tab a row is the last resort, even where a title alone is wider than the room.
        if (widest[k][n] > width && k < n) continue;
        std::vector<int> counts(k);
        for (std::size_t r = k, i = n; r > 0; --r) {
            counts[r - 1] = static_cast<int>(i - cut[r][i]);
            i = cut[r][i];
        }
        return counts;
    }
    return {};
}

void TabRows::Set(const QStringList& titles, int current) {
    current_ = current;
    total_ = static_cast<int>(titles.size());
    const Row& probe = *rows_.front();
    const int margin = probe.style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, &probe);
    std::vector<int> needs;
    for (const QString& t : titles) needs.push_back(probe.fontMetrics().horizontalAdvance(t) + margin);
    int oneRow = kRowReserve;
    for (const int n : needs) oneRow += n;
    holder_.setProperty(kOneRowNeed, oneRow);
    std::vector<int> counts = Split(needs, holder_.width() - kRowReserve);
    if (counts.empty()) counts.push_back(0);
    while (rows_.size() < counts.size()) AddRow();
    while (rows_.size() > counts.size()) {
        // Deferred: the row may be the one whose click is being handled.
        rows_.back()->hide();
        rows_.back()->deleteLater();
        rows_.pop_back();
    }
    const bool several = rows_.size() > 1;
    int first = 0, top = 0;
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        Row& row = *rows_[r];
        const QSignalBlocker block(&row);
        const int count = counts[r];
        while (row.count() > count) row.removeTab(row.count() - 1);
        for (int i = 0; i < count; ++i) {
            if (i >= row.count()) row.addTab(QString());
            if (row.tabText(i) != titles[first + i]) row.setTabText(i, titles[first + i]);
        }
        row.first = first;
        row.setProperty(kFirstTab, first);
        // Every row as wide as the control, so that the rows read as one block.
        row.setExpanding(several);
        row.setDrawBase(r + 1 == rows_.size());
        const bool holds = current >= first && current < first + count;
        if (holds) row.setCurrentIndex(current - first);
        if (row.holdsCurrent != holds) {
            row.holdsCurrent = holds;
            row.update();
        }
        const int height = row.sizeHint().height();
        row.setGeometry(0, top, holder_.width(), height);
        top += height;
        first += count;
    }
}

bool TabRows::Step(int key) {
    int target = current_;
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            target = current_ - 1;
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            target = current_ + 1;
            break;
        case Qt::Key_Home:
            target = 0;
            break;
        case Qt::Key_End:
            target = total_ - 1;
            break;
        default:
            return false;
    }
    if (target < 0 || target >= total_ || target == current_) return true;
    if (chosen_) chosen_(target);
    // The focus goes with the chosen tab into its row, so that the next key walks on from there.
    if (QTabBar* row = RowOf(target)) row->setFocus(Qt::TabFocusReason);
    return true;
}

int TabRows::Height() const {
    const Row* last = rows_.back();
    return last->y() + last->height();
}

int TabRows::ExtraHeight() const {
    return Height() - rows_.front()->height();
}

QTabBar* TabRows::RowOf(int index, int* position) const {
    for (Row* row : rows_)
        if (index >= row->first && index < row->first + row->count()) {
            if (position != nullptr) *position = index - row->first;
            return row;
        }
    return nullptr;
}

}  // namespace ui_qt
