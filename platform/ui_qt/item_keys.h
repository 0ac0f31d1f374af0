#pragma once
// The keys of a list or tree, handed on as the clicks they stand for. The view
// itself moves its current item by the arrow keys, Home, End and the page keys
// and toggles a check box by Space; the layer hears of none of that, so what it
// shows would stay with the item last clicked. After the view has handled a key,
// a new current item is reported as chosen, and Space on the current item as
// pressed; in a single-choice view an up or down key that leaves the current
// item where it is, unchosen, chooses it. Return or Enter on the current item is
// a double click on it where the program answers double clicks there (it opens or
// takes the entry); elsewhere the key goes on to the dialog, whose default button
// it presses. Mouse clicks do not pass here: they are reported by the view's click
// signals alone.

#include <QModelIndex>
#include <QObject>
#include <functional>

class QAbstractItemView;

namespace ui_qt {

class ItemKeys : public QObject {
public:
    // `chose` gets the item the keys made current; `pressed` the current item Space was pressed on.
    ItemKeys(QAbstractItemView& view, std::function<void(const QModelIndex&)> chose,
             std::function<void(const QModelIndex&)> pressed);
    // `answers` tells whether the program takes double clicks on the view now; `doubled` gets the
    // current item Return or Enter was pressed on when it does.
    void DoubleClickOnReturn(std::function<bool()> answers, std::function<void(const QModelIndex&)> doubled);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractItemView& view_;
    std::function<void(const QModelIndex&)> chose_;
    std::function<void(const QModelIndex&)> pressed_;
    std::function<bool()> answers_;
    std::function<void(const QModelIndex&)> doubled_;
};

}  // namespace ui_qt
