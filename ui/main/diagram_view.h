// Shows the diagram bitmap at its size and reports clicks on it. The bitmap
// is drawn elsewhere; this widget only paints it.
#pragma once

#include <QWidget>

#include <functional>

namespace lambrika {

class DiagramView : public QWidget {
    Q_OBJECT

public:
    // image gives the current bitmap (fetched at every paint, so pending
    // drawing is flushed first).
    DiagramView(std::function<const QImage&()> image, QSize size, QWidget* parent);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<const QImage&()> m_image;
};

}  // namespace lambrika
