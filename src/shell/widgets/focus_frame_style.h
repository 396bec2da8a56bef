// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

// The platform's style with a clearly visible keyboard focus on buttons: a push button,
// tool button, check box or radio button reached with the keyboard gets a frame in the
// highlight colour, so it can be told from the default button and from its neighbours.
class QXFocusFrameStyle : public QProxyStyle {
    Q_OBJECT
public:
    QXFocusFrameStyle();

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
};
