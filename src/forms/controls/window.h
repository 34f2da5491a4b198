#pragma once
// A top-level window of a definition: client size, fixed or sizeable border, title-bar buttons,
// placement, the tab walk and the window-wide keys (Ctrl+Tab page switching, accelerators), the mouse
// wheel only for the focused control, no tool tips, the result code.

#include "forms/builder.h"
#include "forms/control.h"

#include <QWidget>

namespace forms {

class PageControl;

class Window : public QWidget, public Control, public Loadable {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(int ClientWidth READ clientWidth WRITE setClientWidth)
    Q_PROPERTY(int ClientHeight READ clientHeight WRITE setClientHeight)
    Q_PROPERTY(BorderStyle BorderStyle READ borderStyle WRITE setBorderStyle)
    Q_PROPERTY(BorderIcons BorderIcons READ borderIcons WRITE setBorderIcons)
    Q_PROPERTY(Position Position READ position WRITE setPosition)
    Q_PROPERTY(bool KeyPreview READ keyPreview WRITE setKeyPreview)
    Q_PROPERTY(int PixelsPerInch MEMBER m_pixelsPerInch)
    Q_PROPERTY(int TextHeight MEMBER m_textHeight)
    Q_PROPERTY(int ModalResult READ modalResult WRITE setModalResult)

public:
    enum class BorderStyle { Sizeable, Single, Dialog, None };
    Q_ENUM(BorderStyle)
    enum BorderIcon { SystemMenu = 1, Minimize = 2, Maximize = 4 };
    Q_DECLARE_FLAGS(BorderIcons, BorderIcon)
    Q_FLAG(BorderIcons)
    enum class Position { Designed, MainFormCenter, ScreenCenter };
    Q_ENUM(Position)

    explicit Window(QWidget *parent = nullptr);
    ~Window() override;

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    int clientWidth() const { return m_clientSize.width(); }
    void setClientWidth(int width) { m_clientSize.setWidth(width); }
    int clientHeight() const { return m_clientSize.height(); }
    void setClientHeight(int height) { m_clientSize.setHeight(height); }
    BorderStyle borderStyle() const { return m_borderStyle; }
    void setBorderStyle(BorderStyle style) { m_borderStyle = style; }
    BorderIcons borderIcons() const { return m_borderIcons; }
    void setBorderIcons(BorderIcons icons) { m_borderIcons = icons; }
    Position position() const { return m_position; }
    void setPosition(Position position) { m_position = position; }
    bool keyPreview() const { return m_keyPreview; }
    void setKeyPreview(bool preview) { m_keyPreview = preview; }
    /// Copied from a button's result code on click; nothing reads it, as the window is never modal.
    int modalResult() const { return m_modalResult; }
    void setModalResult(int result) { m_modalResult = result; }

    /// The area the definition lays its controls out in (the window less any frame it draws itself).
    QRect clientRect() const { return contentsRect(); }
    QSize storedClientSize() const override { return m_clientSize; }

    /// Switches from fixed size to maximised: the docked regions grow with the client area.
    bool showMaximizedForStart() override;

    void loaded() override;

protected:
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool switchPagesFrom(QWidget *focus, bool forward);
    /// Whether a wheel turned at @p position (window coordinates) is over the focused control.
    bool wheelReachesFocus(QPoint position) const;

    QString m_caption;
    QSize m_clientSize;
    BorderStyle m_borderStyle = BorderStyle::Sizeable;
    BorderIcons m_borderIcons = BorderIcons(SystemMenu | Minimize | Maximize);
    Position m_position = Position::Designed;
    bool m_keyPreview = false;
    int m_pixelsPerInch = 96;
    int m_textHeight = 13;
    int m_modalResult = 0;
    bool m_shownOnce = false;
};

} // namespace forms

Q_DECLARE_OPERATORS_FOR_FLAGS(forms::Window::BorderIcons)
