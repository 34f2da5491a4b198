#pragma once
// A push button showing a caption and an icon. Space, Enter or its accelerator click it while it
// can take the focus. A result code, when it has one, is copied to its window on every click; the
// window is never modal, so nothing else follows.

#include "forms/controls/buttonbase.h"
#include "forms/skinsections.h"

namespace forms {

class ImageButton : public ButtonBase {
    Q_OBJECT
    Q_PROPERTY(int ModalResult READ modalResult WRITE setModalResult)

public:
    explicit ImageButton(QWidget *parent = nullptr);

    /// 0: none. 1 OK, 2 Cancel, 3 Abort, 4 Retry, 5 Ignore, 6 Yes, 7 No.
    int modalResult() const { return m_modalResult; }
    void setModalResult(int result) { m_modalResult = result; }
    int resultCode() const override { return m_modalResult; }

    QString defaultSkinSection() const override { return section::Button; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void copyResultToWindow();

    int m_modalResult = 0;
};

} // namespace forms
