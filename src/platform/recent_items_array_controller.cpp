// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/recent_items_array_controller.h"

#include "platform/log.h"
#include "platform/main_thread.h"
#include "platform/maximum_recent_items_controller.h"
#include "platform/notification_center.h"

// Holds recent items as a flat Qt list model and drops the oldest when a shared maximum is
// exceeded. Changes to the content after construction go through replaceContent, which resets the
// model, hands the list to the bound defaults and then emits contentChanged. Additions and the
// observed notification run trimObjects, while construction, setContent and binding leave the
// length alone.
QXRecentItemsArrayController::QXRecentItemsArrayController(QObject* parent)
    : QXRecentItemsArrayController(QVariantList(), parent)
{
}

QXRecentItemsArrayController::QXRecentItemsArrayController(const QVariantList& content, QObject* parent)
    : QAbstractListModel(parent),
      m_content(content)
{
    platform::NotificationCenter::defaultCenter().addObserver(
        this, QString::fromLatin1(QXPrefsRecentsUpdatedNotificationName),
        [this](const platform::Notification&) { updateMaxNumberOfRecentItems(); });
}

QXRecentItemsArrayController::~QXRecentItemsArrayController()
{
    // The observer's lambda captures this, so the registration must end before the object does.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

void QXRecentItemsArrayController::setContent(const QVariantList& content)
{
    replaceContent(content);
}

void QXRecentItemsArrayController::addObject(const QVariant& object)
{
    addObjects({object});
}

void QXRecentItemsArrayController::addObjects(const QVariantList& objects)
{
    // With a maximum of 3, adding d to a, b, c first makes a, b, c, d and then b, c, d, so
    // listeners see two changes. An item already present is added again, not moved.
    replaceContent(m_content + objects);
    trimObjects();
}

void QXRecentItemsArrayController::removeObject(const QVariant& object)
{
    // Works on a copy because replaceContent compares with m_content; an edit in place would look
    // like no change and be neither stored nor announced.
    QVariantList content = m_content;
    if (content.removeAll(object) > 0)
        replaceContent(content);
}

void QXRecentItemsArrayController::trimObjects()
{
    const auto maximum = QXMaximumRecentItemsController::sharedInstance().maxNumberOfRecentItems();
    const auto count = static_cast<std::uint64_t>(m_content.size());
    // The test keeps the unsigned subtraction from wrapping. Five items and a maximum of 3 give
    // mid(2), which keeps the last three.
    if (count > maximum)
        replaceContent(m_content.mid(static_cast<qsizetype>(count - maximum)));
}

void QXRecentItemsArrayController::updateMaxNumberOfRecentItems()
{
    trimObjects();
}

void QXRecentItemsArrayController::bindContentToUserDefaults(platform::UserDefaults& defaults, const QString& key)
{
    m_defaults = &defaults;
    m_defaultsKey = key;
    const QVariant stored = defaults.valueForKey(key);
    const bool isList = stored.typeId() == QMetaType::QVariantList || stored.typeId() == QMetaType::QStringList;
    if (stored.isValid() && !isList) {
        platform::logFileFault(defaults.fileName(), QStringLiteral("the setting %1 is not a list").arg(key),
                               QStringLiteral("the list starts empty"));
    }
    // Not trimmed here: until the launch step applies the user's maximum, the shared one is
    // still 1, and a trim now would be written back and lose the stored entries. The launch
    // step's notification and every addition trim the list.
    replaceContent(isList ? stored.toList() : QVariantList());
}

int QXRecentItemsArrayController::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_content.size());
}

QVariant QXRecentItemsArrayController::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.parent().isValid() || index.row() >= m_content.size())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return m_content.at(index.row()).toString();
    return {};
}

void QXRecentItemsArrayController::replaceContent(QVariantList content)
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    if (content == m_content)
        return;
    beginResetModel();
    m_content = std::move(content);
    endResetModel();
    storeContent();
    Q_EMIT contentChanged();
}

void QXRecentItemsArrayController::storeContent()
{
    // Null before binding and again once the defaults object is destroyed; the list then lives in
    // memory only.
    if (m_defaults)
        m_defaults->setValueForKey(m_defaultsKey, m_content);
}
