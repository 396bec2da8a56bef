// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Widgets are made and changed on the main thread only; the check that says so is on in every
// build type (these tests run in the build's own type, Release-like with NDEBUG included).
#include "app/composition.h"
#include "form_blocks/vk_table_view.h"
#include "periodic/widgets/gradient_legend.h"
#include "periodic/widgets/periodic_table_matrix.h"
#include "periodic/widgets/property_plot.h"
#include "platform/bundle.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <thread>

namespace {

struct OffTheMainThread {
    const char* name;
    std::function<void()> run;
};

class MainThreadCheckTest : public ::testing::TestWithParam<OffTheMainThread> {};

TEST_P(MainThreadCheckTest, FailsLoudlyOffTheMainThread)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(std::thread(GetParam().run).join(), "ran off the main thread");
}

const OffTheMainThread cases[] = {
    {"TableView", [] { VKTableView view; }},
    {"PeriodicTableMatrix", [] { QXPeriodicTableMatrix matrix; }},
    {"GradientLegend", [] { QXGradientLegend legend; }},
    {"PropertyPlot", [] { QXPropertyPlot plot; }},
    {"PeriodicTableWindow", [] { QXPeriodicTableWindowController(platform::Bundle(QString())).showWindow(nullptr); }},
    {"ElementInformationWindow",
     [] { QXPeriodicTableInformationWindowController(platform::Bundle(QString())).showWindow(nullptr); }},
};

INSTANTIATE_TEST_SUITE_P(Widgets, MainThreadCheckTest, ::testing::ValuesIn(cases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
