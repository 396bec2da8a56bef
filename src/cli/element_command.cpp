// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "quellivar-calc element" and "quellivar-calc elements": an element's data sheet, as the periodic
// table's information panel shows it, and one property of every element.
#include "cli/calc_commands.h"

#include "periodic/element_search.h"
#include "periodic/element_sheet.h"
#include "periodic/periodic_resources.h"
#include "periodic/property_maps.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The record an operand names: its atomic number, its symbol (exactly, else ignoring case) or its
// name or another spelling of it, ignoring case. Empty when none does.
QVariantMap findElement(const QVariantList& records, const QString& text)
{
    // An operand that parses as a whole number is compared with atomic numbers only, never with
    // symbols. If no record has that number, the search still goes on to the names below.
    const QString wanted = text.trimmed();
    bool isNumber = false;
    const int number = wanted.toInt(&isNumber);
    const auto field = [](const QVariantMap& record, const char* key) { return record.value(QLatin1String(key)).toString(); };
    // Two passes over all records, so that an exact symbol anywhere in the list wins over one that
    // differs in case and stands earlier: "co" finds nothing in the first pass and Co in the
    // second. For a number both passes compare the same thing.
    for (Qt::CaseSensitivity sensitivity : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
        for (const QVariant& entry : records) {
            const QVariantMap record = entry.toMap();
            if (isNumber ? record.value(QStringLiteral("elementNumber")).toInt() == number
                         : field(record, "elementSymbol").compare(wanted, sensitivity) == 0)
                return record;
        }
    }
    // Names are tried only after every symbol has failed, so a text that is some element's symbol
    // is not taken for another element's name.
    for (const QVariant& entry : records) {
        const QVariantMap record = entry.toMap();
        QStringList names{field(record, "elementName")};
        for (const QVariant& other : record.value(QStringLiteral("elementOtherNames")).toList())
            names.append(other.toString());
        // The whole name has to match: "IRON" finds iron, "iro" does not.
        if (names.contains(wanted, Qt::CaseInsensitive))
            return record;
    }
    // The empty map is the "not found" answer that runElement() tests with isEmpty().
    return {};
}

// The temperature scale an option names, by name or by symbol ("°C"); kelvin without the option.
std::optional<QXTemperatureScale> scaleOption(const CalcArguments& arguments)
{
    // Two outcomes have to stay apart: no option at all gives kelvin, while an option that names
    // no scale gives an empty result. Callers can therefore dereference arguments.value("--scale")
    // in their error message, because an empty result means that the option was given.
    const std::optional<QString> text = arguments.value("--scale");
    if (!text)
        return QXTemperatureScale::kelvin();
    for (const QString& name : QXTemperatureScale::scaleNames()) {
        const QXTemperatureScale scale = QXTemperatureScale::named(name);
        // Both comparisons are exact, including case, so "°c" does not select the scale whose
        // symbol is "°C".
        if (name == *text || scale.symbol() == *text)
            return scale;
    }
    return std::nullopt;
}

// Built from the same list that scaleOption() searches, so the error message offers exactly the
// names and symbols that are accepted.
QString scaleChoices()
{
    QStringList choices;
    for (const QString& name : QXTemperatureScale::scaleNames())
        choices.append(QStringLiteral("\"%1\" (%2)").arg(name, QXTemperatureScale::named(name).symbol()));
    return choices.join(QStringLiteral(", "));
}

// A JSON document has an array or an object as its root, so the value's type picks the
// constructor: runElements() passes an array of rows. Any value that is not an array goes through
// toObject(), which makes a plain string or number an empty object.
QString json(const QJsonValue& value)
{
    return QString::fromUtf8(value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Indented)
                                             : QJsonDocument(value.toObject()).toJson(QJsonDocument::Indented));
}

// Operand count, scale and element are checked in that order before anything is written to the
// output, so a refused call prints no partial sheet. A wrong call ends in calcUsageError(), a
// well-formed one that names no element in calcFailure().
int runElement(const CalcArguments& arguments, CalcStreams& streams)
{
    if (arguments.operands.size() != 1)
        return calcUsageError(streams, QStringLiteral("element takes one symbol, atomic number or name"));
    const std::optional<QXTemperatureScale> scale = scaleOption(arguments);
    if (!scale)
        return calcUsageError(streams, QStringLiteral("unknown temperature scale \"%1\"; the scales are %2")
                                           .arg(*arguments.value("--scale"), scaleChoices()));
    const QVariantMap record = findElement(periodic_resources::readArray(QStringLiteral("Elements")), arguments.operands.first());
    if (record.isEmpty())
        return calcFailure(streams, QStringLiteral("no element \"%1\": give a symbol (Fe), an atomic number (26) or a name (iron)")
                                        .arg(arguments.operands.first()));
    const QXElementPropertiesTable& properties = QXElementPropertiesTable::sharedTable();
    // The third argument tells whether the shared table holds anything at all, which the
    // properties of a single element do not show.
    const QXElementSheet sheet =
        elementSheet(record, properties.propertiesOfElement(record.value(QStringLiteral("elementNumber")).toInt()),
                     !properties.isEmpty(), platform::Bundle::mainBundle(), *scale);
    streams.out.write(arguments.has("--json") ? json(sheet.json()) : sheet.text());
    return kCalcSuccess;
}

// Lists the command names of the property maps themselves, so a map added there appears in the
// error message without a change here.
QString propertyChoices()
{
    QStringList names;
    for (const QXPropertyMap& map : elementPropertyMaps())
        names.append(QString::fromLatin1(map.commandName));
    return names.join(QStringLiteral(", "));
}

// Prints one row per record of the "Elements" resource, in that resource's order. An element
// without a value for the property keeps its row, so the number of rows does not depend on the
// property.
int runElements(const CalcArguments& arguments, CalcStreams& streams)
{
    if (!arguments.operands.isEmpty())
        return calcUsageError(streams, QStringLiteral("elements takes no operands"));
    const QString name = arguments.value("--property").value_or(QStringLiteral("atomic-mass"));
    const QXPropertyMap* map = propertyMapForCommandName(name);
    if (!map)
        return calcUsageError(streams,
                              QStringLiteral("unknown property \"%1\"; the properties are %2").arg(name, propertyChoices()));
    // The scale is checked whatever the property is, so an unknown one is refused even with
    // atomic-mass.
    const std::optional<QXTemperatureScale> scale = scaleOption(arguments);
    if (!scale)
        return calcUsageError(streams, QStringLiteral("unknown temperature scale \"%1\"; the scales are %2")
                                           .arg(*arguments.value("--scale"), scaleChoices()));
    const QXElementPropertiesTable& properties = QXElementPropertiesTable::sharedTable();
    const platform::Bundle bundle = platform::Bundle::mainBundle();
    // This compares addresses, not names, so it relies on the lookup handing out the same map
    // object each time it is asked for a name.
    const bool isMass = map == propertyMapForCommandName(QStringLiteral("atomic-mass"));
    // The loop fills both the text and the JSON rows; which of them is written is decided only at
    // the end.
    QString text;
    QJsonArray rows;
    for (const QVariant& entry : periodic_resources::readArray(QStringLiteral("Elements"))) {
        const QVariantMap record = entry.toMap();
        const int number = record.value(QStringLiteral("elementNumber")).toInt();
        const std::optional<double> value = map->value(record, properties.propertiesOfElement(number));
        // The estimate is looked up only when there is a value, so a row without a figure is never
        // marked as estimated.
        const bool estimate = value && propertyFigureIsEstimate(*map, number);
        // Masses as the sheet writes them; other figures as the table's cells and legend do.
        const QString shown = !value    ? QString::fromUtf16(QXNoValueText)
                              : isMass ? elementAtomicWeightText(record, bundle)
                                       : propertyValueText(*map, *value, estimate, *scale, true);
        const QString symbol = record.value(QStringLiteral("elementSymbol")).toString();
        const QString elementName = record.value(QStringLiteral("elementName")).toString();
        // One arg() call with all four strings fills the places in a single pass, so a "%1" inside
        // a name or value would stay as it is. Chained calls would replace it.
        text += QStringLiteral("%1\t%2\t%3\t%4\n").arg(QString::number(number), symbol, elementName, shown);
        QJsonObject row{{QStringLiteral("number"), number},
                        {QStringLiteral("symbol"), symbol},
                        {QStringLiteral("name"), elementName},
                        {QStringLiteral("value"), shown}};
        // The figure is the number as map->value() returns it, and that call takes no scale, so
        // only the text in "value" follows --scale. The key is present in every row, as null when
        // the element has no value, whereas "estimate" appears only when it is true.
        row.insert(QStringLiteral("figure"), value ? QJsonValue(*value) : QJsonValue());
        if (estimate)
            row.insert(QStringLiteral("estimate"), true);
        rows.append(row);
    }
    streams.out.write(arguments.has("--json") ? json(rows) : text);
    return kCalcSuccess;
}

}  // namespace

CalcSubcommand calcElementCommand()
{
    // The "true" is the needsBundle flag that main() reads: with it the application object exists
    // before runElement() asks for the main bundle and the "Elements" resource. A null second
    // field marks an option that takes no argument.
    return {"element",
            "SYMBOL|NUMBER|NAME",
            "print the data sheet of an element (Fe, 26 or iron) as the\n"
            "periodic table's information panel shows it",
            true,
            runElement,
            {{"--json", nullptr, "print the sheet as JSON: each row's text,\nfigure and unit"},
             {"--scale", "SCALE", "show temperatures in SCALE (a name or\nsymbol: °C); kelvin by default"}}};
}

CalcSubcommand calcElementsCommand()
{
    // The property names in this help text are written out by hand, unlike those in
    // propertyChoices(), so a new property map has to be added here as well.
    return {"elements",
            "",
            "print one property of every element, a line each: number, symbol,\n"
            "name, value; the properties: electronegativity, ionization-energy,\n"
            "electron-affinity, atomic-radius, melting-point, boiling-point,\n"
            "atomic-mass, discovery-year",
            true,
            runElements,
            {{"--property", "NAME", "the property to print (atomic-mass by\ndefault)"},
             {"--json", nullptr, "print the table as JSON"},
             {"--scale", "SCALE", "show temperatures in SCALE; kelvin by\ndefault"}}};
}
