#pragma once
// A single-line input bound to a field by name. No data source is ever attached, so it stays empty
// and is read-only as a native control whatever its ReadOnly setting says; it still takes the focus
// where its container lets it.

#include "forms/controls/edit.h"

namespace forms {

class DbEdit : public Edit {
    Q_OBJECT
    Q_PROPERTY(QString DataField READ dataField WRITE setDataField)

public:
    explicit DbEdit(QWidget *parent = nullptr);

    QString dataField() const { return m_dataField; }
    void setDataField(const QString &field) { m_dataField = field; }

private:
    QString m_dataField;
};

} // namespace forms
