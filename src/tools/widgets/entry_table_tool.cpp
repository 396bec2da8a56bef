// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/widgets/entry_table_tool.h"

#include "form_blocks/expression_text_field_cell.h"
#include "form_blocks/number_widgets.h"
#include "form_blocks/scale_pop_up_button_cell.h"
#include "numbers/calculator.h"
#include "numbers/qx_exception.h"
#include "platform/log.h"
#include "platform/main_thread.h"
#include "platform/widgets/alert.h"

#include <QHeaderView>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Numbers line up at the right, names and units at the left.
Qt::Alignment alignmentOf(QXColumnCell cell)
{
    // Coefficients and molar masses count as numbers here; the remaining kinds, names and scales
    // among them, go to the left.
    const bool isNumber = cell == QXColumnCell::Number || cell == QXColumnCell::Coefficient || cell == QXColumnCell::MolarMass;
    return (isNumber ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

// Coefficients are typed like any number and count as typed (½ is 0.5); a whole one shows as
// the whole number it is, "2" rather than "2.00".
class QXCoefficientCell : public QXExpressionTextFieldCell {
public:
    using QXExpressionTextFieldCell::QXExpressionTextFieldCell;
    QString displayText(const QVariant& value, const QLocale& locale) const override
    {
        const double number = value.toDouble();
        // The finite and size checks must come before the cast, since converting a double that
        // qint64 cannot hold is undefined. Below 1e15 a double holds whole numbers exactly. So 2.0
        // shows as "2", while 0.5 goes on to the inherited formatting.
        if (std::isfinite(number) && number == std::trunc(number) && std::fabs(number) < 1e15)
            return QString::number(qint64(number));
        return QXExpressionTextFieldCell::displayText(value, locale);
    }
};

}  // namespace

// Builds one sorted list for each described table and keeps both in m_tables, in the order given;
// that position is the index which tableView, list and the sort methods take. The views are still
// null here and are filled in when a form binds its outlets. One transfer object, m_transfer,
// serves all the tables, so rows of every table share a pasteboard type and entry class.
QXEntryTableTool::QXEntryTableTool(const QString& pasteboardType, const QXEntryClass& entryClass,
                                   std::vector<QXEntryTableDescription> tables)
    : m_orderHintSortDescriptors(::orderHintSortDescriptors()), m_transfer(pasteboardType, entryClass)
{
    std::vector<QXEntryColumn> scaleColumns;
    for (QXEntryTableDescription& description : tables) {
        auto* entries = new QXSortingArrayController(entryClass, this);
        entries->setObjectName(description.listName);
        entries->setColumns(tableColumnsOf(description.columns));
        for (const QXEntryColumn& column : description.columns) {
            if (column.cell == QXColumnCell::Scale)
                scaleColumns.push_back(column);
        }
        // The description is moved from here, so whatever needs its columns or names has to come
        // before this line.
        m_tables.push_back({std::move(description), entries, nullptr});
    }
    // The lists outlive the forms that show them (a form given back is built again over the same
    // lists): their order and what follows their changes are set once, here.
    for (std::size_t i = 0; i < m_tables.size(); ++i)
        setSortDescriptorsOfTable(int(i), {{m_tables[i].description.nameKey, true}});
    // An answer stands only beside the entries that produced it.
    const auto entriesChanged = [this] {
        // clearAnswer is virtual, and during this constructor a call would not reach the derived
        // tool's override. The connections are therefore made after the initial sort, which could
        // otherwise set them off.
        clearAnswer();
        setStatusText({});
    };
    for (Table& table : m_tables) {
        QXSortingArrayController* list = table.list;
        connect(list, &QAbstractItemModel::dataChanged, this, entriesChanged);
        connect(list, &QAbstractItemModel::rowsInserted, this, entriesChanged);
        connect(list, &QAbstractItemModel::rowsRemoved, this, entriesChanged);
        connect(list, &QAbstractItemModel::modelReset, this, entriesChanged);
    }
    // A row that arrives from elsewhere must name a scale of its category, not a separator.
    m_transfer.setRecordCheck([scaleColumns](const QVariantMap& record) {
        // Checks the scale columns of all the tables together; a tool without such columns accepts
        // every record here. A record that lacks the key reads as index 0.
        for (const QXEntryColumn& column : scaleColumns) {
            try {
                // The cap keeps a large index from wrapping when it is narrowed to unsigned:
                // 4294967296 would become 0 and pass as the first scale, but is held at UINT_MAX
                // instead.
                const QString scale = QXCalculator::scaleAtIndexInCategory(
                    unsigned(std::min<qint64>(record.value(column.key).toLongLong(), qint64(UINT_MAX))),
                    column.category);
                if (scale.isEmpty() || scale == QStringLiteral("-"))
                    return false;
            } catch (const QXException&) {
                // A lookup that throws means that the record is refused, not that the paste or
                // drop fails with an exception.
                return false;
            }
        }
        return true;
    });
}

void QXEntryTableTool::declareBindings(platform::FormBindings& bindings)
{
    QXChemTool::declareBindings(bindings);
    // The outlet fills the view pointer inside m_tables itself, so the vector must not grow or be
    // reordered once bindings are declared.
    for (Table& table : m_tables)
        bindings.outlet(table.description.tableOutlet, table.view);
    bindings.action(QStringLiteral("addRow:"), this, &QXEntryTableTool::addRow);
    bindings.action(QStringLiteral("removeRows:"), this, &QXEntryTableTool::removeRows);
}

void QXEntryTableTool::awakeFromNib()
{
    for (std::size_t i = 0; i < m_tables.size(); ++i) {
        Table& table = m_tables[i];
        // A form may leave out a table; its list still exists, only without a view.
        if (!table.view)
            continue;
        // Has to come before the loop below, which looks up the cell delegates that this call
        // installs.
        showListInTable(*table.list, *table.view, table.description.columns);
        table.view->setDataSource(this);
        table.list->setRowTransfer(&m_transfer);
        // A refused cell says why in the status line, as a refused field does, while it is open.
        for (int column = 0; column < table.list->columnCount(); ++column) {
            // Gives null for name and scale columns. Coefficient cells pass, since their class
            // derives from QXExpressionTextFieldCell.
            auto* cell = qobject_cast<QXExpressionTextFieldCell*>(table.view->itemDelegateForColumn(column));
            if (!cell)
                continue;
            const QString title = table.list->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
            connect(cell, &QXExpressionTextFieldCell::editorRefusalChanged, this, [this, title](const QString& reason) {
                // An empty reason means that the cell is no longer refused, and takes the message
                // away.
                setStatusText(reason.isEmpty() ? QString() : tr("%1: %2").arg(title, reason));
            });
        }
    }
}

QList<QXTableColumn> QXEntryTableTool::tableColumnsOf(const std::vector<QXEntryColumn>& columns)
{
    QList<QXTableColumn> headed;
    // The tools only mark their titles with QT_TRANSLATE_NOOP under the context QXEntryTableTool;
    // the translation happens here, through this class's tr, so the two contexts must stay the
    // same.
    for (const QXEntryColumn& column : columns)
        headed.append({column.key, tr(column.title.toUtf8().constData()), alignmentOf(column.cell)});
    return headed;
}

void QXEntryTableTool::showListInTable(QXArrayController& controller, VKTableView& view,
                                       const std::vector<QXEntryColumn>& columns)
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    // Comes first because the settings for single columns further down need a header that already
    // has those columns.
    view.setController(&controller);
    // Names take the room that is left; numbers and units keep a readable width.
    view.horizontalHeader()->setStretchLastSection(false);
    view.horizontalHeader()->setMinimumSectionSize(96);
    for (int i = 0; i < int(columns.size()); ++i) {
        const QXEntryColumn& column = columns[std::size_t(i)];
        // Stays null for a name column, which keeps the view's default delegate. The others are
        // given the view as parent, because setItemDelegateForColumn does not take ownership.
        QAbstractItemDelegate* cell = nullptr;
        if (column.cell == QXColumnCell::Number || column.cell == QXColumnCell::MolarMass) {
            auto* expressionCell = new QXExpressionTextFieldCell(&view);
            expressionCell->setReadsFormulas(column.cell == QXColumnCell::MolarMass);
            cell = expressionCell;
        }
        else if (column.cell == QXColumnCell::Coefficient)
            cell = new QXCoefficientCell(&view);
        else if (column.cell == QXColumnCell::Scale)
            cell = newScalePopUpButtonCellOfCategory(column.category, &view);
        if (cell)
            view.setItemDelegateForColumn(i, cell);
        view.horizontalHeader()->setSectionResizeMode(
            i, column.cell == QXColumnCell::Name ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
    }
}

const QXSortDescriptors& QXEntryTableTool::sortDescriptorsOfTable(int table) const
{
    // at() throws for an index outside the tables, and a negative one turns into a huge size_t and
    // is caught the same way.
    return m_tables.at(std::size_t(table)).list->sortDescriptors();
}

void QXEntryTableTool::setSortDescriptorsOfTable(int table, const QXSortDescriptors& descriptors)
{
    QXSortingArrayController& list = *m_tables.at(std::size_t(table)).list;
    // Setting the order that is already in place would only sort the list again for nothing.
    if (list.sortDescriptors() != descriptors)
        list.setSortDescriptors(descriptors);
}

QXEntryTableTool::Table* QXEntryTableTool::tableOf(const VKTableView& view)
{
    for (Table& table : m_tables) {
        if (table.view == &view)
            return &table;
    }
    return nullptr;
}

QXEntryTableTool::Table* QXEntryTableTool::tableOfSender(QObject* sender)
{
    // The button names its table in a dynamic property "table", which must equal the outlet's
    // name, such as elementsTableView. A null sender gives an empty name. Only tables with a view
    // are returned, so addRow and removeRows can dereference it.
    const QString outlet = sender ? sender->property("table").toString() : QString();
    for (Table& table : m_tables) {
        if (table.view && table.description.tableOutlet == outlet)
            return &table;
    }
    return nullptr;
}

void QXEntryTableTool::addRow(QObject* sender)
{
    if (Table* table = tableOfSender(sender))
        addRowToTableView(*table->view);
}

void QXEntryTableTool::removeRows(QObject* sender)
{
    if (Table* table = tableOfSender(sender))
        deleteRowsFromTableView(*table->view);
}

void QXEntryTableTool::addRowToTableView(VKTableView& tableView)
{
    Table* table = tableOf(tableView);
    if (!table)
        return;
    // On failure the focus and the current cell stay where they were, and the user hears a beep.
    if (!m_transfer.addRow(*table->list)) {
        platform::beep();
        return;
    }
    // The new row's name is ready for typing.
    const int row = table->list->rowCount() - 1;
    const int nameColumn = table->list->columnOfKey(table->description.nameKey);
    // Takes the new row to be the last one. If the name key has no column, the negative result
    // becomes 0 and the first cell is opened.
    const QModelIndex name = table->list->index(row, std::max(0, nameColumn));
    tableView.setFocus();
    tableView.scrollTo(name);
    tableView.setCurrentIndex(name);
    // Opened last, once the focus, the scroll position and the current cell are settled, so that
    // none of those steps disturbs the editor.
    tableView.edit(name);
}

void QXEntryTableTool::deleteRowsFromTableView(VKTableView& tableView)
{
    Table* table = tableOf(tableView);
    // A view that belongs to none of the tables is ignored silently; the beep is for a deletion
    // that was not carried out.
    if (table && !m_transfer.deleteRows(*table->list))
        platform::beep();
}

void QXEntryTableTool::arrangeRowsForAnswer()
{
    // The answer goes with the rows in their order, even when the last edit was made in a table
    // that still has the focus.
    for (Table& table : m_tables)
        table.list->rearrangeDeferredObjects();
}

// Runs the steps of a tool's calculation on arranged rows and passes on their result. A
// QXException becomes a log entry, a message in the status line and false; exceptions of other
// types go through to the caller.
bool QXEntryTableTool::runCalculation(const std::function<bool()>& steps)
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    arrangeRowsForAnswer();
    try {
        return steps();
    } catch (const QXException& failure) {
        platform::log(failure.name() + QStringLiteral(": ") + failure.reason());
        platform::beep();
        // The steps may have shown part of an answer before they threw, so it is cleared before
        // the reason appears.
        clearAnswer();
        setStatusText(tr("The calculation could not be run: %1").arg(failure.reason()));
        return false;
    }
}

// True means refused, so a caller stops on true, the opposite of runCalculation. An accepted
// result leaves the answer and the status line untouched; a refused one clears the answer and
// shows the reason.
bool QXEntryTableTool::refusesResult(const QXResultCheck& result)
{
    const QString reason = reasonAgainstResult(result);
    if (reason.isEmpty())
        return false;
    platform::beep();
    clearAnswer();
    setStatusText(reason);
    return true;
}
