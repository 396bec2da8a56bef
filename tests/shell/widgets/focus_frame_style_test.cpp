// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/widgets/focus_frame_style.h"

#include "support/test_support.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Pixels in the highlight colour: the focus frame's, or a default button's outline.
int highlightPixels(QWidget& widget)
{
    const QImage image = widget.grab().toImage();
    const QColor highlight = widget.palette().color(QPalette::Highlight);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (qAbs(pixel.red() - highlight.red()) + qAbs(pixel.green() - highlight.green())
                    + qAbs(pixel.blue() - highlight.blue()) < 40)
                ++count;
        }
    return count;
}

// A button reached with Tab must stand out from the default button beside it, which the
// platform style alone draws almost alike.
TEST(FocusFrameStyle, KeyboardFocusOnAButtonIsPlainlyVisible)
{
    QXFocusFrameStyle style;
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* defaultButton = new QPushButton(QStringLiteral("Convert"));
    auto* focused = new QPushButton(QStringLiteral("Convert"));
    for (QPushButton* button : {defaultButton, focused}) {
        button->setStyle(&style);
        button->setFocusPolicy(Qt::StrongFocus);
        layout->addWidget(button);
    }
    defaultButton->setDefault(true);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(&window);
    defaultButton->setFocus();
    QTest::keyClick(&window, Qt::Key_Tab);
    ASSERT_TRUE(test_support::processEventsUntil([&] { return focused->hasFocus(); }));

    const int withFocus = highlightPixels(*focused);
    const int defaultOnly = highlightPixels(*defaultButton);
    EXPECT_GT(withFocus, defaultOnly + 2 * focused->width()) << withFocus << " vs " << defaultOnly;

    // Focus given by a click shows no frame, as everywhere on the desktop.
    window.setAttribute(Qt::WA_KeyboardFocusChange, false);
    focused->update();
    EXPECT_LE(highlightPixels(*focused), defaultOnly + focused->width() / 2);
}

}  // namespace
