// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/user_defaults.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QString>
#include <QVariantList>

// A list of recent items, oldest first, kept within the shared maximum: adding trims the
// oldest entries, and so does every "QXPrefencesNubmerOfRecentItemsUpdated". As a list model
// it feeds combo boxes and list views (display role: the item as text). Changes are made on
// the main thread only.
class QXRecentItemsArrayController : public QAbstractListModel {
    Q_OBJECT
public:
    explicit QXRecentItemsArrayController(QObject* parent = nullptr);
    explicit QXRecentItemsArrayController(const QVariantList& content, QObject* parent = nullptr);
    ~QXRecentItemsArrayController() override;

    QVariantList arrangedObjects() const { return m_content; }
    void setContent(const QVariantList& content);

    void addObject(const QVariant& object);
    void addObjects(const QVariantList& objects);
    void removeObject(const QVariant& object);

    // Removes the oldest entries beyond the shared maximum.
    void trimObjects();
    // The notification's handler.
    void updateMaxNumberOfRecentItems();

    // Keeps the content in the user defaults under key: reads it now, untrimmed (a stored value
    // that is no list counts as empty, and is logged) and writes it back after every change.
    void bindContentToUserDefaults(platform::UserDefaults& defaults, const QString& key);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

Q_SIGNALS:
    void contentChanged();

private:
    void replaceContent(QVariantList content);
    void storeContent();

    QVariantList m_content;
    QPointer<platform::UserDefaults> m_defaults;
    QString m_defaultsKey;
};
