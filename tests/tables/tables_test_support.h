// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tables/array_controller.h"
#include "tables/entry_row_transfer.h"
#include "tables/tool_entries.h"

#include <QAbstractItemModelTester>
#include <QStringList>

#include <memory>

namespace tables_test {

// A Dalton's law list under the model tester, holding gases named by names in that order and
// sorted by order hint, as after the user arranged it.
struct DaltonList {
    // The rows travel as the Dalton's law tool's do.
    QXEntryRowTransfer transfer{QXDaltonsLawToolEntryPboardType, QXDaltonsLawToolEntry::objectClass()};
    QXSortingArrayController list{QXDaltonsLawToolEntry::objectClass()};
    QAbstractItemModelTester tester{&list, QAbstractItemModelTester::FailureReportingMode::Fatal};
    QXSortDescriptors sortDescriptors;
    QXEntryListTarget target{&list, [this](const QXSortDescriptors& descriptors) {
                                 sortDescriptors = descriptors;
                                 list.setSortDescriptors(descriptors);
                             }};

    explicit DaltonList(const QStringList& names = {});
    QStringList names() const;
    QList<qint64> orderHints() const;
};

}  // namespace tables_test
