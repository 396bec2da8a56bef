// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "periodic/color_maps.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QStaticText>
#include <QString>
#include <QVariantMap>

#include <optional>

// The term tables' tints cover seven tenths of a cell: enough for every pair of a table's colours
// to differ by a CIEDE2000 difference of 10 or more (over white and over a dark base), so that
// neighbouring legend entries tell apart at a glance.
inline constexpr double QXPTElementCellAlpha = 0.7;
inline constexpr double QXPTDisabledElementCellAlphaPercentage = 0.25;
inline constexpr double QXPeriodicTableFocusInset = 2.0;
inline constexpr double QXPeriodicTableFocusLineWidth = 4.0;
inline constexpr double QXPeriodicTableSymbolFontSize = 11.0;
inline constexpr double QXPeriodicTableNumberFontSize = 9.0;

// How one run of a cell's title is drawn.
struct QXCellTextAttributes {
    QFont font;
    QColor color;
    Qt::Alignment alignment = Qt::AlignHCenter;
};

inline constexpr double QXPeriodicTableValueFontSize = 8.0;

// The fonts, colours and line heights of a cell's title, made once per drawing of the grid.
// Each text colour is a wish: where it would not reach 4.5:1 against the cell's colour, the
// cell draws that text in black or white instead.
struct QXCellTitleStyle {
    QXCellTextAttributes number;
    QXCellTextAttributes symbol;
    QXCellTextAttributes value;  // the property map's figure, under the symbol
    double numberLineHeight = 0.0;
    double symbolLineHeight = 0.0;
    double valueLineHeight = 0.0;
    QColor disabledText;
    QColor ground;  // the cell's colour under its tint: the palette's base colour
    static QXCellTitleStyle current(const QPalette& palette);
    static QXCellTitleStyle current();
};

// One cell of the periodic table grid: a push button showing an element's atomic number above
// its symbol, tinted with the colour of the element's term in the current table, in one of three
// profiles (normal, focused for a search hit, excluded). A plain value: the grid copies its
// prototype for every position.
class QXPeriodicTableButtonCell {
public:
    // A fresh cell: grey tint, normal profile, bordered, visible, tag 0, no title.
    QXPeriodicTableButtonCell();

    // The two runs of the title: the atomic number over the symbol.
    void setTitle(const QString& numberText, const QString& symbolText);
    QString numberText() const { return m_numberText; }
    QString symbolText() const { return m_symbolText; }
    // A third line under the symbol (a property map's figure); empty for none.
    void setValueText(const QString& valueText);
    QString valueText() const { return m_valueText; }

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    const QVariantMap& representedObject() const { return m_representedObject; }
    void setRepresentedObject(const QVariantMap& record) { m_representedObject = record; }

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    // A transparent cell is neither drawn nor clickable.
    bool isTransparent() const { return m_transparent; }
    void setTransparent(bool transparent) { m_transparent = transparent; }
    bool isBordered() const { return m_bordered; }
    void setBordered(bool bordered) { m_bordered = bordered; }

    void activateNormalCellProfile();
    void activateFocusedCellProfile();
    void activateExcludedCellProfile();

    // The tint; none leaves the cell's interior plain white.
    std::optional<QColor> backgroundColor() const { return VK_backgroundColor; }
    void setBackgroundColor(const std::optional<QColor>& color) { VK_backgroundColor = color; }

    bool shouldDrawFocus() const { return VK_shouldDrawFocus; }
    void setShouldDrawFocus(bool focus) { VK_shouldDrawFocus = focus; }

    // Takes the tint from a colour scheme through the cell's element record; none empties it.
    void takeColorFromColorMap(const QXColorScheme* scheme);

    // The tint's opacity: 0.25 (1 for an opaque tint), a quarter of that when the cell is disabled.
    double tintOpacity() const;
    // A property map's colour covers the cell wholly, so that its gradient reads true.
    bool isTintOpaque() const { return m_opaqueTint; }
    void setTintOpaque(bool opaque) { m_opaqueTint = opaque; }
    // The colour the cell's interior shows (its tint over the ground), and the colours its title
    // is drawn in there.
    QColor interiorColor(const QXCellTitleStyle& style, bool highlighted = false) const;
    QColor numberColor(const QXCellTitleStyle& style, bool highlighted = false) const;
    QColor symbolColor(const QXCellTitleStyle& style, bool highlighted = false) const;

    // Draws the cell in frame: its square border, then the interior (white ground, pressed
    // shade while highlighted, the title, the focus frame, the tint over them).
    void drawWithFrame(QPainter& painter, const QRectF& frame, bool highlighted,
                       const QXCellTitleStyle& style = QXCellTitleStyle::current()) const;
    void drawInteriorWithFrame(QPainter& painter, const QRectF& frame, bool highlighted,
                               const QXCellTitleStyle& style = QXCellTitleStyle::current()) const;

    static double defaultBackgroundAlphaValue() { return QXPTElementCellAlpha; }
    static double disabledCellAlphaComponent() { return QXPTDisabledElementCellAlphaPercentage; }
    static Qt::Alignment cellParagraphStyle() { return Qt::AlignHCenter; }
    static QXCellTextAttributes symbolAttributes();
    static QXCellTextAttributes numberAttributes();

    static QColor gridLineColor();

    // Lets go of the title laid out for drawing; the next drawing lays it out again.
    void releaseTitleLayout() { m_titleCache.reset(); }

private:
    // The title laid out once for the fonts it was last drawn in; none until it is drawn.
    struct TitleCache {
        QFont numberFont;
        QFont symbolFont;
        QFont valueFont;
        QStaticText number;
        QStaticText symbol;
        QStaticText value;
    };
    void prepareTitle(const QXCellTitleStyle& style) const;

    std::optional<QColor> VK_backgroundColor;
    bool VK_shouldDrawFocus = false;
    QString m_numberText;
    QString m_symbolText;
    QString m_valueText;
    bool m_opaqueTint = false;
    int m_tag = 0;
    QVariantMap m_representedObject;
    bool m_enabled = true;
    bool m_transparent = false;
    bool m_bordered = true;
    mutable std::optional<TitleCache> m_titleCache;
};

// The application's font at a point size, and a text laid out once in a font for repeated drawing.
QFont systemFontOfSize(double pointSize);
QStaticText preparedStaticText(const QString& text, const QFont& font);

// A colour of the periodic table's files as a Qt colour.
QColor colorFromRgb(const QXRgbColor& color);
