// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMutex>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

// Whether an element record matches the search text: the text, trimmed, begins the element's
// name, one of its other names ("elementOtherNames": aluminum, cesium, sulphur), its symbol or its
// atomic number, ignoring case. Every record matches an empty text.
bool elementMatchesSearchText(const QVariantMap& record, const QString& searchText);

// Holds the element records and arranges those that match the search text, in file order.
class QXElementsArrayController {
public:
    void setContent(const QVariantList& records);
    QVariantList content() const { return m_content; }

    void setSearchText(const QString& text);
    QString searchText() const { return m_searchText; }

    // The records that match the search text, in the content's order.
    const QVariantList& arrangedObjects() const { return m_arranged; }

private:
    void rearrange();

    QVariantList m_content;
    QString m_searchText;
    QVariantList m_arranged;
};
