/*
 * Draws a grid bound to fields by name, with one row and no data. DbGrid reads each Columns item
 * into a GridColumn. GridModel holds these columns and the row heights, and answers only styling
 * and header roles. Because a model reset rebuilds the header's sections, applyColumns must run
 * after every column change to set section widths and hidden states again. Options show or hide
 * the headers and grid lines and allow resizing. Enter opens a read-only GridEditor over one cell,
 * and the next Enter closes it.
 */
#include "forms/controls/dbgrid.h"

#include "forms/values.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <optional>

namespace forms {

namespace {

// One column's settings as read from a Columns item; each field keeps the default below when the
// item lacks that key.
struct GridColumn {
    QString field;
    QString title;  ///< null: the field name
    Qt::Alignment titleAlignment = Qt::AlignLeft;
    Qt::Alignment alignment = Qt::AlignLeft;
    int width = DbGrid::kDefaultColumnWidth;
    bool visible = true;
    std::optional<QFont> font;
    QColor fontColor;
    QColor color;
    bool readOnly = false;

    // Only a null title falls back to the field name; a title set to an empty string shows as
    // empty.
    QString shownTitle() const { return title.isNull() ? field : title; }
};

// An empty optional and LeftJustify both give Qt::AlignLeft; RightJustify gives AlignRight and
// Center gives AlignHCenter.
Qt::Alignment alignmentOf(std::optional<DbGrid::ColumnAlignment> alignment)
{
    using enum DbGrid::ColumnAlignment;
    return alignment == RightJustify ? Qt::AlignRight : alignment == Center ? Qt::AlignHCenter : Qt::AlignLeft;
}

/// Nothing is ever drawn selected or as the current cell.
class PlainDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // The base class sets these states from the view, so they are cleared after it runs;
        // otherwise the current cell would still be drawn focused.
        option->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    }
};

/// The in-place editor over the empty row: there is no field to write, so every typed character is
/// refused with a beep; Enter (or Escape) closes it.
class GridEditor : public QLineEdit {
public:
    // It lives on the viewport, so the rect from the grid's visualRect places it directly over a
    // cell; it stays hidden until toggleEditor shows it.
    GridEditor(QWidget *parent, DbGrid *grid) : QLineEdit(parent), m_grid(grid)
    {
        setReadOnly(true);
        setFrame(false);
        hide();
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const int key = event->key();
        // Closing hands the focus back to the grid, so the grid's next Enter reopens the editor.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
            hide();
            m_grid->setFocus(Qt::OtherFocusReason);
        } else if (!event->text().isEmpty() && event->text().front().isPrint()
                   && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            // Only printable text typed without Ctrl or Alt is refused, so shortcuts such as
            // Ctrl+C still reach the read-only line edit below.
            QApplication::beep();
            emit m_grid->inputRefused();
        } else {
            QLineEdit::keyPressEvent(event);
        }
        // Every key is accepted so none of them passes up to the viewport or the grid.
        event->accept();
    }

private:
    // Not owned: the grid owns the editor through its viewport.
    DbGrid *m_grid;
};

} // namespace

/// One empty row under the columns' titles.
class GridModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setColumns(std::vector<GridColumn> columns)
    {
        // The reset makes the view and headers drop the old column count before the new columns
        // are read.
        beginResetModel();
        m_columns = std::move(columns);
        endResetModel();
    }
    const std::vector<GridColumn> &columns() const { return m_columns; }

    /// The title row's and the record row's heights, which the headers' size hints report.
    void setRowHeights(int titleHeight, int rowHeight)
    {
        // Unchanged heights return early, so repeated updateRowHeights calls emit no header
        // signals.
        if (titleHeight == m_titleHeight && rowHeight == m_rowHeight)
            return;
        m_titleHeight = titleHeight;
        m_rowHeight = rowHeight;
        emit headerDataChanged(Qt::Vertical, 0, 0);
        // With no columns the last section would be -1, so no horizontal signal is sent.
        if (!m_columns.empty())
            emit headerDataChanged(Qt::Horizontal, 0, int(m_columns.size()) - 1);
    }

    // Only the top level has a row, so the table stays flat.
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 1; }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_columns.size()); }

    // No DisplayRole is answered, so every cell shows no text; an invalid QVariant lets the view's
    // own font and palette apply.
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid())
            return {};
        // index.column() is below m_columns.size(), since columnCount reports that size.
        const GridColumn &column = m_columns[index.column()];
        switch (role) {
        case Qt::TextAlignmentRole: return int(column.alignment | Qt::AlignVCenter);
        case Qt::FontRole: return column.font ? QVariant(*column.font) : QVariant();
        case Qt::ForegroundRole: return column.fontColor.isValid() ? QVariant(column.fontColor) : QVariant();
        case Qt::BackgroundRole: return column.color.isValid() ? QVariant(column.color) : QVariant();
        default: return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // Header sizes are stored, not measured: answering the size hint from them spares the headers
        // measuring every title in its font whenever the table lays itself out.
        if (orientation == Qt::Vertical)  // the indicator column: no record, so no arrow
            return role == Qt::SizeHintRole ? QVariant(QSize(DbGrid::kIndicatorWidth, m_rowHeight)) : QVariant();
        switch (role) {
        case Qt::DisplayRole: return m_columns[section].shownTitle();
        case Qt::TextAlignmentRole: return int(m_columns[section].titleAlignment | Qt::AlignVCenter);
        // The hint gives the stored width without the line width; applyColumns sets the actual
        // section size.
        case Qt::SizeHintRole: return QSize(m_columns[section].width, m_titleHeight);
        default: return {};
        }
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        // Cells are enabled but neither selectable nor editable, so a click selects nothing.
        return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
    }

private:
    std::vector<GridColumn> m_columns;
    // Both heights stay zero until updateRowHeights first runs in the constructor.
    int m_titleHeight = 0;
    int m_rowHeight = 0;
};

DbGrid::DbGrid(QWidget *parent)
    : QTableView(parent), Control(this), m_model(new GridModel(this)), m_editor(new GridEditor(viewport(), this)),
      m_fixedColor(systemColour(QStringLiteral("ButtonFace")))
{
    setStoredRect(QRect(0, 0, 320, 120));
    setFocusPolicy(Qt::StrongFocus);
    setModel(m_model);
    setItemDelegate(new PlainDelegate(this));
    // The editor never opens from a click or typing; only Enter opens it, through toggleEditor.
    setSelectionMode(NoSelection);
    setEditTriggers(NoEditTriggers);
    // Tab is handled by focusNextPrevChild, not by moving between cells.
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    setWordWrap(false);
    setHorizontalScrollMode(ScrollPerPixel);
    QPalette cells = palette();
    cells.setColor(QPalette::Base, systemColour(QStringLiteral("Window")));
    cells.setColor(QPalette::Text, systemColour(QStringLiteral("WindowText")));
    setPalette(cells);

    QHeaderView *titles = horizontalHeader();
    titles->setSectionsClickable(false);
    titles->setHighlightSections(false);
    // Lets a section be as narrow as one pixel instead of the style's minimum.
    titles->setMinimumSectionSize(1);
    titles->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QHeaderView *indicator = verticalHeader();
    indicator->setSectionsClickable(false);
    indicator->setSectionResizeMode(QHeaderView::Fixed);
    indicator->setMinimumSectionSize(1);
    indicator->setFixedWidth(kIndicatorWidth);
    setFixedColor(m_fixedColor);
    // Options come first: the row height depends on RowLines and the title height on ColLines.
    applyOptions();
    updateRowHeights();
}

DbGrid::~DbGrid() = default;

void DbGrid::setColumns(const QVariantList &columns)
{
    // The raw list is kept so the Columns property reads back exactly as it was given.
    m_storedColumns = columns;
    auto read = [&](ItemSettings &item) {
        GridColumn column;
        column.field = item.toText(QStringLiteral("FieldName"));
        // The title is read only when present, so an absent Title stays null and shows the field
        // name.
        if (item.has(QStringLiteral("Title")))
            column.title = item.toText(QStringLiteral("Title"));
        if (item.has(QStringLiteral("TitleAlignment")))
            column.titleAlignment = alignmentOf(item.choice<ColumnAlignment>(QStringLiteral("TitleAlignment")));
        if (item.has(QStringLiteral("Alignment")))
            column.alignment = alignmentOf(item.choice<ColumnAlignment>(QStringLiteral("Alignment")));
        // An absent Width gives 64, and an absent Visible gives true.
        column.width = item.toInt(QStringLiteral("Width"), kDefaultColumnWidth);
        column.visible = item.toBool(QStringLiteral("Visible"), true);
        column.font = item.toFont(QStringLiteral("Font"));
        column.fontColor = item.toColour(QStringLiteral("FontColor"));
        column.color = item.toColour(QStringLiteral("Color"));
        column.readOnly = item.toBool(QStringLiteral("ReadOnly"), false);
        return column;
    };
    m_model->setColumns(readItems(QStringLiteral("Columns"), columns, read));
    // Must follow the model reset, which rebuilt the sections at their default sizes.
    applyColumns();
}

void DbGrid::setOptions(Options options)
{
    m_options = options;
    applyOptions();
}

QFont DbGrid::titleFont() const
{
    return horizontalHeader()->font();
}

void DbGrid::setTitleFont(const QFont &font)
{
    // Set before changing the header font, so later grid font changes no longer override the title
    // font in changeEvent.
    m_titleFontSet = true;
    horizontalHeader()->setFont(font);
    updateRowHeights();
}

void DbGrid::setFixedColor(const QColor &color)
{
    m_fixedColor = color;
    // Only the two headers' palettes change; the cells keep the palette set in the constructor.
    for (QHeaderView *header : {horizontalHeader(), verticalHeader()}) {
        QPalette fixed = header->palette();
        fixed.setColor(QPalette::Button, color);
        fixed.setColor(QPalette::Window, color);
        header->setPalette(fixed);
    }
}

QVariantList DbGrid::displayColumns() const
{
    QVariantList shown;
    const QHeaderView *titles = horizontalHeader();
    const std::vector<GridColumn> &columns = m_model->columns();
    // Walks display order and maps each position to its logical column, so dragged columns are
    // reported where they now stand.
    for (int visual = 0; visual < int(columns.size()); ++visual) {
        const int logical = titles->logicalIndex(visual);
        const GridColumn &column = columns[logical];
        const bool visible = !titles->isSectionHidden(logical);
        shown.append(QVariantMap{{QStringLiteral("field"), column.field},
                                 {QStringLiteral("title"), column.shownTitle()},
                                 {QStringLiteral("width"), visible ? titles->sectionSize(logical) - lineWidth() : column.width},
                                 {QStringLiteral("visible"), visible}});
    }
    return shown;
}

bool DbGrid::editorOpen() const
{
    return m_editor->isVisible();
}

void DbGrid::loaded()
{
    // Runs after every property is loaded, because a later Options or font may have changed the
    // line width or the heights after Columns was applied.
    applyColumns();
    updateRowHeights();
}

int DbGrid::lineWidth() const
{
    // With ColLines, this one pixel is added to each section's width and to the title height.
    return m_options.testFlag(ColLines) ? 1 : 0;
}

void DbGrid::applyOptions()
{
    horizontalHeader()->setVisible(m_options.testFlag(Titles));
    verticalHeader()->setVisible(m_options.testFlag(Indicator));
    // setShowGrid draws both kinds of line, so either option turns on both.
    setShowGrid(m_options.testFlag(ColLines) || m_options.testFlag(RowLines));
    const bool resizable = m_options.testFlag(ColumnResize);
    horizontalHeader()->setSectionsMovable(resizable);
    // ColumnResize controls moving as well as resizing.
    horizontalHeader()->setSectionResizeMode(resizable ? QHeaderView::Interactive : QHeaderView::Fixed);
    if (!m_options.testFlag(Editing))
        closeEditor();
    // The line width may have changed, so the section sizes are set again.
    applyColumns();
}

void DbGrid::applyColumns()
{
    const std::vector<GridColumn> &columns = m_model->columns();
    QHeaderView *titles = horizontalHeader();
    for (int i = 0; i < int(columns.size()); ++i) {
        // The index is logical, and with ColLines a width of 64 gives a 65-pixel section.
        titles->resizeSection(i, columns[i].width + lineWidth());
        titles->setSectionHidden(i, !columns[i].visible);
    }
}

void DbGrid::updateRowHeights()
{
    // As a classic grid sizes its rows: the text height of its font and a few pixels.
    const int rowHeight = fontMetrics().height() + 3 + (m_options.testFlag(RowLines) ? 1 : 0);
    // With a 13-pixel font, RowLines and ColLines, the row is 17 pixels and the title 18.
    const int titleHeight = QFontMetrics(titleFont()).height() + 4 + lineWidth();
    m_model->setRowHeights(titleHeight, rowHeight);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    horizontalHeader()->setFixedHeight(titleHeight);
}

void DbGrid::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // The title row follows the grid's font until setTitleFont is called.
        if (!m_titleFontSet)
            horizontalHeader()->setFont(font());
        updateRowHeights();
    }
}

void DbGrid::keyPressEvent(QKeyEvent *event)
{
    // Without data no key moves or changes anything; only Enter acts.
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_options.testFlag(Editing))
        toggleEditor();
    // Accepting every key keeps QTableView's cell navigation from running and keeps keys from
    // reaching the parent.
    event->accept();
}

bool DbGrid::focusNextPrevChild(bool next)
{
    // Tab moves between cells: with nothing to move to, the focus stays.
    return keepsTabKeys() ? true : QTableView::focusNextPrevChild(next);
}

void DbGrid::toggleEditor()
{
    if (editorOpen()) {
        closeEditor();
        return;
    }
    // Without selection there may be no current index, so the first column not hidden, in display
    // order, is used instead.
    QModelIndex cell = currentIndex();
    const QHeaderView *titles = horizontalHeader();
    for (int visual = 0; !cell.isValid() && visual < m_model->columnCount(); ++visual)
        if (const int logical = titles->logicalIndex(visual); !titles->isSectionHidden(logical))
            cell = m_model->index(0, logical);
    // With no columns, or every column hidden, nothing opens.
    if (!cell.isValid())
        return;
    m_editor->setGeometry(visualRect(cell));
    m_editor->show();
    m_editor->setFocus(Qt::OtherFocusReason);
}

void DbGrid::closeEditor()
{
    // The focus returns to the grid only if the editor held it, so a close caused by applyOptions
    // takes the focus from no other widget.
    const bool hadFocus = m_editor->hasFocus();
    m_editor->hide();
    if (hadFocus)
        setFocus(Qt::OtherFocusReason);
}

} // namespace forms
