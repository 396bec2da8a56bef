#include "numbers/character_set.h"

QXCharacterSet QXCharacterSet::characterSetWithCharactersInString(QStringView characters)
{
    QXCharacterSet set;
    for (const QChar character : characters) {
        const char16_t unit = character.unicode();
        if (unit < 128)
            set.m_ascii[unit / 64] |= std::uint64_t{1} << (unit % 64);
        else if (!set.m_otherCharacters.contains(character))
            set.m_otherCharacters.append(character);
    }
    return set;
}

QXCharacterSet QXCharacterSet::whitespaceCharacterSet()
{
    // Tab and the one ASCII space separator; the others are found by their category.
    QXCharacterSet set = characterSetWithCharactersInString(u"\t ");
    set.m_includesSpaceSeparators = true;
    return set;
}
