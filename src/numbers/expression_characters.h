// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "numbers/qx_exception.h"

#include <QChar>
#include <QString>

#include <array>
#include <cstdint>
#include <type_traits>

// The characters of the expression language: which class each belongs to, the ASCII operator a
// typographic sign stands for, and how a run of them reads as text in a message.
namespace qx_expression {

enum CharacterClass : std::uint8_t { kOther, kWhite, kOperator, kNumber, kLetter };

inline constexpr std::array<std::uint8_t, 128> kAsciiClasses = [] {
    std::array<std::uint8_t, 128> classes{};
    for (const char c : {'\t', ' '})
        classes[static_cast<unsigned char>(c)] = kWhite;
    for (const char c : {'+', '-', '*', '^', '/', '(', ')', '[', ']'})
        classes[static_cast<unsigned char>(c)] = kOperator;
    for (const char c : {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', '.', ','})
        classes[static_cast<unsigned char>(c)] = kNumber;
    for (char c = 'a'; c <= 'z'; ++c) {
        classes[static_cast<unsigned char>(c)] = kLetter;
        classes[static_cast<unsigned char>(c - 'a' + 'A')] = kLetter;
    }
    return classes;
}();

// Signs as books and web pages print them: the minus sign reads as "-", the multiplication
// sign and the middle dot as "*".
inline constexpr char16_t kMinusSign = u'\u2212';
inline constexpr char16_t kMultiplicationSign = u'\u00d7';
inline constexpr char16_t kMiddleDot = u'\u00b7';

// The same for every byte: none beyond ASCII belongs to the text.
inline constexpr std::array<std::uint8_t, 256> kByteClasses = [] {
    std::array<std::uint8_t, 256> classes{};
    for (std::size_t i = 0; i < kAsciiClasses.size(); ++i)
        classes[i] = kAsciiClasses[i];
    return classes;
}();

template <typename Char>
inline CharacterClass classOf(Char character)
{
    if constexpr (sizeof(Char) == 1)
        return static_cast<CharacterClass>(kByteClasses[static_cast<unsigned char>(character)]);
    const auto unit = static_cast<std::uint32_t>(static_cast<std::make_unsigned_t<Char>>(character));
    if (unit < 128)
        return static_cast<CharacterClass>(kAsciiClasses[unit]);
    // Beyond ASCII only the typographic signs and the Unicode space separators belong.
    if constexpr (sizeof(Char) == 2) {
        if (unit == kMinusSign || unit == kMultiplicationSign || unit == kMiddleDot)
            return kOperator;
        return QChar(static_cast<char16_t>(unit)).category() == QChar::Separator_Space ? kWhite : kOther;
    }
    return kOther;
}

// The ASCII operator an operator character stands for.
template <typename Char>
inline char operatorOf(Char character)
{
    if constexpr (sizeof(Char) == 2) {
        if (character == kMinusSign)
            return '-';
        if (character == kMultiplicationSign || character == kMiddleDot)
            return '*';
    }
    return static_cast<char>(character);
}

template <typename Char>
QString textOf(const Char* begin, const Char* end)
{
    if constexpr (sizeof(Char) == 2)
        return QString(reinterpret_cast<const QChar*>(begin), end - begin);
    else
        return QString::fromLatin1(begin, end - begin);
}

[[noreturn]] inline void raiseParseError(const QString& reason)
{
    throw QXException(QString::fromLatin1(QXInvalidArgumentException), reason);
}

}  // namespace qx_expression
