#pragma once
// Static caption text. Non-windowed: it takes no focus and is drawn beneath the windowed controls
// of its container; transparent, so the container's colour shows behind the text.

#include "forms/control.h"

#include <QLabel>

namespace forms {

class Label : public QLabel, public Control {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ text WRITE setText)
    Q_PROPERTY(bool AutoSize READ autoSize WRITE setAutoSize)
    Q_PROPERTY(Alignment Alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(bool WordWrap READ wordWrap WRITE setWordWrap)
    Q_PROPERTY(bool Transparent READ transparent WRITE setTransparent)
    Q_PROPERTY(QWidget *FocusControl READ focusControl WRITE setFocusControl)

public:
    enum class Alignment { LeftJustify, RightJustify, Center };
    Q_ENUM(Alignment)

    explicit Label(QWidget *parent = nullptr);

    /// Stored sizes are the fitted sizes the label was laid out with; the setting is kept for reference.
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool autoSize) { m_autoSize = autoSize; }
    Alignment alignment() const { return m_alignment; }
    void setAlignment(Alignment alignment);
    bool transparent() const { return m_transparent; }
    void setTransparent(bool transparent) { m_transparent = transparent; }
    /// The input the label names; made the Qt buddy so assistive tools announce the caption with it.
    QWidget *focusControl() const { return buddy(); }
    void setFocusControl(QWidget *control) { setBuddy(control); }

    bool isWindowed() const override { return false; }

private:
    bool m_autoSize = true;
    bool m_transparent = true;
    Alignment m_alignment = Alignment::LeftJustify;
};

} // namespace forms
