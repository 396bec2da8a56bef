// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/widgets/warning_text.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPalette>

#include <algorithm>

namespace {

// Keeps a label's text in the warning colour of the palette it would otherwise inherit.
class WarningColour : public QObject {
public:
    explicit WarningColour(QLabel& label) : QObject(&label), m_label(label)
    {
        update();
        label.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::PaletteChange)
            update();
        return false;
    }

private:
    void update()
    {
        // The label's own palette holds the warning colour; the text colour to match is the
        // one around it.
        const QWidget* around = m_label.parentWidget();
        const QColor colour = warningTextColor(around ? around->palette() : QApplication::palette(&m_label));
        QPalette palette = m_label.palette();
        if (palette.color(QPalette::WindowText) == colour)
            return;  // also ends the change event that setting it sends
        palette.setColor(QPalette::WindowText, colour);
        m_label.setPalette(palette);
    }

    QLabel& m_label;
};

}  // namespace

QColor warningTextColor(const QPalette& palette)
{
    // The crimson of a light theme's warnings (#b00020) is 34.5 % light; a dark theme's text is
    // matched up to 75 %, light enough to read on its background and still red.
    constexpr float hue = 349.0F / 360.0F;
    const float lightness = std::clamp(palette.color(QPalette::WindowText).lightnessF(), 0.345F, 0.75F);
    return QColor::fromHslF(hue, 1.0F, lightness);
}

void showAsWarning(QLabel& label)
{
    new WarningColour(label);
}
