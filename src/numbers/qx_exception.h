// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <exception>
#include <string>

// The failure every parse and arithmetic error raises: a name that tells its kind and a reason
// that is its message.
class QXException : public std::exception {
public:
    QXException(QString name, QString reason);

    const QString& name() const { return m_name; }
    const QString& reason() const { return m_reason; }
    const char* what() const noexcept override { return m_what.c_str(); }

private:
    QString m_name;
    QString m_reason;
    std::string m_what;
};

// Failure names.
inline constexpr const char* QXInvalidArgumentException = "NSInvalidArgumentException";
inline constexpr const char* QXRangeException = "NSRangeException";
inline constexpr const char* QXDecimalNumberOverflowException = "NSDecimalNumberOverflowException";
inline constexpr const char* QXDecimalNumberUnderflowException = "NSDecimalNumberUnderflowException";
inline constexpr const char* QXDecimalNumberDivideByZeroException = "NSDecimalNumberDivideByZeroException";

// The decimal arithmetic's failures, with their names and (translated) reasons.
[[noreturn]] void raiseArithmeticOverflow();
[[noreturn]] void raiseArithmeticUnderflow();
[[noreturn]] void raiseDivisionByZero();
