// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whatever a field shows can be typed back into a field and reads as the value shown: every
// precision, both signs, magnitudes from 1e-30 to 1e30, in fixed and scientific notation, with
// the point and with the comma as decimal mark.
#include "form_blocks/expression_text_field.h"
#include "numbers/expression_formatter.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QTest>

#include <cmath>

namespace {

void expectEveryShownTextToReadBack(QXNumberFormat format)
{
    QXExpressionFormatter& formatter = QXExpressionFormatter::sharedInstance();
    formatter.setNumberFormat(format);
    QXExpressionTextField shown;
    QXExpressionTextField typed;
    typed.setMinimum(QXValueMinimum::none());  // a temperature change: either sign
    for (int places = QXExpressionFormatterMinimumLength; places <= QXExpressionFormatterMaximumLength; ++places) {
        formatter.updateFormat(places);
        for (int power = -30; power <= 30; ++power) {
            for (const double sign : {1.0, -1.0}) {
                shown.setDoubleValue(sign * 4.0567891 * std::pow(10.0, power));
                const QString text = shown.text();
                SCOPED_TRACE(text.toStdString());
                EXPECT_TRUE(text.contains(format.decimalMark()));
                typed.selectAll();
                QTest::keyClicks(&typed, text);
                ASSERT_TRUE(typed.commitEditing()) << typed.refusalReason().toStdString();
                bool ok = false;
                EXPECT_EQ(typed.doubleValue(), QLocale::c().toDouble(QString(text).replace(u',', u'.'), &ok));
                EXPECT_TRUE(ok);
                EXPECT_EQ(typed.text(), text) << "shown again as typed";
            }
        }
    }
    formatter.updateFormat(QXExpressionFormatterMinimumLength);
    formatter.setNumberFormat(QXNumberFormat::point());
}

TEST(DisplayRoundTrip, EveryShownTextTypedIntoAFieldReadsAsTheValueShown)
{
    expectEveryShownTextToReadBack(QXNumberFormat::point());
}

TEST(DisplayRoundTrip, EveryShownTextReadsBackWithAGermanLocalesDecimalComma)
{
    expectEveryShownTextToReadBack(QXNumberFormat::forLocale(QLocale(QLocale::German, QLocale::Germany)));
}

}  // namespace
