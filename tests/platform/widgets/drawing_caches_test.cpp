// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's drawing caches given back while windows stay: what is on screen draws as before.

#include "platform/widgets/drawing_caches.h"

#include "support/test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Controls the style caches pictures of, and text in several faces and sizes, with a laid-out
// document that keeps its layout across the give-back.
TEST(DrawingCaches, WindowsDrawTheSameAfterTheCachesAreGivenBack)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QPushButton(QStringLiteral("Calculate")));
    layout->addWidget(new QCheckBox(QStringLiteral("Show values")));
    auto* combo = new QComboBox;
    combo->addItems({QStringLiteral("kPa"), QStringLiteral("atm")});
    layout->addWidget(combo);
    layout->addWidget(new QLabel(QStringLiteral("<b>pV = nRT</b> <i>at 273.15 K</i>")));
    auto* text = new QTextBrowser;
    text->setHtml(QStringLiteral("<h2>Ideal gas law</h2><p>The <b>pressure</b>, <i>volume</i> and "
                                 "<span style='font-size:7pt'>temperature</span> of a gas.</p>"));
    layout->addWidget(text);
    window.resize(320, 300);
    window.show();
    ASSERT_TRUE(test_support::processEventsUntil([&] { return window.isVisible(); }));
    const QImage before = window.grab().toImage();

    platform::giveBackDrawingCaches();
    EXPECT_EQ(window.grab().toImage(), before);
}

}  // namespace
