// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "periodic/element_properties.h"

#include "platform/log.h"

#include <QFile>
#include <QXmlStreamReader>

// Reads an XML element list into a hash by atomic number. fromFile walks the atoms and hands the
// dictRef and text of each child to readFigure, which picks the field to fill and how to parse it.
// The first unreadable figure is kept in one fault string passed through the helpers, while XML
// errors stay in the reader, so one read logs at most one line. sharedTable keeps the installed
// file's table for the rest of the run. The estimate rule stands apart from the file and goes by
// atomic number alone.
bool elementFiguresAreEstimates(int atomicNumber)
{
    return atomicNumber >= 100;
}

namespace {

// A figure of the file: a number, or none when the text is not one (the fault is noted).
std::optional<double> number(const QString& text, QString* fault)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok) {
        // Only the first bad figure is kept, since the log line has room for one; later ones still
        // become none.
        if (fault->isEmpty())
            *fault = QStringLiteral("\"%1\" is not a number").arg(text.trimmed());
        return std::nullopt;
    }
    return value;
}

// A list figure: entries split at the element's delimiter; without one the text is one entry
// (a name such as "C. Cavendish" holds spaces).
QStringList list(const QString& text, const QXmlStreamAttributes& attributes)
{
    const QString delimiter = attributes.value(QLatin1String("delimiter")).toString();
    if (delimiter.isEmpty())
        return text.trimmed().isEmpty() ? QStringList() : QStringList{text.trimmed()};
    QStringList items;
    // Blank entries are dropped after trimming as well: with a comma as delimiter, "us, ,de" gives
    // "us" and "de".
    for (const QString& item : text.split(delimiter, Qt::SkipEmptyParts))
        if (!item.trimmed().isEmpty())
            items.append(item.trimmed());
    return items;
}

// Fills one figure of an <atom> from its child element, named by the child's dictRef.
void readFigure(QXElementProperties& element, const QString& dictRef, const QString& text,
                const QXmlStreamAttributes& attributes, QString* fault)
{
    using Slot = std::optional<double> QXElementProperties::*;
    // Pointers to members let all plain figures share one path, so another optional number needs
    // only an entry here. A dictRef that matches nothing here or below is ignored without a fault.
    static const QHash<QString, Slot> numbers = {
        {QStringLiteral("bo:electronegativityPauling"), &QXElementProperties::electronegativity},
        {QStringLiteral("bo:ionization"), &QXElementProperties::ionizationEnergy},
        {QStringLiteral("bo:electronAffinity"), &QXElementProperties::electronAffinity},
        {QStringLiteral("bo:radiusCovalent"), &QXElementProperties::covalentRadius},
        {QStringLiteral("bo:radiusVDW"), &QXElementProperties::vanDerWaalsRadius},
        {QStringLiteral("bo:meltingpoint"), &QXElementProperties::meltingPoint},
        {QStringLiteral("bo:boilingpoint"), &QXElementProperties::boilingPoint},
    };
    if (const auto slot = numbers.constFind(dictRef); slot != numbers.cend()) {
        element.*(*slot) = number(text, fault);
    } else if (dictRef == QLatin1String("bo:atomicNumber")) {
        // An unreadable atomic number becomes 0, which makes fromFile leave the atom out.
        element.atomicNumber = int(number(text, fault).value_or(0));
    } else if (dictRef == QLatin1String("bo:discoveryDate")) {
        // An unreadable year must stay none, because 0 has a meaning of its own.
        if (const std::optional<double> year = number(text, fault))
            element.discoveryYear = int(*year);
    } else if (dictRef == QLatin1String("bo:electronicConfiguration")) {
        element.electronConfiguration = text.trimmed();
    } else if (dictRef == QLatin1String("bo:discoveryCountry")) {
        element.discoveryCountries = list(text, attributes);
    } else if (dictRef == QLatin1String("bo:discoverers")) {
        element.discoverers = list(text, attributes);
    } else if (dictRef == QLatin1String("bo:nameOrigin")) {
        element.nameOrigin = text.trimmed();
    }
}

}  // namespace

QXElementPropertiesTable QXElementPropertiesTable::fromFile(const QString& path)
{
    QXElementPropertiesTable table;
    const QString instead = QStringLiteral("the periodic table shows its own data only");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        platform::logFileFault(path, file.exists() ? QStringLiteral("it cannot be opened (%1)").arg(file.errorString())
                                                   : QStringLiteral("the file is missing (the package bodr installs it)"),
                               instead);
        return table;
    }
    QXmlStreamReader xml(&file);
    QString fault;
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("list")) {
        // A syntax error already in the reader is kept, as it says more than this message. Raising
        // one here sends a well-formed file with the wrong root down the same logging branch.
        if (!xml.hasError())
            xml.raiseError(QStringLiteral("its root is not a <list> of elements"));
    } else {
        while (xml.readNextStartElement()) {
            if (xml.name() != QLatin1String("atom")) {
                // Skips the whole subtree, so that the loop stays at the level of the list's
                // children.
                xml.skipCurrentElement();
                continue;
            }
            QXElementProperties element;
            while (xml.readNextStartElement()) {
                // Taken before readElementText, which moves the reader on to the end tag, where
                // the attributes are gone.
                const QXmlStreamAttributes attributes = xml.attributes();
                const QString dictRef = attributes.value(QLatin1String("dictRef")).toString();
                const QString text = xml.readElementText(QXmlStreamReader::SkipChildElements);
                readFigure(element, dictRef, text, attributes, &fault);
            }
            // The inner loop also ends on an error. Leaving here keeps a half-read atom out of the
            // table.
            if (xml.hasError())
                break;
            // An atom without a positive number is dropped; a repeated number replaces the earlier
            // atom.
            if (element.atomicNumber > 0)
                table.m_elements.insert(element.atomicNumber, element);
        }
    }
    // An XML error takes precedence over a bad figure, because it costs whole elements rather than
    // one value.
    if (xml.hasError()) {
        platform::logFileFault(path, QStringLiteral("%1 at line %2, column %3")
                                         .arg(xml.errorString())
                                         .arg(xml.lineNumber())
                                         .arg(xml.columnNumber()),
                               table.isEmpty() ? instead
                                               : QStringLiteral("only the %1 elements before it are used").arg(table.count()));
    } else if (!fault.isEmpty()) {
        platform::logFileFault(path, fault, QStringLiteral("that figure is shown as missing"));
    }
    return table;
}

QString QXElementPropertiesTable::installedPath()
{
    return QStringLiteral("/usr/share/bodr/elements.xml");
}

const QXElementPropertiesTable& QXElementPropertiesTable::sharedTable()
{
    // A failed read is kept as well: the table then stays empty until the program ends, and the
    // file is not tried again.
    static const QXElementPropertiesTable table = fromFile(installedPath());
    return table;
}

const QXElementProperties* QXElementPropertiesTable::propertiesOfElement(int atomicNumber) const
{
    const auto found = m_elements.constFind(atomicNumber);
    // The pointer leads into the hash, so it must not outlive this table.
    return found == m_elements.cend() ? nullptr : &*found;
}
