// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form_blocks/scale_type_to_find.h"

#include "form_blocks/pop_up_items.h"
#include "numbers/scale_lookup.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>

// Turns key presses on a combo box into a search for a unit. One finder, owned by the combo box,
// filters both the box and its list view, so the two share the typed text and the timer. A
// printable key extends the text or starts it anew, and find() turns the text into an index that
// moves either the highlight or the selection.
void QXScaleTypeToFind::install(QComboBox& popUp)
{
    auto* finder = new QXScaleTypeToFind(popUp);
    popUp.installEventFilter(finder);
    popUp.view()->installEventFilter(finder);
}

QXScaleTypeToFind::QXScaleTypeToFind(QComboBox& popUp) : QObject(&popUp), m_popUp(popUp)
{
}

int QXScaleTypeToFind::find(const QString& typed, int start) const
{
    QXScaleMenu menu;
    for (int index = 0; index < m_popUp.count(); ++index) {
        const QString scale = m_popUp.itemData(index, QXRepresentedObjectRole).toString();
        // Items without a scale name go in as separators instead of being left out, so an index in
        // this menu is also an index in the combo box.
        menu.append({scale.isEmpty(), m_popUp.itemText(index), scale, 0});
    }
    return scaleMenuIndexForTyping(menu, typed, start);
}

bool QXScaleTypeToFind::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    if (text.isEmpty() || !text.at(0).isPrint()
        || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    const bool open = watched == m_popUp.view();
    // Before the first key the timer is invalid, so that key starts a new burst.
    const bool burst = m_sinceLastKey.isValid() && m_sinceLastKey.elapsed() < QApplication::keyboardInputInterval();
    // A space opens a closed pop-up, unless it is part of a unit's name being typed.
    if (text == QStringLiteral(" ") && !burst)
        return false;
    m_typed = burst ? m_typed + text : text;
    m_sinceLastKey.start();

    // With item 3 current, a first "p" searches from 4, while an "s" soon after searches from the
    // current item itself, which may still match "ps". With no current item, both cases start at
    // 0.
    const int current = open ? m_popUp.view()->currentIndex().row() : m_popUp.currentIndex();
    // A new burst looks from the next unit on, so that typing the same letter again moves on.
    const int found = find(m_typed, burst ? std::max(0, current) : current + 1);
    if (found < 0)
        return true;
    if (open) {
        m_popUp.view()->setCurrentIndex(m_popUp.model()->index(found, m_popUp.modelColumn(), m_popUp.rootModelIndex()));
    } else if (found != m_popUp.currentIndex()) {
        m_popUp.setCurrentIndex(found);
        // setCurrentIndex() does not emit activated, which QComboBox keeps for choices by the
        // user, so it is sent here.
        Q_EMIT m_popUp.activated(found);
    }
    return true;
}
