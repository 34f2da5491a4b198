#pragma once
// An image list: a fixed slot size and indexed images, handed out at any size with alpha.
// (A minimal base: the icon module's image list and glyph list build on it.)

#include <QImage>
#include <QObject>
#include <QSize>

class QPainter;

namespace forms {

class ImageList : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Width READ slotWidth WRITE setSlotWidth)
    Q_PROPERTY(int Height READ slotHeight WRITE setSlotHeight)

public:
    explicit ImageList(QObject *parent = nullptr) : QObject(parent) {}

    int slotWidth() const { return m_slotSize.width(); }
    void setSlotWidth(int width) { m_slotSize.setWidth(width); }
    int slotHeight() const { return m_slotSize.height(); }
    void setSlotHeight(int height) { m_slotSize.setHeight(height); }
    QSize slotSize() const { return m_slotSize; }

    virtual int count() const { return 0; }
    /// The item at @p index with an alpha channel, at @p size (the slot size when empty);
    /// an empty image for an index out of range.
    virtual QImage image(int index, const QSize &size = QSize()) const
    {
        Q_UNUSED(index);
        Q_UNUSED(size);
        return {};
    }

private:
    QSize m_slotSize{16, 16};
};

} // namespace forms
