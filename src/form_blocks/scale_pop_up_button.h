// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "numbers/scale_source.h"
#include "platform/widgets/form_owner.h"

#include <QComboBox>
#include <QString>

// A pop-up that chooses a scale of one category. It holds its own copy of the category's cached
// scale menu (separators are items, so an index is the scale's index in the Scales table) and
// starts with the first scale selected. Made without a category it has the category "Dummy" and so
// an empty menu; forms name the pop-up of each category by its class name in QXScaleCategories.
class QXScalePopUpButton : public QComboBox, public QXScaleSource, public platform::AwakeFromNib {
    Q_OBJECT

public:
    explicit QXScalePopUpButton(QWidget* parent = nullptr);
    // A pop-up of the category named categoryKey, filled with that category's menu.
    QXScalePopUpButton(QWidget* parent, const char* categoryKey);

    QString category() const final;
    // The untranslated name of the selected scale; empty when none is selected.
    QString scale() const override;
    // Whether the selected scale measures an amount of substance (its name ends in "moles").
    bool hasMolarScale() const;
    QString titleOfSelectedItem() const;

    // Items a form gave the pop-up are replaced by the scale menu; a selection the form made
    // within the menu stays.
    void awakeFromNib() override;

    // The title as the closed pop-up shows it at its width: whole when there is room, else
    // symbol first and cut off at the end of the unit's name (forms keep pop-ups narrow, and
    // some titles are long: "Btu/(lb·°F)  British thermal units per…").
    QString shownTitle() const;

protected:
    // Draws shownTitle().
    void paintEvent(QPaintEvent* event) override;

private:
    // Replaces the items by a copy of the cached menu for category() and selects the first scale.
    void installScaleMenu();

    QString m_category;
};
