#pragma once
// A click on tab `index` of a tab control's widget, whose tabs may stand in several rows (each row a
// QTabBar, top to bottom, tabs in order). False when there is no such tab.
#include <QTabBar>
#include <QTest>
#include <algorithm>

namespace qttest {

inline bool KlickeReiter(QWidget* reiter, int index) {
    if (reiter == nullptr) return false;
    QList<QTabBar*> zeilen = reiter->findChildren<QTabBar*>();
    std::sort(zeilen.begin(), zeilen.end(),
              [](const QTabBar* a, const QTabBar* b) { return a->y() < b->y(); });
    for (QTabBar* z : zeilen) {
        if (!z->isVisible()) continue;
        if (index < z->count()) {
            QTest::mouseClick(z, Qt::LeftButton, {}, z->tabRect(index).center());
            return true;
        }
        index -= z->count();
    }
    return false;
}

// How many tabs the rows of a tab control's widget hold.
inline int ReiterAnzahl(QWidget* reiter) {
    int n = 0;
    if (reiter != nullptr)
        for (const QTabBar* z : reiter->findChildren<QTabBar*>())
            if (z->isVisible()) n += z->count();
    return n;
}

}  // namespace qttest
