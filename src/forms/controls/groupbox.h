#pragma once
// A framed container with a caption in the frame's top edge. Docking keeps the frame and the caption
// line free; stored positions of its children count from its top-left corner. Its accelerator moves the
// focus to the first stop inside it.

#include "forms/control.h"
#include "forms/skinsections.h"

#include <QWidget>

namespace forms {

class GroupBox : public QWidget, public Control {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)

public:
    explicit GroupBox(QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

    QString defaultSkinSection() const override { return section::GroupBox; }
    /// The one measure the frame and everything inside it follow: the caption's line height. The
    /// frame's top line runs through the middle of that line, so the caption sits in the top edge.
    int captionHeight() const { return fontMetrics().height(); }
    /// Where the frame's lines run.
    QRect frameRect() const { return rect().adjusted(0, captionHeight() / 2, 0, 0); }
    /// Inside the frame and below the caption line: where children dock and a radio group's items stand.
    QRect contentRect() const { return rect() - dockInsets(); }
    /// Frame and caption line: the caption line above, two pixels on the other sides.
    QMargins dockInsets() const override;
    bool hasAccelerator(QChar key) const override;
    void activateAccelerator(QChar key) override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    /// The caption starts this far in from the left edge.
    static constexpr int kCaptionIndent = 8;

    QString m_caption;
};

} // namespace forms
