// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QMutex>
#include <QString>

namespace platform {

// Factories by name, safe to use from any thread: the registries of our widget classes (for
// forms) and of the tool classes (for the catalogue).
template <class Factory>
class NamedRegistry {
public:
    void insert(const QString& name, Factory factory)
    {
        QMutexLocker lock(&m_mutex);
        m_factories.insert(name, std::move(factory));
    }
    // The factory registered under name; an empty one when there is none.
    Factory value(const QString& name) const
    {
        QMutexLocker lock(&m_mutex);
        return m_factories.value(name);
    }
    bool contains(const QString& name) const
    {
        QMutexLocker lock(&m_mutex);
        return m_factories.contains(name);
    }

private:
    mutable QMutex m_mutex;
    QHash<QString, Factory> m_factories;
};

}  // namespace platform
