#pragma once
// A container with optional outer and inner bevels and a border width, which docking keeps free.
// A panel may fit its size to its content (its height when docked to the top or bottom, its width
// when docked to a side, both when free), and may itself be a tab stop before its children.

#include "forms/control.h"
#include "forms/skinsections.h"

#include <QWidget>

namespace forms {

class Panel : public QWidget, public Control {
    Q_OBJECT
    Q_PROPERTY(Bevel BevelOuter READ bevelOuter WRITE setBevelOuter)
    Q_PROPERTY(Bevel BevelInner READ bevelInner WRITE setBevelInner)
    Q_PROPERTY(int BevelWidth READ bevelWidth WRITE setBevelWidth)
    Q_PROPERTY(int BorderWidth READ borderWidth WRITE setBorderWidth)
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(bool AutoSize READ autoSize WRITE setAutoSize)

public:
    enum class Bevel { None, Lowered, Raised, Space };
    Q_ENUM(Bevel)

    explicit Panel(QWidget *parent = nullptr);

    Bevel bevelOuter() const { return m_bevelOuter; }
    void setBevelOuter(Bevel bevel) { m_bevelOuter = bevel; }
    Bevel bevelInner() const { return m_bevelInner; }
    void setBevelInner(Bevel bevel) { m_bevelInner = bevel; }
    int bevelWidth() const { return m_bevelWidth; }
    void setBevelWidth(int width) { m_bevelWidth = width; }
    int borderWidth() const { return m_borderWidth; }
    void setBorderWidth(int width) { m_borderWidth = width; }
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption) { m_caption = caption; }
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool autoSize) { m_autoSize = autoSize; }

    /// A panel marked as a tab stop is itself a stop, before its children; otherwise it takes no focus.
    void setTabStop(bool stop) override;
    QString defaultSkinSection() const override { return section::Panel; }
    QMargins dockInsets() const override;
    QSize dockSize() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Bevel m_bevelOuter = Bevel::Raised;
    Bevel m_bevelInner = Bevel::None;
    int m_bevelWidth = 1;
    int m_borderWidth = 0;
    QString m_caption;
    bool m_autoSize = false;
};

/// Draws a one-level bevel of @p width inside @p rect and returns the rect inside it.
QRect drawBevel(QPainter &painter, const QRect &rect, Panel::Bevel bevel, int width, const QPalette &palette);

} // namespace forms
