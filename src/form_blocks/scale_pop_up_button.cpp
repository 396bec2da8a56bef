// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form_blocks/scale_pop_up_button.h"

#include "form_blocks/pop_up_items.h"
#include "form_blocks/scale_menu_combo.h"
#include "form_blocks/scale_type_to_find.h"
#include "numbers/scale_keys.h"
#include "numbers/scale_lookup.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

// Runs a combo box filled with the scale menu of one category and fits its title to the width at
// hand. Construction fills the items through installScaleMenu(), and awakeFromNib() fills them
// again, discarding what the box held by then. scale() and hasMolarScale() read the current item's
// represented object, not its title. Painting takes its text from shownTitle(), which leaves the
// item's own text unchanged.
QXScalePopUpButton::QXScalePopUpButton(QWidget* parent)
    : QXScalePopUpButton(parent, QXScalePopUpDummyCategory)
{
}

QXScalePopUpButton::QXScalePopUpButton(QWidget* parent, const char* categoryKey)
    : QComboBox(parent), m_category(QString::fromLatin1(categoryKey))
{
    // Long unit names must not be clipped.
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // This calls category(), so m_category must already be set. Being final, category() gives the
    // same answer here as it does after construction.
    installScaleMenu();
    QXScaleTypeToFind::install(*this);
}

QString QXScalePopUpButton::category() const
{
    return m_category;
}

QString QXScalePopUpButton::scale() const
{
    return QXAdditions::representedObjectOfSelectedItem(*this).toString();
}

bool QXScalePopUpButton::hasMolarScale() const
{
    return scale().endsWith(QLatin1StringView(QXScalePopUpButtonMolesSuffix));
}

QString QXScalePopUpButton::titleOfSelectedItem() const
{
    return currentIndex() < 0 ? QString() : currentText();
}

void QXScalePopUpButton::awakeFromNib()
{
    // The index must be read before installScaleMenu() clears the items. A choice beyond the menu
    // or on a separator is dropped, and the first scale stays selected.
    const int chosen = currentIndex();
    const QXScaleMenu menu = scaleMenuForCategory(category());
    installScaleMenu();
    if (chosen >= 0 && chosen < menu.size() && !menu.at(chosen).isSeparator)
        setCurrentIndex(chosen);
}

void QXScalePopUpButton::installScaleMenu()
{
    installScaleMenuInComboBox(*this, scaleMenuForCategory(category()));
}

QString QXScalePopUpButton::shownTitle() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect label = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    QString title = option.currentText;
    // A pop-up narrower than its title shows the symbol first, so that what is cut off is the
    // end of the unit's name: "°F  degrees Fahr…".
    const QString symbol = scaleSymbolOfTitle(title);
    // The arithmetic takes the symbol to end the title, after two spacing characters. With the
    // title "degrees Fahrenheit  °F" and the symbol "°F", left(22 - 2 - 2) keeps the 18 characters
    // of the name, giving "°F  degrees Fahrenheit" before eliding.
    if (option.fontMetrics.horizontalAdvance(title) > label.width() && !symbol.isEmpty())
        title = symbol + QStringLiteral("  ") + title.left(title.size() - symbol.size() - 2).trimmed();
    return option.fontMetrics.elidedText(title, Qt::ElideRight, label.width());
}

void QXScalePopUpButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // The frame and arrow are already drawn, so replacing the text here affects the label alone.
    option.currentText = shownTitle();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
