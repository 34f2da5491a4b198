#pragma once
// A table whose columns are bound to fields by name. No data source is ever attached: it shows its
// title row, its indicator column and one empty row, with nothing drawn selected and no indicator
// arrow. Columns can be resized and moved by dragging their titles; the grid scrolls sideways. With
// the focus in it every key does nothing but Enter: with the editing option Enter opens an empty
// in-place editor that refuses every typed character with a beep, and the next Enter closes it.
// With the tab option Tab keeps the focus whatever its modifiers (Ctrl+Tab switches no page).

#include "forms/builder.h"
#include "forms/checkedsettings.h"
#include "forms/control.h"

#include <QFont>
#include <QTableView>

class QLineEdit;

namespace forms {

class GridModel;

class DbGrid : public QTableView, public Control, public CheckedSettings, public Loadable {
    Q_OBJECT
    /// Items: FieldName (text, required), Title (text; none: the field name), TitleAlignment and
    /// Alignment (LeftJustify, RightJustify, Center; the title is left-justified whatever the
    /// values' alignment), Width (int; none: 64), Visible (bool), Font, FontColor, Color (of the
    /// values), ReadOnly (bool).
    Q_PROPERTY(QVariantList Columns READ storedColumns WRITE setColumns)
    Q_PROPERTY(Options Options READ options WRITE setOptions)
    Q_PROPERTY(bool ReadOnly READ readOnlySetting WRITE setReadOnlySetting)
    Q_PROPERTY(QFont TitleFont READ titleFont WRITE setTitleFont)
    Q_PROPERTY(QColor FixedColor READ fixedColor WRITE setFixedColor)
    /// The columns as shown now, in display order: maps of field, title, width and visible.
    Q_PROPERTY(QVariantList DisplayColumns READ displayColumns)

public:
    enum Option {
        Editing = 0x1, AlwaysShowEditor = 0x2, Titles = 0x4, Indicator = 0x8, ColumnResize = 0x10, ColLines = 0x20,
        RowLines = 0x40, Tabs = 0x80, RowSelect = 0x100, AlwaysShowSelection = 0x200, ConfirmDelete = 0x400,
        CancelOnExit = 0x800, MultiSelect = 0x1000
    };
    Q_DECLARE_FLAGS(Options, Option)
    Q_FLAG(Options)
    /// How a column's title or values stand in their cells.
    enum class ColumnAlignment { LeftJustify, RightJustify, Center };
    Q_ENUM(ColumnAlignment)
    static constexpr Options kDefaultOptions = Options(Editing | Titles | Indicator | ColumnResize | ColLines | RowLines | Tabs
                                                       | ConfirmDelete | CancelOnExit);
    static constexpr int kDefaultColumnWidth = 64;
    static constexpr int kIndicatorWidth = 11;

    explicit DbGrid(QWidget *parent = nullptr);
    ~DbGrid() override;

    QVariantList storedColumns() const { return m_storedColumns; }
    void setColumns(const QVariantList &columns);
    Options options() const { return m_options; }
    void setOptions(Options options);
    bool readOnlySetting() const { return m_readOnly; }
    void setReadOnlySetting(bool readOnly) { m_readOnly = readOnly; }
    /// Font of the title row; the grid's own font until set.
    QFont titleFont() const;
    void setTitleFont(const QFont &font);
    /// Colour of the title row and the indicator column.
    QColor fixedColor() const { return m_fixedColor; }
    void setFixedColor(const QColor &color);
    QVariantList displayColumns() const;

    /// The in-place editor, shown while open.
    QLineEdit *editor() const { return m_editor; }
    bool editorOpen() const;

    bool keepsTabKeys() const override { return m_options.testFlag(Tabs); }
    bool takesTypedText() const override { return m_options.testFlag(Editing); }
    void loaded() override;

signals:
    /// The editor refused a typed character (and beeped).
    void inputRefused();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void changeEvent(QEvent *event) override;

private:
    void applyOptions();
    void applyColumns();
    void updateRowHeights();
    void toggleEditor();
    void closeEditor();
    int lineWidth() const;

    GridModel *m_model;
    QLineEdit *m_editor;
    QVariantList m_storedColumns;
    Options m_options = kDefaultOptions;
    bool m_readOnly = false;
    bool m_titleFontSet = false;
    QColor m_fixedColor;
};

} // namespace forms

Q_DECLARE_OPERATORS_FOR_FLAGS(forms::DbGrid::Options)
