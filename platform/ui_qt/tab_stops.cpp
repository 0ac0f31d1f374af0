#include "platform/ui_qt/tab_stops.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

namespace ui_qt {

namespace {

// Where each tab of the line starts (the end of the cell before it) and the stop it reaches.
std::vector<std::pair<qreal, qreal>> TabSpruenge(const QStringList& zellen, const QFontMetrics& fm,
                                                 const QList<qreal>& stopps, qreal weiter) {
    std::vector<std::pair<qreal, qreal>> out;
    qreal x = 0.0;
    for (qsizetype j = 0; j + 1 < zellen.size(); ++j) {
        x += fm.horizontalAdvance(zellen[j]);
        const auto ziel = std::upper_bound(stopps.begin(), stopps.end(), x);
        const qreal stopp = ziel != stopps.end() ? *ziel : (std::floor(x / weiter) + 1.0) * weiter;
        out.emplace_back(x, stopp);
        x = stopp;
    }
    return out;
}

}  // namespace

QList<qreal> TableTabStops(const QString& text, const QFontMetrics& fm) {
    QList<qreal> stopps;
    std::vector<QStringList> zeilen;
    qsizetype spalten = 0;
    for (const QString& zeile : text.split(u'\n')) {
        QString z = zeile;
        z.remove(u'\r');
        zeilen.push_back(z.split(u'\t'));
        spalten = std::max(spalten, zeilen.back().size());
    }
    if (spalten < 2) return stopps;
    const qreal luecke = fm.averageCharWidth();
    // The rows: each column as wide as its widest cell.
    qreal x = 0.0;
    for (qsizetype j = 0; j + 1 < spalten; ++j) {
        qreal breit = 0.0;
        for (const QStringList& z : zeilen)
            if (z.size() == spalten) breit = std::max<qreal>(breit, fm.horizontalAdvance(z[j]));
        x += breit + luecke;
        stopps.push_back(x);
    }
    // Where the rows' tabs start and land: a stop between the two would catch them.
    std::vector<std::pair<qreal, qreal>> belegt;
    for (const QStringList& z : zeilen)
        if (z.size() == spalten)
            for (const auto& sprung : TabSpruenge(z, fm, stopps, luecke)) belegt.push_back(sprung);
    // The other lines: a stop just after their cell where it catches none of the rows' tabs.
    for (const QStringList& z : zeilen) {
        if (z.size() == spalten || z.size() < 2) continue;
        qreal ende = 0.0;
        for (qsizetype j = 0; j + 1 < z.size(); ++j) {
            ende += fm.horizontalAdvance(z[j]);
            const qreal eigener = ende + luecke;
            const bool frei = std::none_of(belegt.begin(), belegt.end(), [eigener](const auto& s) {
                return s.first < eigener && eigener < s.second;
            });
            if (frei && !stopps.contains(eigener)) {
                stopps.insert(std::upper_bound(stopps.begin(), stopps.end(), eigener), eigener);
            }
            const auto ziel = std::upper_bound(stopps.begin(), stopps.end(), ende);
            ende = ziel != stopps.end() ? *ziel : ende + luecke;
        }
    }
    return stopps;
}

}  // namespace ui_qt
