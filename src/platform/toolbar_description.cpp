// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/toolbar_description.h"

#include <QSet>
#include <QVariantList>
#include <QVariantMap>

// Turns a property list into a plain description of a toolbar, and fits a saved order of items to
// those the toolbar knows. The parser wraps each dictionary in a DictionaryReader, which hands out
// a value only when its type matches and otherwise adds a problem; the parser then uses a default
// or leaves the field unset. Faults are collected as text while reading goes on with what is
// usable. The list of problems is optional throughout, and a null pointer just drops the messages.
const QString VKToolbarSeparatorItemIdentifier = QStringLiteral("VKToolbarSeparatorItem");
const QString VKToolbarSpaceItemIdentifier = QStringLiteral("VKToolbarSpaceItem");
const QString VKToolbarFlexibleSpaceItemIdentifier = QStringLiteral("VKToolbarFlexibleSpaceItem");

// Items that pass here skip both the isKnown question and the check for repeats in
// VKRestoredArrangement.
bool VKIsStandardToolbarItem(const QString& identifier)
{
    return identifier == VKToolbarSeparatorItemIdentifier || identifier == VKToolbarSpaceItemIdentifier
           || identifier == VKToolbarFlexibleSpaceItemIdentifier;
}

// Walks the saved list once and keeps its order. With X unknown, the list A, X, A, space, space
// becomes A, space, space, with one problem for X and one for the repeated A.
QStringList VKRestoredArrangement(const QStringList& saved, const std::function<bool(const QString&)>& isKnown,
                                  const QStringList& defaults, QStringList* problems, bool* usesDefaults)
{
    QStringList arrangement;
    QStringList unknown;
    QSet<QString> placed;
    qsizetype repeated = 0;
    for (const QString& identifier : saved) {
        // The limit counts kept items, not saved ones: 102 saved items of which the first two are
        // unknown still fit. The test comes before the next identifier is judged, so it fires only
        // when something is left over.
        if (arrangement.size() == VKToolbarArrangementMaximum) {
            if (problems)
                problems->append(QStringLiteral("it holds %1 items, more than the %2 a toolbar may hold")
                                     .arg(saved.size())
                                     .arg(VKToolbarArrangementMaximum));
            break;
        }
        if (!VKIsStandardToolbarItem(identifier) && !isKnown(identifier)) {
            // Each unknown name is listed once, in the order of first appearance, however often it
            // was saved.
            if (!unknown.contains(identifier))
                unknown.append(identifier);
            continue;
        }
        if (!VKIsStandardToolbarItem(identifier)) {
            if (placed.contains(identifier)) {
                ++repeated;
                continue;
            }
            placed.insert(identifier);
        }
        arrangement.append(identifier);
    }
    if (problems && !unknown.isEmpty()) {
        // At most five names are spelled out: eight unknown items give five names and "3 more".
        constexpr qsizetype kNamed = 5;
        QStringList named = unknown.mid(0, kNamed);
        if (unknown.size() > kNamed)
            named.append(QStringLiteral("%1 more").arg(unknown.size() - kNamed));
        problems->append(QStringLiteral("it names items the toolbar does not have (%1)")
                             .arg(named.join(QStringLiteral(", "))));
    }
    if (problems && repeated > 0)
        problems->append(QStringLiteral("it repeats items %1 times").arg(repeated));
    // An empty saved list counts as a choice and is kept, whereas a list that lost all its items
    // does not. The defaults are returned as passed in, without the checks above.
    const bool keepsNothing = arrangement.isEmpty() && !saved.isEmpty();
    if (usesDefaults)
        *usesDefaults = keepsNothing;
    return keepsNothing ? defaults : arrangement;
}

namespace {

// Reads typed values of one dictionary, noting each value present with the wrong kind.
class DictionaryReader {
public:
    // Only a reference to the map is kept, so the map must outlive the reader; the parser
    // therefore stores each dictionary in a named local first. The second argument is put in front
    // of each message as it stands, with its own space or colon.
    DictionaryReader(const QVariantMap& map, QString where, QStringList* problems)
        : m_map(map), m_where(std::move(where)), m_problems(problems)
    {
    }

    // An absent key gives nullopt silently, a value of another kind gives nullopt and a problem.
    // The other typed readers follow the same pattern, so the result alone does not tell the two
    // cases apart.
    std::optional<QString> string(const QString& key) const
    {
        if (!present(key))
            return std::nullopt;
        const QVariant value = m_map.value(key);
        if (value.typeId() == QMetaType::QString)
            return value.toString();
        wrongKind(key, "a string");
        return std::nullopt;
    }

    // Takes integers as well, so a width written as 32 reads as 32.0.
    std::optional<double> number(const QString& key) const
    {
        if (!present(key))
            return std::nullopt;
        const QVariant value = m_map.value(key);
        if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::LongLong)
            return value.toDouble();
        wrongKind(key, "a number");
        return std::nullopt;
    }

    // Does not round: a real number is reported as the wrong kind, even 1.0.
    std::optional<qint64> integer(const QString& key) const
    {
        if (!present(key))
            return std::nullopt;
        const QVariant value = m_map.value(key);
        if (value.typeId() == QMetaType::LongLong)
            return value.toLongLong();
        wrongKind(key, "an integer");
        return std::nullopt;
    }

    std::optional<bool> boolean(const QString& key) const
    {
        if (!present(key))
            return std::nullopt;
        const QVariant value = m_map.value(key);
        if (value.typeId() == QMetaType::Bool)
            return value.toBool();
        wrongKind(key, "a boolean");
        return std::nullopt;
    }

    // Bad elements are dropped one by one, each with its own problem: "A", 3, "B" gives A and B.
    // An array without a single string gives an empty list, not nullopt.
    std::optional<QStringList> strings(const QString& key) const
    {
        if (!present(key))
            return std::nullopt;
        const QVariant value = m_map.value(key);
        if (value.typeId() != QMetaType::QVariantList) {
            wrongKind(key, "an array of strings");
            return std::nullopt;
        }
        QStringList result;
        for (const QVariant& item : value.toList()) {
            if (item.typeId() == QMetaType::QString)
                result.append(item.toString());
            else
                wrongKind(key, "an array of strings");
        }
        return result;
    }

    QVariant value(const QString& key) const { return m_map.value(key); }
    bool present(const QString& key) const { return m_map.contains(key); }

private:
    void wrongKind(const QString& key, const char* kind) const
    {
        // For the second item and the key Label this reads: item 2: "Label" is not a string.
        if (m_problems)
            m_problems->append(QStringLiteral("%1\"%2\" is not %3").arg(m_where, key, QLatin1String(kind)));
    }

    const QVariantMap& m_map;
    QString m_where;
    QStringList* m_problems;
};

}  // namespace

QString VKToolbarDescriptionResourceName(const QString& bundleIdentifier, const QString& toolbarIdentifier)
{
    return bundleIdentifier + QStringLiteral(".%1").arg(toolbarIdentifier);
}

VKToolbarDescription VKParseToolbarDescription(const QVariant& propertyList, QStringList* problems)
{
    VKToolbarDescription description;
    const auto note = [problems](const QString& problem) {
        if (problems)
            problems->append(problem);
    };
    if (!propertyList.isValid())
        return description;  // no file, or one the reader has reported
    if (propertyList.typeId() != QMetaType::QVariantMap) {
        note(QStringLiteral("its root is not a dictionary, so the toolbar is empty"));
        return description;
    }
    const QVariantMap root = propertyList.toMap();
    const DictionaryReader top(root, QString(), problems);

    if (top.present(QStringLiteral("Options"))) {
        if (root.value(QStringLiteral("Options")).typeId() != QMetaType::QVariantMap) {
            note(QStringLiteral("\"Options\" is not a dictionary"));
        } else {
            const QVariantMap optionsMap = root.value(QStringLiteral("Options")).toMap();
            const DictionaryReader options(optionsMap, QStringLiteral("option "), problems);
            // The modes are passed on as read, without a range check; whoever uses them must cope
            // with other numbers.
            VKToolbarOptions& target = description.options;
            target.allowsUserCustomization = options.boolean(QStringLiteral("AllowsUserCustomization")).value_or(false);
            target.autosavesConfiguration = options.boolean(QStringLiteral("AutosavesConfiguration")).value_or(false);
            target.displayMode = options.integer(QStringLiteral("DisplayMode")).value_or(0);
            target.sizeMode = options.integer(QStringLiteral("SizeMode")).value_or(0);
        }
    }
    // These stay unset when the key is absent, which differs from an empty list that the file
    // spells out.
    description.defaultItems = top.strings(QStringLiteral("DefaultItems"));
    description.allowedItems = top.strings(QStringLiteral("AllowedItems"));
    description.selectableItems = top.strings(QStringLiteral("SelectableItems"));

    if (!top.present(QStringLiteral("Items")))
        return description;
    if (root.value(QStringLiteral("Items")).typeId() != QMetaType::QVariantList) {
        note(QStringLiteral("\"Items\" is not an array"));
        return description;
    }
    const QVariantList items = root.value(QStringLiteral("Items")).toList();
    // Messages count from 1 and include the items left out, so the number matches the position in
    // the file.
    for (qsizetype index = 0; index < items.size(); ++index) {
        if (items.at(index).typeId() != QMetaType::QVariantMap) {
            note(QStringLiteral("item %1 is not a dictionary and is left out").arg(index + 1));
            continue;
        }
        const QVariantMap itemMap = items.at(index).toMap();
        const DictionaryReader item(itemMap, QStringLiteral("item %1: ").arg(index + 1), problems);
        const std::optional<QString> identifier = item.string(QStringLiteral("Identifier"));
        // An identifier of the wrong kind gives two problems, one from the reader and this one.
        if (!identifier || identifier->isEmpty()) {
            note(QStringLiteral("item %1 has no identifier and is left out").arg(index + 1));
            continue;
        }
        VKToolbarItemDescription entry;
        entry.identifier = *identifier;
        entry.content = item.string(QStringLiteral("Content"));
        // The other keys of a bare item are not even read, so wrong kinds among them go
        // unreported.
        if (entry.content) {
            entry.settingSelector = item.string(QStringLiteral("SettingSelector")).value_or(QString());
            entry.action = item.string(QStringLiteral("Action"));
            entry.label = item.string(QStringLiteral("Label"));
            entry.paletteLabel = item.string(QStringLiteral("PaletteLabel"));
            entry.toolTip = item.string(QStringLiteral("ToolTip"));
            // setsView() looks at content and settingSelector, so both must be filled in before
            // this test.
            if (entry.setsView()) {
                entry.minWidth = item.number(QStringLiteral("MinWidth"));
                entry.maxWidth = item.number(QStringLiteral("MaxWidth"));
            }
        }
        // Identifiers are not compared with earlier ones, so two items of the same name both end
        // up in the list.
        description.items.append(entry);
    }
    return description;
}
