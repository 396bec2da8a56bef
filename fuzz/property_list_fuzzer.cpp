// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to the property-list reader, XML or binary as a damaged resource or a
// dropped payload would reach it: any input gives a value or a fault, never a crash, and a value
// read travels through the XML writer and back as a value again.
#include "platform/property_list.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString fault;
    const QVariant value = platform::readPropertyListData(bytes, &fault);
    if (value.isValid() == !fault.isEmpty())
        std::abort();  // exactly one of a value and a fault
    if (value.isValid() && !platform::readPropertyListData(platform::writeXmlPropertyList(value)).isValid())
        std::abort();
    return 0;
}
