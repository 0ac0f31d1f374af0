#pragma once
// A group box as the layer lays it out: its title stands in its top edge, the edge's line runs through the
// middle of the title, and its controls start one line below its top. Qt's styles put the title above the
// frame and let the frame's line run below it (Fusion: a line and a few pixels down), right through the
// first row of controls the layer placed there.

#include <QGroupBox>
#include <QRect>

namespace ui_qt {

class GroupFrame : public QGroupBox {
public:
    explicit GroupFrame(QWidget* parent);
    // Where the title is drawn, in the frame's own pixels (empty without a title).
    QRect TitleRect() const;
    // Where the frame's controls lie clear of its lines and its title, in the frame's own pixels.
    QRect InnerRect() const;

protected:
    void paintEvent(QPaintEvent* e) override;
};

}  // namespace ui_qt
