#pragma once
// A multi-line input bound to a field by name. No data source is ever attached, so it stays empty
// and is read-only as a native control; Tab moves the focus on as in any other input.

#include "forms/control.h"
#include "forms/skinsections.h"

#include <QPlainTextEdit>

namespace forms {

class DbMemo : public QPlainTextEdit, public Control {
    Q_OBJECT
    Q_PROPERTY(QString DataField READ dataField WRITE setDataField)
    Q_PROPERTY(QString Text READ toPlainText)
    Q_PROPERTY(bool ReadOnly READ readOnlySetting WRITE setReadOnlySetting)
    Q_PROPERTY(ScrollBars ScrollBars READ scrollBars WRITE setScrollBars)
    Q_PROPERTY(bool WordWrap READ wordWrap WRITE setWordWrap)
    Q_PROPERTY(bool WantReturns READ wantReturns WRITE setWantReturns)

public:
    enum class ScrollBars { None, Horizontal, Vertical, Both };
    Q_ENUM(ScrollBars)

    explicit DbMemo(QWidget *parent = nullptr);

    QString dataField() const { return m_dataField; }
    void setDataField(const QString &field) { m_dataField = field; }
    bool readOnlySetting() const { return m_readOnly; }
    void setReadOnlySetting(bool readOnly) { m_readOnly = readOnly; }
    ScrollBars scrollBars() const { return m_scrollBars; }
    void setScrollBars(ScrollBars bars);
    bool wordWrap() const { return lineWrapMode() != NoWrap; }
    void setWordWrap(bool wrap) { setLineWrapMode(wrap ? WidgetWidth : NoWrap); }
    /// Whether Enter would start a new line; stored only, as nothing can be typed.
    bool wantReturns() const { return m_wantReturns; }
    void setWantReturns(bool want) { m_wantReturns = want; }

    QString defaultSkinSection() const override { return section::Edit; }
    bool takesTypedText() const override { return true; }

private:
    QString m_dataField;
    bool m_readOnly = false;
    bool m_wantReturns = true;
    ScrollBars m_scrollBars = ScrollBars::None;
};

} // namespace forms
