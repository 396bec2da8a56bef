// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbers/qx_exception.h"

#include <QCoreApplication>

#include <utility>

// Builds the exception that the three raise functions throw instead of returning, each pairing a
// name constant with a translated reason. m_what is made from m_reason because reason has been
// moved from, so the class must declare m_reason before m_what.
QXException::QXException(QString name, QString reason)
    : m_name(std::move(name)), m_reason(std::move(reason)), m_what(m_reason.toStdString())
{
}

void raiseArithmeticOverflow()
{
    // The reason is translated at the throw, falling back to the English text; the name is not.
    throw QXException(QString::fromLatin1(QXDecimalNumberOverflowException),
                      QCoreApplication::translate("QXDecimalNumber", "Arithmetic overflow"));
}

void raiseArithmeticUnderflow()
{
    throw QXException(QString::fromLatin1(QXDecimalNumberUnderflowException),
                      QCoreApplication::translate("QXDecimalNumber", "Arithmetic underflow"));
}

void raiseDivisionByZero()
{
    throw QXException(QString::fromLatin1(QXDecimalNumberDivideByZeroException),
                      QCoreApplication::translate("QXDecimalNumber", "Division by zero"));
}
