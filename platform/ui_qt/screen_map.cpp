#include "platform/ui_qt/screen_map.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextTable>
#include <QToolTip>
#include <QTreeWidget>
#include <QWidget>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/ui_qt/graph_widget.h"
#include "platform/ui_qt/rich_text_document.h"
#include "platform/ui_qt/tab_rows.h"
#include "platform/vistra/scene2d.h"
#include "platform/vistra/scene3d.h"

namespace ui_qt {

namespace {

// Tabs and line ends would break a line of the map.
std::string Einzeilig(const QString& text) {
    std::string s = text.toStdString();
    for (char& c : s)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return s;
}

void Rechteck(std::ostream& out, const QWidget& w) {
    const QPoint p = w.mapToGlobal(QPoint(0, 0));
    out << '\t' << p.x() << '\t' << p.y() << '\t' << w.width() << '\t' << w.height();
}

std::string Name(const QWidget& w) {
    return w.objectName().isEmpty() ? std::string("-") : Einzeilig(w.objectName());
}

int Tinte(const QPixmap& bild) {
    const QImage img = bild.toImage();
    if (img.width() <= 0 || img.height() <= 0) return 0;
    long n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += qGray(img.pixel(x, y)) < 230 ? 1 : 0;
    return static_cast<int>(1000 * n / (static_cast<long>(img.width()) * img.height()));
}

void Text(std::ostream& out, const std::string& titel, const QWidget& w, const QString& text);

void Grafik(std::ostream& out, const std::string& titel, const GraphWidget& g) {
    if (const vistra::Scene3D* s3 = g.Scene3D()) {
        for (const auto& [zeile, text] : s3->Titles())
            if (!text.empty())
                out << "titel3d\t" << titel << '\t' << Name(g) << '\t' << zeile << '\t'
                    << Einzeilig(QString::fromStdString(text)) << '\n';
        return;
    }
    vistra::Scene2D* s = g.Scene();
    if (s == nullptr) return;
    // Through ten units, so that the pixels' rounding stays below a tenth of a pixel per unit.
    const QPoint o = g.mapToGlobal(g.PixelOf(0, 0));
    const QPoint x = g.mapToGlobal(g.PixelOf(10, 0));
    const QPoint y = g.mapToGlobal(g.PixelOf(0, 10));
    out << "grafik\t" << titel << '\t' << Name(g);
    Rechteck(out, g);
    out << '\t' << o.x() << '\t' << o.y() << '\t' << (x.x() - o.x()) / 10.0 << '\t' << (x.y() - o.y()) / 10.0
        << '\t' << (y.x() - o.x()) / 10.0 << '\t' << (y.y() - o.y()) / 10.0 << '\t';
    vistra::Box gummi;
    if (const auto& linie = s->RubberLine()) {
        gummi.Add(linie->first);
        gummi.Add(linie->second);
    }
    for (const vistra::Object2D& obj : s->Objects())
        if (obj.pickId == -1) gummi.Add(vistra::Bounds(obj));
    if (gummi.Empty())
        out << '-';
    else
        out << gummi.xmin << ',' << gummi.ymin << ',' << gummi.xmax << ',' << gummi.ymax;
    out << '\n';
    if (const QRect r = g.ContentBox(); !r.isEmpty()) {
        const QPoint p = g.mapToGlobal(r.topLeft());
        out << "inhalt\t" << titel << '\t' << Name(g) << '\t' << p.x() << '\t' << p.y() << '\t' << r.width()
            << '\t' << r.height() << '\n';
    }
    if (const QRect r = g.WindowRoom(); !r.isEmpty()) {
        const QPoint p = g.mapToGlobal(r.topLeft());
        out << "fensterraum\t" << titel << '\t' << Name(g) << '\t' << p.x() << '\t' << p.y() << '\t'
            << r.width() << '\t' << r.height() << '\n';
    }
    for (const GraphWidget::PaintedLabel& l : g.PaintedLabels()) {
        vistra::Box b;
        for (const vistra::Pt p : l.corners) b.Add(p);
        const QPoint p =
            g.mapToGlobal(g.DrawingArea().topLeft() +
                          QPoint(static_cast<int>(std::floor(b.xmin)), static_cast<int>(std::floor(b.ymin))));
        out << "beschriftung\t" << titel << '\t' << Name(g) << '\t' << p.x() << '\t' << p.y() << '\t'
            << static_cast<int>(std::ceil(b.xmax - b.xmin)) << '\t'
            << static_cast<int>(std::ceil(b.ymax - b.ymin)) << '\t'
            << Einzeilig(QString::fromStdString(l.text)) << '\n';
    }
    // The line under the drawing (a result's largest and smallest value).
    Text(out, titel, g, QString::fromStdString(s->StatusText()));
    // The status line as the last paint showed it: its place and its one message.
    if (const QRect r = g.StatusLine(); !r.isEmpty()) {
        const QPoint p = g.mapToGlobal(r.topLeft());
        out << "status\t" << titel << '\t' << Name(g) << '\t' << p.x() << '\t' << p.y() << '\t' << r.width()
            << '\t' << r.height() << '\t' << Einzeilig(g.StatusShown()) << '\n';
    }
}

// The entries the list or tree shows in its viewport, each where a click on its text lands.
void Eintraege(std::ostream& out, const std::string& titel, const QTreeWidget& t) {
    const QRect sicht = t.viewport()->rect();
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&t)); *it != nullptr; ++it) {
        const QRect r = t.visualItemRect(*it).intersected(sicht);
        if (r.isEmpty() || (*it)->isHidden()) continue;
        const QPoint p = t.viewport()->mapToGlobal(r.topLeft());
        out << "eintrag\t" << titel << '\t' << Name(t) << '\t' << p.x() << '\t' << p.y() << '\t' << r.width()
            << '\t' << r.height() << '\t' << Einzeilig((*it)->text(0)) << '\n';
    }
}

// The entries of a list box as far as they are shown, each where a click on its text lands.
void Eintraege(std::ostream& out, const std::string& titel, const QListWidget& l) {
    const QRect sicht = l.viewport()->rect();
    for (int i = 0; i < l.count(); ++i) {
        const QListWidgetItem* item = l.item(i);
        const QRect r = l.visualItemRect(item).intersected(sicht);
        if (r.isEmpty() || item->isHidden()) continue;
        const QPoint p = l.viewport()->mapToGlobal(r.topLeft());
        out << "eintrag\t" << titel << '\t' << Name(l) << '\t' << p.x() << '\t' << p.y() << '\t' << r.width()
            << '\t' << r.height() << '\t' << Einzeilig(item->text()) << '\n';
    }
}

// The entries of another list view (the list a drop list opens) as far as they are shown.
void Eintraege(std::ostream& out, const std::string& titel, const QListView& l) {
    const QAbstractItemModel* model = l.model();
    if (model == nullptr) return;
    const QRect sicht = l.viewport()->rect();
    for (int i = 0; i < model->rowCount(l.rootIndex()); ++i) {
        const QModelIndex index = model->index(i, l.modelColumn(), l.rootIndex());
        const QRect r = l.visualRect(index).intersected(sicht);
        if (r.isEmpty() || l.isRowHidden(i)) continue;
        const QPoint p = l.viewport()->mapToGlobal(r.topLeft());
        out << "eintrag\t" << titel << '\t' << Name(l) << '\t' << p.x() << '\t' << p.y() << '\t' << r.width()
            << '\t' << r.height() << '\t' << Einzeilig(index.data().toString()) << '\n';
    }
}

// The cells a table shows, each where a click on it lands (row and column of the table, from 0).
void Zellen(std::ostream& out, const std::string& titel, const QTableWidget& t) {
    const QRect sicht = t.viewport()->rect();
    for (int r = 0; r < t.rowCount(); ++r)
        for (int c = 0; c < t.columnCount(); ++c) {
            const QTableWidgetItem* item = t.item(r, c);
            const QRect feld = t.visualRect(t.model()->index(r, c)).intersected(sicht);
            if (feld.isEmpty() || t.isRowHidden(r) || t.isColumnHidden(c)) continue;
            const QPoint p = t.viewport()->mapToGlobal(feld.topLeft());
            out << "zelle\t" << titel << '\t' << Name(t) << '\t' << p.x() << '\t' << p.y() << '\t'
                << feld.width() << '\t' << feld.height() << '\t' << r << ',' << c << '\t'
                << (item != nullptr ? Einzeilig(item->text()) : std::string()) << '\n';
        }
}

// The cells of the tables in a rich text as far as they are shown, each where its text stands (rows
// counted over all tables of the text, from 0).
void TextZellen(std::ostream& out, const std::string& titel, const QTextEdit& t) {
    const QRect sicht = t.viewport()->rect();
    const QPoint versatz(-t.horizontalScrollBar()->value(), -t.verticalScrollBar()->value());
    QAbstractTextDocumentLayout* layout = t.document()->documentLayout();
    int zeilen = 0;
    for (QTextFrame* rahmen : t.document()->rootFrame()->childFrames()) {
        const auto* tabelle = qobject_cast<QTextTable*>(rahmen);
        if (tabelle == nullptr) continue;
        for (int r = 0; r < tabelle->rows(); ++r)
            for (int c = 0; c < tabelle->columns(); ++c) {
                const QTextTableCell zelle = tabelle->cellAt(r, c);
                QRectF feld;
                QString text;
                for (QTextFrame::iterator it = zelle.begin(); !it.atEnd(); ++it) {
                    const QTextBlock b = it.currentBlock();
                    if (!b.isValid()) continue;
                    feld = feld.united(layout->blockBoundingRect(b));
                    text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + b.text();
                }
                text.removeIf(IsLastCellEnd);
                const QRect r0 = feld.toAlignedRect().translated(versatz).intersected(sicht);
                if (r0.isEmpty()) continue;
                const QPoint p = t.viewport()->mapToGlobal(r0.topLeft());
                out << "textzelle\t" << titel << '\t' << Name(t) << '\t' << p.x() << '\t' << p.y() << '\t'
                    << r0.width() << '\t' << r0.height() << '\t' << zeilen + r << ',' << c << '\t'
                    << Einzeilig(text) << '\n';
            }
        zeilen += tabelle->rows();
    }
}

// A text the window shows (a label, a message, a read-only page), on one line; a long one (a document
// in an editor) only as far as a test reads a message.
void Text(std::ostream& out, const std::string& titel, const QWidget& w, const QString& text) {
    constexpr int kLaengsterText = 1000;
    if (text.trimmed().isEmpty()) return;
    out << "text\t" << titel << '\t' << Name(w);
    Rechteck(out, w);
    out << '\t' << Einzeilig(text.left(kLaengsterText)) << '\n';
}

void Fenster(std::ostream& out, QWidget& fenster) {
    const std::string titel = Einzeilig(fenster.windowTitle());
    out << "fenster\t" << titel;
    Rechteck(out, fenster);
    out << '\n';
    for (QWidget* w : fenster.findChildren<QWidget*>()) {
        if (!w->isVisible() || w->window() != &fenster) continue;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            out << "knopf\t" << titel << '\t' << Name(*b);
            Rechteck(out, *b);
            out << '\t' << (b->isEnabled() ? 1 : 0) << '\t' << (b->icon().isNull() ? 0 : 1) << '\t'
                << Einzeilig(b->text()) << '\n';
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            out << "feld\t" << titel << '\t' << Name(*e);
            Rechteck(out, *e);
            out << '\t' << Einzeilig(e->text()) << '\n';
        } else if (auto* t = qobject_cast<QTabBar*>(w)) {
            // A tab counts by its control's index, whichever row it stands in.
            const int erster = t->property(kFirstTab).toInt();
            for (int i = 0; i < t->count(); ++i) {
                const QRect r = t->tabRect(i);
                const QPoint p = t->mapToGlobal(r.topLeft());
                out << "reiter\t" << titel << '\t' << erster + i << '\t' << p.x() << '\t' << p.y() << '\t'
                    << r.width() << '\t' << r.height() << '\t' << Einzeilig(t->tabText(i)) << '\n';
            }
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            const QPixmap bild = l->pixmap();
            if (bild.isNull()) {
                Text(out, titel, *l, l->text());
                continue;
            }
            out << "bild\t" << titel << '\t' << Name(*l);
            Rechteck(out, *l);
            out << '\t' << Tinte(bild) << '\n';
        } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
            Text(out, titel, *t, t->toPlainText());
            TextZellen(out, titel, *t);
        } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
            Text(out, titel, *p, p->toPlainText());
        } else if (auto* tabelle = qobject_cast<QTableWidget*>(w)) {
            Zellen(out, titel, *tabelle);
        } else if (auto* liste = qobject_cast<QListWidget*>(w)) {
            Eintraege(out, titel, *liste);
        } else if (auto* g = dynamic_cast<GraphWidget*>(w)) {
            Grafik(out, titel, *g);
        } else if (auto* baum = qobject_cast<QTreeWidget*>(w)) {
            Eintraege(out, titel, *baum);
        } else if (auto* ansicht = qobject_cast<QListView*>(w)) {
            Eintraege(out, titel, *ansicht);
        }
    }
}

}  // namespace

std::string ScreenMapPath() {
    const char* p = std::getenv("KELF_SCREEN_MAP");
    return p != nullptr ? p : "";
}

void WriteScreenMap(const std::string& path) {
    std::ostringstream out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->inherits("QTipLabel") == false) Fenster(out, *w);
    if (QToolTip::isVisible()) out << "tipp\t" << Einzeilig(QToolTip::text()) << '\n';
    // The widgets under the cursor, innermost first (what a move of the mouse reaches).
    out << "unter";
    for (QWidget* w = QApplication::widgetAt(QCursor::pos()); w != nullptr; w = w->parentWidget())
        out << '\t' << w->metaObject()->className() << ':' << Name(*w) << ':'
            << (w->hasMouseTracking() ? 1 : 0);
    out << '\n';
    const std::string neu = path + ".neu";
    {
        std::ofstream datei(neu, std::ios::trunc);
        datei << out.str();
        if (!datei) return;
    }
    std::error_code ec;
    std::filesystem::rename(neu, path, ec);
}

}  // namespace ui_qt
