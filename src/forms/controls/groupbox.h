#pragma once
// A framed container with a caption. Docking keeps the frame and the caption line free; stored
// positions of its children count from its top-left corner. Its accelerator moves the focus to the
// first stop inside it.

#include "forms/control.h"

#include <QWidget>

namespace forms {

class GroupBox : public QWidget, public Control {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)

public:
    explicit GroupBox(QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

    QString defaultSkinSection() const override { return QStringLiteral("GROUPBOX"); }
    /// Frame and caption line: the height of the caption's font above, two pixels on the other sides.
    QMargins dockInsets() const override;
    bool hasAccelerator(QChar key) const override;
    void activateAccelerator(QChar key) override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
};

} // namespace forms
