#pragma once
// A drop-down choice from a lookup list, bound to a field by name. No data source is ever attached:
// the text stays empty, the list never opens (mouse, Alt+Down, F4) and typing changes nothing. The
// list's width and row count are kept for a list that would open.

#include "forms/control.h"
#include "forms/skinsections.h"

#include <QComboBox>

namespace forms {

class DbLookupCombo : public QComboBox, public Control {
    Q_OBJECT
    Q_PROPERTY(QString DataField READ dataField WRITE setDataField)
    Q_PROPERTY(QString KeyField READ keyField WRITE setKeyField)
    Q_PROPERTY(QString ListField READ listField WRITE setListField)
    Q_PROPERTY(int ListFieldIndex READ listFieldIndex WRITE setListFieldIndex)
    Q_PROPERTY(int DropDownWidth READ dropDownWidth WRITE setDropDownWidth)
    Q_PROPERTY(int DropDownRows READ dropDownRows WRITE setDropDownRows)
    Q_PROPERTY(bool ReadOnly READ readOnlySetting WRITE setReadOnlySetting)
    Q_PROPERTY(QString Text READ currentText)

public:
    explicit DbLookupCombo(QWidget *parent = nullptr);

    QString dataField() const { return m_dataField; }
    void setDataField(const QString &field) { m_dataField = field; }
    QString keyField() const { return m_keyField; }
    void setKeyField(const QString &field) { m_keyField = field; }
    /// Empty: the key field is the field shown.
    QString listField() const { return m_listField; }
    void setListField(const QString &field) { m_listField = field; }
    int listFieldIndex() const { return m_listFieldIndex; }
    void setListFieldIndex(int index) { m_listFieldIndex = index; }
    /// 0: as wide as the combo.
    int dropDownWidth() const { return m_dropDownWidth; }
    void setDropDownWidth(int width) { m_dropDownWidth = width; }
    int dropDownRows() const { return m_dropDownRows; }
    void setDropDownRows(int rows) { m_dropDownRows = rows; }
    bool readOnlySetting() const { return m_readOnly; }
    void setReadOnlySetting(bool readOnly) { m_readOnly = readOnly; }

    /// Nothing to list: the list stays closed.
    void showPopup() override {}

    QString defaultSkinSection() const override { return section::Edit; }
    bool takesTypedText() const override { return true; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    QString m_dataField;
    QString m_keyField;
    QString m_listField;
    int m_listFieldIndex = 0;
    int m_dropDownWidth = 0;
    int m_dropDownRows = 7;
    bool m_readOnly = false;
};

} // namespace forms
