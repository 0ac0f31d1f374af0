#include "platform/ui_qt/list_wrap.h"

#include <QEvent>
#include <QListWidgetItem>
#include <QStringList>
#include <vector>

#include "platform/ui_qt/item_fit.h"
#include "platform/ui_qt/text_fit.h"

namespace ui_qt {

namespace {

// The model's text of an entry whose shown text carries the screen's breaks.
constexpr int kEntryRole = Qt::UserRole + 1;
// A continuation line stands this far in, under the entry's first line.
const QString kIndent = QStringLiteral("    ");

int Need(const QFontMetrics& fm, const QString& line) {
    const int advance = fm.horizontalAdvance(line);
    return advance + TextReserve(fm, advance);
}

// The text cut into pieces that each end at a break place: after a "+", and after a blank that no "="
// follows ("LK[2],Ed = " stays together with its "=").
std::vector<QString> Pieces(const QString& text) {
    std::vector<QString> pieces;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool plus = text[i] == u'+';
        const bool blank = text[i] == u' ' && (i + 1 >= text.size() || text[i + 1] != u'=');
        if (plus || blank) {
            pieces.push_back(text.mid(start, i + 1 - start));
            start = i + 1;
        }
    }
    if (start < text.size()) pieces.push_back(text.mid(start));
    return pieces;
}

}  // namespace

QString WrapEntry(const QFontMetrics& fm, const QString& text, int room) {
    if (text.contains(u'\n') || Need(fm, text) <= room) return text;
    QStringList lines{QString()};
    for (const QString& piece : Pieces(text)) {
        const QString indent = lines.size() > 1 ? kIndent : QString();
        const QString joined = lines.back() + piece;
        // A piece wider than the room alone stands whole on its line.
        if (lines.back().trimmed().isEmpty() || Need(fm, indent + joined.trimmed()) <= room)
            lines.back() = joined;
        else
            lines.push_back(piece);
    }
    for (QString& line : lines) line = line.trimmed();
    return lines.join(QStringLiteral("\n") + kIndent);
}

bool IsWrappedEntry(const QListWidgetItem& item) {
    return item.data(kEntryRole).isValid();
}

void WrappingList::SetEntry(int row, const QString& text) {
    QListWidgetItem* it = item(row);
    if (it == nullptr || it->data(kEntryRole).toString() == text) return;
    it->setData(kEntryRole, text);
    it->setText(WrapEntry(fontMetrics(), text, Room()));
}

QString WrappingList::Entry(int row) const {
    const QListWidgetItem* it = item(row);
    return it == nullptr ? QString() : it->data(kEntryRole).toString();
}

void WrappingList::Rewrap() {
    const int room = Room();
    for (int i = 0; i < count(); ++i) {
        QListWidgetItem* it = item(i);
        // An entry set as plain text (a list that does not wrap) is shown as it is.
        if (!it->data(kEntryRole).isValid()) continue;
        const QString wrapped = WrapEntry(fontMetrics(), it->data(kEntryRole).toString(), room);
        if (it->text() != wrapped) it->setText(wrapped);
    }
}

int WrappingList::Room() const {
    return ListTextRoom(*this);
}

bool WrappingList::viewportEvent(QEvent* e) {
    // The viewport narrows when the vertical scroll bar comes: the entries wrap to what is left.
    if (e->type() == QEvent::Resize) Rewrap();
    return QListWidget::viewportEvent(e);
}

void WrappingList::changeEvent(QEvent* e) {
    QListWidget::changeEvent(e);
    if (e->type() == QEvent::FontChange) Rewrap();
}

}  // namespace ui_qt
