#pragma once
// A date input bound to a field by name. No data source is ever attached: it shows the bare date
// mask (blanks and separators, ordered as a date edit's), takes no input, steps nothing and its
// calendar does not open.

#include "forms/controls/dateedit.h"

namespace forms {

class DbDateEdit : public DateEdit {
    Q_OBJECT
    Q_PROPERTY(QString DataField READ dataField WRITE setDataField)

public:
    explicit DbDateEdit(QWidget *parent = nullptr);

    QString dataField() const { return m_dataField; }
    void setDataField(const QString &field) { m_dataField = field; }

private:
    QString m_dataField;
};

} // namespace forms
