#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

#include <cstdint>

// A set of UTF-16 code units: the characters of a string, optionally with every Unicode space
// separator (the white-space set: tab and the space separators, but no line breaks).
class QXCharacterSet {
public:
    static QXCharacterSet characterSetWithCharactersInString(QStringView characters);
    static QXCharacterSet whitespaceCharacterSet();

    bool characterIsMember(QChar character) const
    {
        const char16_t unit = character.unicode();
        if (unit < 128)
            return (m_ascii[unit / 64] >> (unit % 64) & 1) != 0;
        return (m_includesSpaceSeparators && character.category() == QChar::Separator_Space)
               || m_otherCharacters.contains(character);
    }

private:
    std::uint64_t m_ascii[2] = {0, 0};  // one bit per ASCII character
    QString m_otherCharacters;
    bool m_includesSpaceSeparators = false;
};
