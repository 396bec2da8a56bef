// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "form_blocks/chem_tool.h"
#include "form_blocks/vk_table_view.h"
#include "form_blocks/vk_table_view_data_source.h"
#include "tables/array_controller.h"
#include "tables/entry_row_transfer.h"
#include "tools/result_check.h"

#include <QString>

#include <functional>
#include <map>
#include <vector>

// How a table column shows and edits its key.
enum class QXColumnCell {
    Name,    // text edited in place
    Number,  // an expression cell: typed arithmetic, negative values refused
    Coefficient,  // an expression cell that shows a whole coefficient without decimals
    MolarMass,    // an expression cell that also reads a formula: H2O holds 18.015
    Scale,   // the scale pop-up cell of the column's category
};

struct QXEntryColumn {
    QString key;
    QString title;  // its English heading, shown translated (context QXEntryTableTool)
    QXColumnCell cell = QXColumnCell::Name;
    QString category = {};  // QXColumnCell::Scale: the category whose scales the cell offers
};

// One entry table of a tool: its outlet, the name of its list, its columns and the key its rows
// are sorted by until the first drop.
struct QXEntryTableDescription {
    QString tableOutlet;
    QString listName;
    std::vector<QXEntryColumn> columns;
    QString nameKey;
};

// The shared machinery of the tools whose inputs are lists of entries: the tool makes one
// sorting list per table at creation, shows each in its table with name, expression and scale
// cells, and is the tables' data source. Adding, deleting and dragging act on the list of the
// table that asks; a drop inserts into the list of the table it lands on and removes the dragged
// rows only when they came from that same table. Every list is sorted by name until its first
// drop, then in the order the user arranged. Buttons whose "action" is "addRow:" or
// "removeRows:" and whose "table" property names a table outlet add to or remove from it.
class QXEntryTableTool : public QXChemTool, public VKTableViewDataSource {
    Q_OBJECT

public:
    void declareBindings(platform::FormBindings& bindings) override;
    void awakeFromNib() override;

    // Index of a table of the tool, in the order of its descriptions.
    QXSortingArrayController* list(int table) const { return m_tables.at(std::size_t(table)).list; }
    VKTableView* tableView(int table) const { return m_tables.at(std::size_t(table)).view; }
    const QXSortDescriptors& sortDescriptorsOfTable(int table) const;
    // Sets the table's sort order; its list sorts by it.
    void setSortDescriptorsOfTable(int table, const QXSortDescriptors& descriptors);

    const QXSortDescriptors& orderHintSortDescriptors() const { return m_orderHintSortDescriptors; }
    const QXEntryRowTransfer& rowTransfer() const { return m_transfer; }

    void addRow(QObject* sender);
    void removeRows(QObject* sender);

    // The data source of the entry tables.
    bool implementsAddRowToTableView() const override { return true; }
    void addRowToTableView(VKTableView& tableView) override;
    bool implementsDeleteRowsFromTableView() const override { return true; }
    void deleteRowsFromTableView(VKTableView& tableView) override;

    // The columns as the list shows them: keys, translated headings, alignment.
    static QList<QXTableColumn> tableColumnsOf(const std::vector<QXEntryColumn>& columns);
    // Shows controller, whose columns are columns, in view with their cells.
    static void showListInTable(QXArrayController& controller, VKTableView& view,
                                const std::vector<QXEntryColumn>& columns);

protected:
    QXEntryTableTool(const QString& pasteboardType, const QXEntryClass& entryClass,
                     std::vector<QXEntryTableDescription> tables);

    // Sorts the rows that edits made while a table had the focus left out of order, so that an
    // answer lists them in the order the table keeps.
    void arrangeRowsForAnswer();
    // Runs a calculation's steps (after arrangeRowsForAnswer()), which answer whether they
    // showed an answer; a conversion failure ends them there: it is logged, the alert sounds, the
    // answer is cleared and the status text gives the reason. True when an answer is shown.
    bool runCalculation(const std::function<bool()>& steps);
    // Clears the answer on display ("—", no verdict, no results): its entries changed, or it
    // cannot be worked out. Every change of an entry list calls it.
    virtual void clearAnswer() {}
    // Checks a result as every tool does (reasonAgainstResult: finite, within its quantity's
    // minimum). One that fails sounds the alert, clears the answer and says why in the status
    // text; true then.
    bool refusesResult(const QXResultCheck& result);

private:
    struct Table {
        QXEntryTableDescription description;
        QXSortingArrayController* list = nullptr;
        VKTableView* view = nullptr;
    };

    // The table that view shows, or nullptr for a table that is not one of the tool's lists.
    Table* tableOf(const VKTableView& view);
    Table* tableOfSender(QObject* sender);

    std::vector<Table> m_tables;
    QXSortDescriptors m_orderHintSortDescriptors;
    QXEntryRowTransfer m_transfer;
};
