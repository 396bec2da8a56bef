// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "numbers/number_format.h"
#include "numbers/value_minimum.h"

#include <QString>
#include <QtGlobal>

#include <atomic>

// Bounds of the number of decimal places the formatter shows.
inline constexpr int QXExpressionFormatterMinimumLength = 1;
inline constexpr int QXExpressionFormatterMaximumLength = 6;

// From this magnitude on, values are shown in scientific notation.
inline constexpr double QXExpressionFormatterScientificMagnitude = 1e15;

// Posted with the formatter as object whenever its display format changes.
inline constexpr const char* QXExpressionFormatterUpdatedNotificationName =
    "QXExpressionFormatterUpdatedNotification";

// The one formatter behind every numeric field: it reads typed text as an arithmetic expression
// and shows values with a fixed number of decimal places ("0.0000"), both in its number format
// (the point until the program installs its locale's). Values below the field's minimum (0
// unless the field says otherwise) are refused. All operations are safe from any thread.
class QXExpressionFormatter {
public:
    // The single instance; created on first use (from any thread) and never freed.
    static QXExpressionFormatter& sharedInstance();

    QXExpressionFormatter(const QXExpressionFormatter&) = delete;
    QXExpressionFormatter& operator=(const QXExpressionFormatter&) = delete;

    // Evaluates text, its numbers written in numberFormat(). On success stores the evaluated number (not a rounded one) in *value and
    // returns true. A text the evaluator rejects is refused with *error left untouched; a value
    // below the minimum, or one that is not a number, is refused with a description in *error.
    // value and error may be null.
    bool getObjectValueForStringRangeError(const QString& text, double* value, QString* error,
                                           const QXValueMinimum& minimum = QXValueMinimum::zero()) const;

    // The value rounded half away from zero to decimalPlaces(), with at least one digit before
    // the mark, numberFormat()'s mark and never a thousands separator. "-0.00" shows as "0.00";
    // infinities show as "∞" and "-∞", not-a-number as "NaN". A magnitude of
    // QXExpressionFormatterScientificMagnitude or more, or one that is not zero but would show
    // below 0.1, is written in scientific notation with as many decimals: "1.6022e-19",
    // "-1.2044e+30", "8.63e-03". So a value that is not zero shows at least three significant
    // digits, or the precision if smaller, and raising the precision never shows fewer (the
    // fixed form of a value below 0.1 would, at the precision where it reached three).
    // Every text shown but the infinities and "NaN" reads back as the value it shows.
    QString stringForObjectValue(double value) const;

    // Clamps the precision to QXExpressionFormatterMinimumLength..MaximumLength, installs the
    // format and posts QXExpressionFormatterUpdatedNotificationName.
    void updateFormat(qint64 precision);

    // Installs the number format shown and read, and posts
    // QXExpressionFormatterUpdatedNotificationName.
    void setNumberFormat(QXNumberFormat format);
    QXNumberFormat numberFormat() const;

    // "0." followed by decimalPlaces() zeros.
    QString format() const;
    int decimalPlaces() const;

private:
    QXExpressionFormatter() = default;
    ~QXExpressionFormatter() = default;

    void postUpdate();

    std::atomic<int> m_decimalPlaces{QXExpressionFormatterMinimumLength};
    std::atomic<bool> m_decimalComma{false};
};
