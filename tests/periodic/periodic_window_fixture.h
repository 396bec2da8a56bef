// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "periodic/widgets/periodic_table_matrix.h"
#include "periodic/widgets/periodic_table_window_controller.h"
#include "periodic/widgets/periodic_widgets.h"
#include "periodic_fixture_bundle.h"

#include <QTest>

#include <gtest/gtest.h>

// The periodic table window over the shipped bundle, loaded and shown at 1200 by 700.
class PeriodicWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        useShippedBundle();
        registerPeriodicWidgets();
    }

    void SetUp() override
    {
        controller = std::make_unique<QXPeriodicTableWindowController>(platform::Bundle::mainBundle());
        controller->showWindow(nullptr);
        ASSERT_TRUE(controller->isWindowLoaded());
        controller->window->resize(1200, 700);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(controller->window));
        controller->window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(controller->window));
        matrix = controller->periodicTableMatrix;
    }

    // The centre of the cell of the element with this atomic number.
    QPoint centreOfElement(int number) const
    {
        int row = 0, column = 0;
        EXPECT_TRUE(matrix->getRowColumnOfCellWithTag(number, &row, &column));
        return matrix->cellFrameAtRowColumn(row, column).center().toPoint();
    }

    int currentTag() const
    {
        const int index = matrix->currentElementIndex();
        return index < 0 ? 0 : matrix->elementCells()[index]->tag();
    }

    std::unique_ptr<QXPeriodicTableWindowController> controller;
    QXPeriodicTableMatrix* matrix = nullptr;
};
