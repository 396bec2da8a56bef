// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/widgets/focus_frame_style.h"

#include <QPainter>
#include <QPen>
#include <QStyleOption>

namespace {

// Lets the base style paint a control first and then strokes a rounded frame in the highlight
// colour over it when it has focus gained from the keyboard. Push buttons, check boxes and radio
// buttons are handled in drawControl and tool buttons in drawComplexControl, with the same focus
// test and drawing for both.
constexpr qreal kFrameWidth = 2.0;

bool hasKeyboardFocus(const QStyleOption& option)
{
    // Focus alone is not enough, since a mouse click can give it too; the second flag tells that
    // it moved by keyboard.
    return option.state.testFlag(QStyle::State_HasFocus)
           && option.state.testFlag(QStyle::State_KeyboardFocusChange);
}

void drawFocusFrame(QPainter& painter, const QStyleOption& option, const QRect& area)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(option.palette.color(QPalette::Highlight), kFrameWidth);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // A stroke is centred on its path, so half of it, 1, falls outside. With 1 more as a gap the
    // inset is 2, and the frame's outer edge lies 1 inside the area.
    const qreal inset = kFrameWidth / 2 + 1;
    painter.drawRoundedRect(QRectF(area).adjusted(inset, inset, -inset, -inset), 3, 3);
    painter.restore();
}

}  // namespace

QXFocusFrameStyle::QXFocusFrameStyle() = default;

void QXFocusFrameStyle::drawControl(ControlElement element, const QStyleOption* option,
                                    QPainter* painter, const QWidget* widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    if (!option || !hasKeyboardFocus(*option))
        return;
    if (element == CE_PushButton) {
        drawFocusFrame(*painter, *option, option->rect);
    } else if (element == CE_CheckBox || element == CE_RadioButton) {
        const SubElement indicator = element == CE_CheckBox ? SE_CheckBoxFocusRect : SE_RadioButtonFocusRect;
        // The focus rectangle is widened first to keep the frame off the label. After the inset of
        // 2 the path runs 1 outside it at left and right and exactly on its top and bottom edges.
        drawFocusFrame(*painter, *option, subElementRect(indicator, option, widget).adjusted(-3, -2, 3, 2));
    }
}

void QXFocusFrameStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                           QPainter* painter, const QWidget* widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control == CC_ToolButton && option && hasKeyboardFocus(*option))
        drawFocusFrame(*painter, *option, option->rect);
}
