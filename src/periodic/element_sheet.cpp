// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "periodic/element_sheet.h"

#include "numbers/expression_formatter.h"
#include "periodic/element_information.h"
#include "periodic/state_of_matter.h"
#include "platform/property_list.h"

#include <QJsonValue>

#include <cmath>
#include <functional>
#include <map>
#include <mutex>
#include <utility>

namespace {

// Builds one element's information sheet as an ordered list of rows and writes that list as plain
// text, HTML or JSON. elementSheet fills the rows from the element record, the optional repository
// properties and the bundle's strings and weights. A row with an empty key is a gap between
// groups, and the three writers depend on that convention. The digits of atomic weights come from
// a per-bundle table kept for the life of the program behind a mutex. installedElementSheet
// supplies the shared properties table, the chosen temperature scale and the number format.
QString superscriptDigits(const QString& digits)
{
    // Indexed by digit value, because the superscripts' code points are not consecutive: ¹, ² and
    // ³ lie apart from the others.
    static const char16_t superscripts[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    QString text;
    for (QChar c : digits)
        text += c.isDigit() ? QChar(superscripts[c.digitValue()]) : c;
    return text;
}

// A figure the element lacks keeps its row and shows this text, so the sheet has the same rows for
// every element.
const QString kNoValue = QString::fromUtf16(QXNoValueText);

// The repository's country codes by name; "ancient" is no country (the year says antiquity).
QString countriesText(const QStringList& codes)
{
    // The names are only marked for translation here, under the context that tr looks them up in;
    // translating at each call keeps the static table independent of the language.
    static constexpr std::pair<const char*, const char*> names[] = {
        {"de", QT_TRANSLATE_NOOP("QXElementSheet", "Germany")},
        {"dk", QT_TRANSLATE_NOOP("QXElementSheet", "Denmark")},
        {"es", QT_TRANSLATE_NOOP("QXElementSheet", "Spain")},
        {"fi", QT_TRANSLATE_NOOP("QXElementSheet", "Finland")},
        {"fr", QT_TRANSLATE_NOOP("QXElementSheet", "France")},
        {"it", QT_TRANSLATE_NOOP("QXElementSheet", "Italy")},
        {"ru", QT_TRANSLATE_NOOP("QXElementSheet", "Russia")},
        {"se", QT_TRANSLATE_NOOP("QXElementSheet", "Sweden")},
        {"uk", QT_TRANSLATE_NOOP("QXElementSheet", "United Kingdom")},
        {"us", QT_TRANSLATE_NOOP("QXElementSheet", "United States")},
    };
    const auto nameOf = [](const QString& code) {
        for (const auto& [known, name] : names)
            if (code == QLatin1String(known))
                return QXElementSheet::tr(name);
        // A code outside the table is still shown, in capitals: "jp" gives "JP".
        return code.toUpper();
    };
    QStringList shown;
    for (const QString& code : codes)
        if (code != QLatin1String("ancient"))
            shown.append(nameOf(code));
    // A list holding only "ancient" ends up empty here and shows as no value; "uk" and "us" give
    // "United Kingdom, United States".
    return shown.isEmpty() ? kNoValue : shown.join(QStringLiteral(", "));
}

// The atomic weight of symbol with the digits the bundle's "FormulaData" writes it with, the one
// source of the program's masses (a number read from a property list keeps no trailing zero);
// empty when the table lacks it. Each bundle's table is read once.
QString writtenAtomicWeight(const platform::Bundle& bundle, const QString& symbol)
{
    static std::mutex mutex;
    static std::map<QString, QVariantMap> tables;
    // Held during the file read as well, so two threads asking for the same bundle cannot both
    // read its table or change the map at once.
    const std::lock_guard lock(mutex);
    auto found = tables.find(bundle.directory());
    if (found == tables.end()) {
        const QString path = bundle.pathForResourceOfType(QStringLiteral("FormulaData"), QStringLiteral("plist"));
        // A bundle without the file gets an empty table, which is remembered too, so the search is
        // not repeated; a file that changes later is not read again.
        found = tables.emplace(bundle.directory(), path.isEmpty() ? QVariantMap() : platform::readPropertyList(path).toMap())
                    .first;
    }
    const QVariant weight = found->second.value(symbol);
    // Only a string keeps its digits as written. A number or a missing symbol gives an empty text,
    // which sends elementAtomicWeightText to the record's own mass.
    return weight.typeId() == QMetaType::QString ? weight.toString() : QString();
}

}  // namespace

// A text keeps its written digits, a number gets its shortest form, and a whole value is put in
// brackets, the usual notation for the mass number of an element without a standard atomic weight.
// Anything that is not a finite number above zero gives an empty text.
QString atomicWeightText(const QVariant& mass, QXNumberFormat format)
{
    if (mass.typeId() == QMetaType::QString) {
        // Written as the table writes it, trailing zeros and all ("127.60").
        const QString written = mass.toString().trimmed();
        bool ok = false;
        // The parsed value serves only as a check; the text itself is what gets shown, since a
        // double would turn "127.60" into 127.6.
        const double value = written.toDouble(&ok);
        if (!ok || !std::isfinite(value) || value <= 0.0)
            return {};
        // The decimal point decides, not the value: "98" becomes "[98]", while "127.60" goes
        // through format with its zero.
        return written.contains(u'.') ? format.written(written) : QStringLiteral("[%1]").arg(written);
    }
    bool ok = false;
    const double value = mass.toDouble(&ok);
    if (!ok || !std::isfinite(value) || value <= 0.0)
        return {};
    // A double cannot tell 98 from 98.0, so every whole number is taken as a mass number here.
    if (value == std::floor(value))
        return QStringLiteral("[%1]").arg(qint64(value));
    return format.shortest(value);
}

QString elementAtomicWeightText(const QVariantMap& record, const platform::Bundle& bundle, QXNumberFormat format)
{
    const QString written = writtenAtomicWeight(bundle, record.value(QStringLiteral("elementSymbol")).toString());
    return atomicWeightText(written.isEmpty() ? record.value(QStringLiteral("mass")) : QVariant(written), format);
}

// Turns "Ar 3d6 4s2" into "[Ar] 3d⁶ 4s²".
QString electronConfigurationText(const QString& configuration)
{
    QStringList parts = configuration.split(u' ', Qt::SkipEmptyParts);
    for (QString& part : parts) {
        if (!part.isEmpty() && part.front().isUpper()) {
            part = u'[' + part + u']';  // the noble-gas core
        } else {
            // Skips the shell number, which stays on the baseline. In "3d10" letter stops at 1, so
            // "3d" is kept and "10" is raised. A part made only of digits has no letter and stays
            // unchanged.
            qsizetype letter = 0;
            while (letter < part.size() && part[letter].isDigit())
                ++letter;
            if (letter < part.size())
                part = part.left(letter + 1) + superscriptDigits(part.mid(letter + 1));
        }
    }
    return parts.join(u' ');
}

// The result points into rows, so it holds only while the sheet lives and its rows are not
// changed.
const QXElementSheetRow* QXElementSheet::row(const QString& key) const
{
    for (const QXElementSheetRow& r : rows)
        if (r.key == key)
            return &r;
    return nullptr;
}

QString QXElementSheet::text() const
{
    QString text;
    // Label and value are filled in by one arg call, so a percent sign followed by a digit inside
    // a label is not taken for a placeholder.
    for (const QXElementSheetRow& r : rows)
        text += r.key.isEmpty() ? QStringLiteral("\n") : tr("%1: %2").arg(r.label, r.value) + u'\n';
    return text;
}

QString QXElementSheet::html() const
{
    // Title, labels and values are all escaped, since they come from files and translations and
    // may hold characters that HTML reserves.
    QString html = QStringLiteral("<h3>%1</h3><table cellspacing=\"0\" cellpadding=\"2\">").arg(title.toHtmlEscaped());
    for (const QXElementSheetRow& r : rows) {
        if (r.key.isEmpty()) {
            html += QStringLiteral("<tr><td colspan=\"2\" style=\"font-size:4pt\">&nbsp;</td></tr>");
        } else if (r.key == QLatin1String("sources")) {
            // The sources are long sentences, so they span both columns and do not widen the value
            // column.
            html += QStringLiteral("<tr><td colspan=\"2\"><small>%1</small></td></tr>")
                        .arg(tr("%1: %2").arg(r.label, r.value).toHtmlEscaped());
        } else {
            html += QStringLiteral("<tr><td style=\"padding-right:12px\">%1</td><td>%2</td></tr>")
                        .arg(r.label.toHtmlEscaped(), r.value.toHtmlEscaped());
        }
    }
    return html + QStringLiteral("</table>");
}

// Each row becomes an object under its key, beside "title"; row keys must therefore be unique and
// differ from "title", or one entry would replace another.
QJsonObject QXElementSheet::json() const
{
    QJsonObject object{{QStringLiteral("title"), title}};
    for (const QXElementSheetRow& r : rows) {
        if (r.key.isEmpty())
            continue;
        QJsonObject entry{{QStringLiteral("label"), r.label}, {QStringLiteral("value"), r.value}};
        // The number is present in every entry, null when there is none, whereas unit and estimate
        // appear only where they apply.
        entry.insert(QStringLiteral("number"), r.number ? QJsonValue(*r.number) : QJsonValue());
        if (!r.unit.isEmpty())
            entry.insert(QStringLiteral("unit"), r.unit);
        if (r.estimate)
            entry.insert(QStringLiteral("estimate"), true);
        object.insert(r.key, entry);
    }
    return object;
}

// properties may be null, which leaves the repository's figures without values;
// propertiesAvailable affects only the sources row, so an element absent from a readable file
// still names the repository. Rows are appended in display order.
QXElementSheet elementSheet(const QVariantMap& record, const QXElementProperties* properties,
                            bool propertiesAvailable, const platform::Bundle& bundle, const QXTemperatureScale& scale,
                            QXNumberFormat format)
{
    QXElementSheet sheet;
    const auto field = [&record](const char* key) { return record.value(QLatin1String(key)).toString(); };
    // The term serves as its own key in the legend's string table; an element without a term gets
    // an empty text and no lookup.
    const auto term = [&](const char* tableKey) {
        const QString value = field(tableKey);
        return value.isEmpty() ? value
                               : bundle.localizedStringForKeyValueTable(value, value, QStringLiteral("LegendsPlist"));
    };
    const auto add = [&sheet](const char* key, const QString& label, const QString& value) {
        sheet.rows.append({QLatin1String(key), label, value, std::nullopt, {}, false});
    };
    const auto blank = [&sheet] { sheet.rows.append(QXElementSheetRow()); };
    const int number = field("elementNumber").toInt();
    const bool estimate = elementFiguresAreEstimates(number);
    // A figure with its unit; "≈ " before an estimate, "—" when there is none.
    const auto addFigure = [&](const char* key, const QString& label, const std::optional<double>& value,
                               const char* unit, const std::function<QString(double)>& written) {
        // The number stays in the unit given here even when the text is in another scale. A
        // missing figure is never an estimate, so it shows "—" without "≈ ".
        QXElementSheetRow r{QLatin1String(key), label, kNoValue, value, QString::fromUtf8(unit), value && estimate};
        if (value)
            r.value = (r.estimate ? QStringLiteral("≈ ") : QString()) + written(*value);
        sheet.rows.append(r);
    };
    const auto withUnit = [format](const char* unit) {
        // The returned function outlives this call, so it holds copies of format and the unit
        // pointer. An empty unit adds no space, as electronegativity needs.
        return [unit, format](double v) { return format.shortest(v) + (*unit ? u' ' + QString::fromUtf8(unit) : QString()); };
    };
    const auto inScale = [&scale, format](double kelvin) { return scale.text(kelvin, format); };

    sheet.title = QXElementSheet::tr("%1 (%2)").arg(field("elementName"), field("elementSymbol"));
    add("name", QXElementSheet::tr("name"), field("elementName"));
    add("symbol", QXElementSheet::tr("symbol"), field("elementSymbol"));
    add("number", QXElementSheet::tr("number"), field("elementNumber"));
    blank();
    add("mass", QXElementSheet::tr("mass"), elementAtomicWeightText(record, bundle, format));
    // Sets the number on the mass row just added, so nothing may be appended in between. It is the
    // record's mass, while the text prefers the digits of the bundle's table.
    if (const QVariant mass = record.value(QStringLiteral("mass")); mass.canConvert<double>())
        sheet.rows.last().number = mass.toDouble();
    add("crystalStructure", QXElementSheet::tr("crystal structure"), term(ORVCrystalStructuresPeriodicTable));
    add("electronBlock", QXElementSheet::tr("electron block"), term(ORVElectronBlocksPeriodicTable));
    add("radioactivity", QXElementSheet::tr("radioactivity"), term(ORVRadioactivityPeriodicTable));
    add("stateOfMatter", QXElementSheet::tr("state of matter (at STP)"), term(ORVStatesOfMatterPeriodicTable));
    blank();

    // Stands in for missing properties, so the rows below need no null checks; it must live as
    // long as the reference p.
    const QXElementProperties none;
    const QXElementProperties& p = properties ? *properties : none;
    add("electronConfiguration", QXElementSheet::tr("electron configuration"),
        p.electronConfiguration.isEmpty() ? kNoValue : electronConfigurationText(p.electronConfiguration));
    addFigure("electronegativity", QXElementSheet::tr("electronegativity (Pauling)"), p.electronegativity, "", withUnit(""));
    addFigure("ionizationEnergy", QXElementSheet::tr("first ionisation energy"), p.ionizationEnergy, "eV", withUnit("eV"));
    addFigure("electronAffinity", QXElementSheet::tr("electron affinity"), p.electronAffinity, "eV", withUnit("eV"));
    addFigure("covalentRadius", QXElementSheet::tr("covalent radius"), p.covalentRadius, "Å", withUnit("Å"));
    addFigure("vanDerWaalsRadius", QXElementSheet::tr("van der Waals radius"), p.vanDerWaalsRadius, "Å", withUnit("Å"));
    // Helium's melting point is measured under pressure: at standard pressure it never solidifies.
    const std::optional<double> solidifiesAt = solidificationPressure(number);
    addFigure("meltingPoint", QXElementSheet::tr("melting point"), p.meltingPoint, "K", [&](double kelvin) {
        return solidifiesAt ? QXElementSheet::tr("%1 at %2 MPa; does not solidify at standard pressure")
                                  .arg(scale.text(kelvin, format), format.shortest(*solidifiesAt))
                            : scale.text(kelvin, format);
    });
    addFigure("boilingPoint", QXElementSheet::tr("boiling point"), p.boilingPoint, "K", inScale);
    // An estimate only for bulk figures: the discovery year is a record.
    QXElementSheetRow discovered{QStringLiteral("discoveryYear"), QXElementSheet::tr("discovered"), kNoValue, std::nullopt, {}, false};
    // With a stored year of 0, element 26 reads "known since antiquity" with the number 0, but an
    // element above 92 cannot have been known then and keeps "—" with no number.
    if (p.discoveryYear && *p.discoveryYear > 0) {
        discovered.value = QString::number(*p.discoveryYear);
        discovered.number = *p.discoveryYear;
    } else if (p.discoveryYear && number <= 92) {  // a year of 0 marks an element known since antiquity
        discovered.value = QXElementSheet::tr("known since antiquity");
        discovered.number = 0;
    }
    sheet.rows.append(discovered);
    add("discoverers", QXElementSheet::tr("discovered by"),
        p.discoverers.isEmpty() ? kNoValue : p.discoverers.join(QStringLiteral(", ")));
    add("discoveryCountries", QXElementSheet::tr("discovered in"), countriesText(p.discoveryCountries));
    add("nameOrigin", QXElementSheet::tr("name origin"), p.nameOrigin.isEmpty() ? kNoValue : p.nameOrigin);
    blank();
    add("sources", QXElementSheet::tr("sources"),
        propertiesAvailable ? QXElementSheet::tr("atomic weights: IUPAC/CIAAW 2021 with the 2024 revisions; element properties: "
                                 "Blue Obelisk Data Repository (bodr, MIT licence)")
                            : QXElementSheet::tr("atomic weights: IUPAC/CIAAW 2021 with the 2024 revisions; element properties: "
                                 "not available (the Blue Obelisk Data Repository, package bodr, could not be read)"));
    return sheet;
}

// An empty shared table means the repository's file gave no elements, which the sources row then
// reports; a record without a number looks up 0 and finds no properties.
QXElementSheet installedElementSheet(const QVariantMap& record, const platform::Bundle& bundle)
{
    const QXElementPropertiesTable& table = QXElementPropertiesTable::sharedTable();
    return elementSheet(record, table.propertiesOfElement(record.value(QStringLiteral("elementNumber")).toInt()),
                        !table.isEmpty(), bundle, QXTemperatureScale::chosen(),
                        QXExpressionFormatter::sharedInstance().numberFormat());
}
