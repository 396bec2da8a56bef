#include "periodic/element_information.h"

#include <cmath>

QString roundedMassText(const QVariant& mass)
{
    bool ok = false;
    const float value = mass.toFloat(&ok);
    if (!ok || !std::isfinite(value))
        return {};
    const float rounded = std::round(value * 10000.0f) / 10000.0f;
    return QString::number(double(rounded), 'g', 7);
}

QString elementInformationText(const QVariantMap& record, const platform::Bundle& bundle)
{
    const auto field = [&record](const char* key) { return record.value(QLatin1String(key)).toString(); };
    const auto term = [&](const char* tableKey) {
        const QString value = field(tableKey);
        return value.isEmpty() ? value
                               : bundle.localizedStringForKeyValueTable(value, value, QStringLiteral("LegendsPlist"));
    };
    QString text;
    text += QStringLiteral("name: %1\n").arg(field("elementName"));
    text += QStringLiteral("symbol: %1\n").arg(field("elementSymbol"));
    text += QStringLiteral("number: %1\n").arg(field("elementNumber"));
    text += QLatin1Char('\n');
    text += QStringLiteral("mass: %1\n").arg(roundedMassText(record.value(QStringLiteral("mass"))));
    text += QStringLiteral("crystal structure: %1\n").arg(term(ORVCrystalStructuresPeriodicTable));
    text += QStringLiteral("electron block: %1\n").arg(term(ORVElectronBlocksPeriodicTable));
    text += QStringLiteral("radioactivity: %1\n").arg(term(ORVRadioactivityPeriodicTable));
    text += QStringLiteral("state of matter (at STP): %1\n").arg(term(ORVStatesOfMatterPeriodicTable));
    return text;
}

QString elementAccessibleName(const QVariantMap& record)
{
    return QStringLiteral("%1, %2, %3")
        .arg(record.value(QStringLiteral("elementName")).toString(),
             record.value(QStringLiteral("elementNumber")).toString(),
             record.value(QStringLiteral("elementSymbol")).toString());
}
