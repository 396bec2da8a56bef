// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "periodic/periodic_geometry.h"

#include <cmath>
#include <limits>

namespace {

// Computes cell sizes, cell frames, connector curves and label positions for a grid whose
// neighbouring cells share a one-point border, and reads whole numbers from loosely typed entries.
// A frame is first turned into a whole-point cell size, and that size then feeds cellFrame and
// labelOriginCentredOnCell. Both step by the cell size less one, so they must change together or
// labels drift off their cells.
int truncatedDimension(float value)
{
    // Written as a negation so that NaN gives 0 along with zero and negative values.
    if (!(value > 0.0f))
        return 0;
    // As a float the largest int rounds up to 2147483648, so a value below it converts without
    // overflow.
    return value >= float(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                            : int(value);
}

// Coordinates are held in single precision, as the grid's frames are.
double single(double value)
{
    return double(float(value));
}

}  // namespace

QSize initialCellSizeForFrame(const QSizeF& frame)
{
    return {truncatedDimension(float(frame.width()) / float(QXPeriodicTableColumnCount)),
            truncatedDimension(float(frame.height()) / float(QXPeriodicTableRowCount))};
}

QSize autosizedCellSizeForFrame(const QSizeF& frame)
{
    // Solves n * size - (n - 1) = frame for size. A width of 932 gives (932 + 18) / 19 = 50, and
    // 19 * 50 - 18 is 932 again.
    return {truncatedDimension(float(frame.width() + QXPeriodicTableColumnCount - 1) /
                               float(QXPeriodicTableColumnCount)),
            truncatedDimension(float(frame.height() + QXPeriodicTableRowCount - 1) /
                               float(QXPeriodicTableRowCount))};
}

QRectF cellFrame(int row, int column, const QSize& cellSize)
{
    const double width = cellSize.width();
    const double height = cellSize.height();
    return {column * (width - 1.0), row * (height - 1.0), width, height};
}

QXConnectorCurve connectorCurve(const QRectF& frameA, const QRectF& frameB, double control1Fraction,
                                double control2Fraction)
{
    const double startX = single(frameA.x() + frameA.width());
    // Negative when B starts left of A's right edge; the control points then move left as well.
    const double run = frameB.x() - (frameA.x() + frameA.width());
    QXConnectorCurve curve;
    curve.start = {startX, single(frameA.y() + frameA.height() * 0.5)};
    curve.end = {single(frameB.x()), single(frameB.y() + frameB.height() * 0.5)};
    curve.control1 = {single(startX + run * control1Fraction), single(frameA.y() + frameA.height())};
    curve.control2 = {single(startX + run * control2Fraction), single(frameB.y())};
    return curve;
}

QPointF labelOriginCentredOnCell(int row, int column, const QSize& cellSize, const QSizeF& textSize)
{
    // The centre of row r lies at (r + 0.5) * h - r: each earlier row overlaps the next by one.
    return {(column + 0.5) * cellSize.width() - column - textSize.width() * 0.5,
            (row + 0.5) * cellSize.height() - row - textSize.height() * 0.5};
}

int wholeNumberFromEntry(const QVariant& entry)
{
    switch (entry.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::ULongLong: {
        bool ok = false;
        const qlonglong value = entry.toLongLong(&ok);
        return ok && value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()
                   ? int(value) : 0;
    }
    case QMetaType::Double: {
        const double value = entry.toDouble();
        // The fraction is cut off towards zero, so 2.9 gives 2 and -2.9 gives -2. Infinity, NaN
        // and magnitudes beyond the limit give 0 instead of an undefined conversion.
        return std::isfinite(value) && std::abs(value) < 2147483647.0 ? int(value) : 0;
    }
    case QMetaType::QString: {
        bool ok = false;
        // Only whole-number text parses: " 12 " gives 12, but "12.5" gives 0, unlike a real number
        // 12.5, which gives 12.
        const int value = entry.toString().trimmed().toInt(&ok);
        return ok ? value : 0;
    }
    default:
        return 0;
    }
}
