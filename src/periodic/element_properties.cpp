// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "periodic/element_properties.h"

#include "platform/log.h"

#include <QFile>
#include <QXmlStreamReader>

#include <cmath>
#include <utility>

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

// What one figure of the file may be: a finite number within its quantity's physical range,
// bounds excluded unless marked included; `whole` for a count or a year.
struct FigureRule {
    const char* dictRef;
    const char* name;  // as the log names it
    double low;
    double high;
    bool lowIncluded = false;
    bool highIncluded = false;
    bool whole = false;
};

// Temperatures lie above absolute zero and below 10 000 K (no element boils above 6 000 K);
// electron affinities may be negative (nitrogen's is); a year of 0 marks an element known
// since antiquity.
constexpr FigureRule kAtomicNumber{"bo:atomicNumber", "atomic number", 1, 118, true, true, true};
constexpr FigureRule kDiscoveryYear{"bo:discoveryDate", "discovery year", -10000, 2100, true, true, true};
constexpr FigureRule kElectronegativity{"bo:electronegativityPauling", "electronegativity", 0, 5, false, true};
constexpr FigureRule kIonizationEnergy{"bo:ionization", "ionisation energy (eV)", 0, 100};
constexpr FigureRule kElectronAffinity{"bo:electronAffinity", "electron affinity (eV)", -10, 10};
constexpr FigureRule kCovalentRadius{"bo:radiusCovalent", "covalent radius (Å)", 0, 10};
constexpr FigureRule kVanDerWaalsRadius{"bo:radiusVDW", "van der Waals radius (Å)", 0, 10};
constexpr FigureRule kMeltingPoint{"bo:meltingpoint", "melting point (K)", 0, 10000};
constexpr FigureRule kBoilingPoint{"bo:boilingpoint", "boiling point (K)", 0, 10000};

// "a number above 0 and below 100", "a whole number from 1 to 118".
QString boundsText(const FigureRule& rule)
{
    const QString low = QString::number(rule.low);
    const QString high = QString::number(rule.high);
    const QString kind = rule.whole ? QStringLiteral("a whole number") : QStringLiteral("a number");
    if (rule.lowIncluded && rule.highIncluded)
        return QStringLiteral("%1 from %2 to %3").arg(kind, low, high);
    return QStringLiteral("%1 %2 %3 and %4 %5")
        .arg(kind, rule.lowIncluded ? QStringLiteral("from") : QStringLiteral("above"), low,
             rule.highIncluded ? QStringLiteral("at most") : QStringLiteral("below"), high);
}

// A figure of the file read by its rule; none, with the fault added to `faults`, when the text
// is not such a number.
std::optional<double> figure(const FigureRule& rule, const QString& text, QStringList& faults)
{
    bool ok = false;
    const QString trimmed = text.trimmed();
    const double value = trimmed.toDouble(&ok);
    if (!ok) {
        faults.append(QStringLiteral("the %1 \"%2\" is not a number").arg(QString::fromUtf8(rule.name), trimmed));
        return std::nullopt;
    }
    const bool aboveLow = rule.lowIncluded ? value >= rule.low : value > rule.low;
    const bool belowHigh = rule.highIncluded ? value <= rule.high : value < rule.high;
    // NaN fails every comparison, infinities the bounds.
    if (!aboveLow || !belowHigh || (rule.whole && value != std::trunc(value))) {
        faults.append(QStringLiteral("the %1 \"%2\" is not %3").arg(QString::fromUtf8(rule.name), trimmed, boundsText(rule)));
        return std::nullopt;
    }
    return value;
}

// A whole figure within its rule's bounds, which an int holds.
std::optional<int> wholeFigure(const FigureRule& rule, const QString& text, QStringList& faults)
{
    const std::optional<double> value = figure(rule, text, faults);
    return value ? std::optional<int>(int(*value)) : std::nullopt;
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

// One <atom> as read: its figures, whether its atomic number could be read, and what was wrong.
struct ReadAtom {
    QXElementProperties element;
    bool numbered = false;
    bool dummy = false;  // the repository's element 0, which stands for no element
    QStringList faults;
};

// Fills one figure of an <atom> from its child element, named by the child's dictRef.
void readFigure(ReadAtom& atom, const QString& dictRef, const QString& text, const QXmlStreamAttributes& attributes)
{
    using Slot = std::optional<double> QXElementProperties::*;
    static const std::pair<const FigureRule*, Slot> numbers[] = {
        {&kElectronegativity, &QXElementProperties::electronegativity},
        {&kIonizationEnergy, &QXElementProperties::ionizationEnergy},
        {&kElectronAffinity, &QXElementProperties::electronAffinity},
        {&kCovalentRadius, &QXElementProperties::covalentRadius},
        {&kVanDerWaalsRadius, &QXElementProperties::vanDerWaalsRadius},
        {&kMeltingPoint, &QXElementProperties::meltingPoint},
        {&kBoilingPoint, &QXElementProperties::boilingPoint},
    };
    QXElementProperties& element = atom.element;
    for (const auto& [rule, slot] : numbers) {
        if (dictRef == QLatin1String(rule->dictRef)) {
            element.*slot = figure(*rule, text, atom.faults);
            return;
        }
    }
    if (dictRef == QLatin1String(kAtomicNumber.dictRef)) {
        if (text.trimmed() == QLatin1String("0")) {
            atom.dummy = true;
            return;
        }
        const std::optional<int> number = wholeFigure(kAtomicNumber, text, atom.faults);
        atom.numbered = number.has_value();
        element.atomicNumber = number.value_or(0);
    } else if (dictRef == QLatin1String(kDiscoveryYear.dictRef)) {
        element.discoveryYear = wholeFigure(kDiscoveryYear, text, atom.faults);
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
    QHash<int, QString> symbols;  // of the elements kept, by atomic number
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("list")) {
        if (!xml.hasError())
            xml.raiseError(QStringLiteral("its root is not a <list> of elements"));
    } else {
        while (xml.readNextStartElement()) {
            if (xml.name() != QLatin1String("atom")) {
                xml.skipCurrentElement();
                continue;
            }
            const QString symbol = xml.attributes().value(QLatin1String("id")).toString();
            ReadAtom atom;
            while (xml.readNextStartElement()) {
                const QXmlStreamAttributes attributes = xml.attributes();
                const QString dictRef = attributes.value(QLatin1String("dictRef")).toString();
                const QString text = xml.readElementText(QXmlStreamReader::SkipChildElements);
                readFigure(atom, dictRef, text, attributes);
            }
            if (xml.hasError())
                break;
            if (atom.dummy)
                continue;
            const int number = atom.element.atomicNumber;
            const QString name = number > 0 ? QStringLiteral("element %1 (%2)").arg(symbol).arg(number)
                                            : QStringLiteral("element %1").arg(symbol);
            if (atom.numbered && symbols.contains(number)) {
                platform::logFileFault(
                    path, QStringLiteral("%1: atomic number %2 is already %3's").arg(name).arg(number).arg(symbols.value(number)),
                    QStringLiteral("the first element of that number is kept"));
                continue;
            }
            for (const QString& fault : std::as_const(atom.faults))
                platform::logFileFault(path, name + QStringLiteral(": ") + fault,
                                       atom.numbered ? QStringLiteral("that figure is shown as missing (\"—\")")
                                                     : QStringLiteral("the element is left out"));
            if (atom.numbered) {
                symbols.insert(number, symbol);
                table.m_elements.insert(number, atom.element);
            }
        }
    }
    if (xml.hasError()) {
        platform::logFileFault(path, QStringLiteral("%1 at line %2, column %3")
                                         .arg(xml.errorString())
                                         .arg(xml.lineNumber())
                                         .arg(xml.columnNumber()),
                               table.isEmpty() ? instead
                                               : QStringLiteral("only the %1 elements before it are used").arg(table.count()));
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
