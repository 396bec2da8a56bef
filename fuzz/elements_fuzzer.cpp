// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to the element data reader as a damaged elements.xml: any input gives a
// table, never a crash, and every element kept has an atomic number from 1 to 118 and only
// finite figures.
#include "periodic/element_properties.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

bool finite(const std::optional<double>& figure)
{
    return !figure || std::isfinite(*figure);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Every refused figure is logged; thousands of lines would drown the fuzzer's own.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("elements.xml"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        std::abort();
    file.close();
    const QXElementPropertiesTable table = QXElementPropertiesTable::fromFile(path);
    for (int number = -1; number <= 120; ++number) {
        const QXElementProperties* element = table.propertiesOfElement(number);
        if (!element)
            continue;
        if (number < 1 || number > 118 || element->atomicNumber != number)
            std::abort();
        for (const auto& figure : {element->electronegativity, element->ionizationEnergy, element->electronAffinity,
                                   element->covalentRadius, element->vanDerWaalsRadius, element->meltingPoint,
                                   element->boilingPoint})
            if (!finite(figure))
                std::abort();
    }
    if (table.count() > 118)
        std::abort();
    return 0;
}
