#pragma once
// Static caption text. Non-windowed: it takes no focus and is drawn beneath the windowed controls
// of its container; transparent, so the container's colour shows behind the text. A disabled label
// blends its text towards the container's colour. Its accelerator, if its caption has one, moves the
// focus to the input it names.

#include "forms/builder.h"
#include "forms/control.h"
#include "forms/skinsections.h"

#include <QLabel>

namespace forms {

class Label : public QLabel, public Control, public Loadable {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ text WRITE setText)
    Q_PROPERTY(bool AutoSize READ autoSize WRITE setAutoSize)
    Q_PROPERTY(Alignment Alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(Layout Layout READ layout WRITE setLayout)
    Q_PROPERTY(bool WordWrap READ wordWrap WRITE setWordWrap)
    Q_PROPERTY(bool Transparent READ transparent WRITE setTransparent)
    Q_PROPERTY(bool ShowAccelChar READ showAccelChar WRITE setShowAccelChar)
    Q_PROPERTY(QWidget *FocusControl READ focusControl WRITE setFocusControl)

public:
    enum class Alignment { LeftJustify, RightJustify, Center };
    Q_ENUM(Alignment)
    enum class Layout { Top, Center, Bottom };
    Q_ENUM(Layout)

    explicit Label(QWidget *parent = nullptr);

    /// A label that sizes itself fits its caption once loaded: its width (unless docked to the top or
    /// bottom, filling, or wrapping) exactly, its height (unless docked left or right, or filling) at
    /// least. A right-justified label keeps its right edge.
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool autoSize) { m_autoSize = autoSize; }
    Alignment alignment() const { return m_alignment; }
    void setAlignment(Alignment alignment);
    Layout layout() const { return m_layout; }
    void setLayout(Layout layout);
    bool transparent() const { return m_transparent; }
    void setTransparent(bool transparent);
    /// Whether "&" marks an accelerator (shown underlined) rather than standing for itself.
    bool showAccelChar() const { return m_showAccelChar; }
    void setShowAccelChar(bool show);
    /// The input the label names; made the Qt buddy so assistive tools announce the caption with it.
    QWidget *focusControl() const { return buddy(); }
    void setFocusControl(QWidget *control) { setBuddy(control); }

    /// The colour the text is drawn in: the label's text colour, or while disabled that colour
    /// blended half way towards the colour of its container.
    QColor textColour() const;

    bool isWindowed() const override { return false; }
    QString defaultSkinSection() const override { return section::Label; }
    bool hasAccelerator(QChar key) const override;
    void activateAccelerator(QChar key) override;
    void loaded() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int textFlags() const;

    bool m_autoSize = true;
    bool m_transparent = true;
    bool m_showAccelChar = true;
    Alignment m_alignment = Alignment::LeftJustify;
    Layout m_layout = Layout::Top;
};

} // namespace forms
