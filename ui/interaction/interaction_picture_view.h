// Shows the interaction window's picture, an image made elsewhere at the screen's pixel
// ratio; this widget only paints it.
#pragma once

#include <QImage>
#include <QWidget>

namespace lambrika {

class InteractionPictureView : public QWidget {
    Q_OBJECT

public:
    InteractionPictureView(QSize size, QWidget* parent);

    void setImage(QImage image);
    const QImage& image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
};

}  // namespace lambrika
