// Shows the diagram at its size and reports clicks on it. The bitmap is
// drawn elsewhere; this widget only paints it. On a screen with finer
// device pixels it shows the same drawing made on the vector canvas at the
// screen's resolution, remade only when the picture has changed.
#pragma once

#include "canvas/sharp_picture.h"

#include <QImage>
#include <QWidget>

#include <functional>

namespace lambrika {

class DiagramView : public QWidget {
    Q_OBJECT

public:
    // image gives the current bitmap (fetched at every paint, so pending
    // drawing is flushed first); redraw makes the picture the bitmap shows
    // once more on another canvas.
    DiagramView(std::function<const QImage&()> image, DrawPicture redraw, QSize size, QWidget* parent);

    // The bitmap was drawn anew: repaints, and the sharp picture follows.
    void pictureChanged();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<const QImage&()> m_image;
    DrawPicture m_redraw;
    QImage m_sharp;  // null until needed and after the picture changed
};

}  // namespace lambrika
