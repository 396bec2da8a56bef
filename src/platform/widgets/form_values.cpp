/*
 * Turns the value elements of a form's XML into QVariants, and enum keys into numbers. readValue
 * and readEnumValue both go through readSoleValue, which steps into the enclosing element, lets a
 * reader function consume the one child and insists that nothing follows it. A reader function
 * that succeeds must leave the stream on the end of its own element, because the next step starts
 * from there. Failure travels on the stream itself: fail raises an error on it, after which it
 * delivers no further element, so loops end and callers get an invalid variant or nullopt.
 */
#include "platform/widgets/form_values.h"

#include <QFont>
#include <QKeySequence>
#include <QRect>
#include <QSize>
#include <QSizePolicy>

#include <algorithm>
#include <functional>
#include <map>

namespace platform::form {

namespace {

// Keeps the first error: a later raiseError would replace its message, and what fails first, such
// as malformed XML, is usually the cause of what fails after it.
void fail(QXmlStreamReader& xml, const QString& message)
{
    if (!xml.hasError())
        xml.raiseError(message);
}

// readElementText leaves the reader on the element's end and raises its own error on a child
// element. The text is trimmed, so " 12 " gives 12, while "12.5" or a number beyond the range of
// int is refused.
std::optional<int> readInt(QXmlStreamReader& xml)
{
    const QString text = xml.readElementText().trimmed();
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok) {
        fail(xml, QStringLiteral("\"%1\" is not a whole number").arg(text));
        return std::nullopt;
    }
    return value;
}

// Only the exact lower-case words count; "True" and "1" raise an error. nullopt tells a failed
// read from a value of false.
std::optional<bool> readBool(QXmlStreamReader& xml)
{
    const QString text = xml.readElementText().trimmed();
    if (text == QLatin1String("true"))
        return true;
    if (text == QLatin1String("false"))
        return false;
    fail(xml, QStringLiteral("\"%1\" is neither true nor false").arg(text));
    return std::nullopt;
}

// Reads the whole-number fields of a compound value such as <size> or <rect>; every field named
// must be present, and no other may be.
std::optional<std::map<QString, int>> readIntFields(QXmlStreamReader& xml, std::initializer_list<const char*> names)
{
    // Copied, because the reader's name changes with the first field, and the messages below still
    // need the name of the compound.
    const QString kind = xml.name().toString();
    std::map<QString, int> fields;
    while (xml.readNextStartElement()) {
        const QString field = xml.name().toString();
        if (std::find_if(names.begin(), names.end(), [&](const char* n) { return field == QLatin1String(n); }) ==
            names.end()) {
            fail(xml, QStringLiteral("<%1> has no field <%2>").arg(kind, field));
            return std::nullopt;
        }
        const std::optional<int> value = readInt(xml);
        if (!value)
            return std::nullopt;
        // A field given twice is no error; the later value replaces the earlier one.
        fields[field] = *value;
    }
    // The loop ends on the closing tag and on an error alike, so the two are told apart before
    // missing fields are looked for.
    if (xml.hasError())
        return std::nullopt;
    for (const char* name : names) {
        if (!fields.count(QLatin1String(name))) {
            fail(xml, QStringLiteral("<%1> lacks its field <%2>").arg(kind, QLatin1String(name)));
            return std::nullopt;
        }
    }
    return fields;
}

// <font>: only the fields given change the default font, as a font set on a widget should.
QVariant readFont(QXmlStreamReader& xml)
{
    QFont font;
    // Each entry reads one field to its end and returns false when the value was unreadable. The
    // functions refer to the local font and to xml, so the table serves only within this call.
    const std::map<QString, std::function<bool()>> fields{
        {QStringLiteral("family"), [&] { font.setFamily(xml.readElementText()); return true; }},
        {QStringLiteral("pointsize"), [&] {
             // A size of zero or less is read but ignored, since setPointSize takes only sizes
             // above zero. It still counts as success, and the default size stays.
             const std::optional<int> size = readInt(xml);
             if (size && *size > 0)
                 font.setPointSize(*size);
             return size.has_value();
         }},
        {QStringLiteral("bold"), [&] { const auto on = readBool(xml); if (on) font.setBold(*on); return on.has_value(); }},
        {QStringLiteral("italic"), [&] { const auto on = readBool(xml); if (on) font.setItalic(*on); return on.has_value(); }},
        {QStringLiteral("underline"), [&] { const auto on = readBool(xml); if (on) font.setUnderline(*on); return on.has_value(); }},
        {QStringLiteral("strikeout"), [&] { const auto on = readBool(xml); if (on) font.setStrikeOut(*on); return on.has_value(); }},
    };
    while (xml.readNextStartElement()) {
        const auto field = fields.find(xml.name().toString());
        if (field == fields.end()) {
            fail(xml, QStringLiteral("<font> field <%1> is not supported").arg(xml.name()));
            return {};
        }
        if (!field->second())
            return {};
    }
    // The family entry returns true even when its text could not be read, so an error has to be
    // looked for here too.
    return xml.hasError() ? QVariant() : QVariant::fromValue(font);
}

// <sizepolicy hsizetype="..." vsizetype="...">, with optional stretch factors inside.
QVariant readSizePolicy(QXmlStreamReader& xml)
{
    const QMetaEnum policies = enumeratorOf(QSizePolicy::staticMetaObject, "Policy");
    // Taken while the reader stands on the start element; the attributes are gone once it moves to
    // a child.
    const QXmlStreamAttributes attributes = xml.attributes();
    const auto horizontal = enumKeysValue(xml, policies, attributes.value(QLatin1String("hsizetype")).toString());
    const auto vertical = enumKeysValue(xml, policies, attributes.value(QLatin1String("vsizetype")).toString());
    if (!horizontal || !vertical)
        return {};
    QSizePolicy policy{QSizePolicy::Policy(*horizontal), QSizePolicy::Policy(*vertical)};
    // Either stretch factor may be left out and then stays at 0, QSizePolicy's default.
    while (xml.readNextStartElement()) {
        const bool isHorizontal = xml.name() == QLatin1String("horstretch");
        if (!isHorizontal && xml.name() != QLatin1String("verstretch")) {
            fail(xml, QStringLiteral("<sizepolicy> has no field <%1>").arg(xml.name()));
            return {};
        }
        const std::optional<int> stretch = readInt(xml);
        if (!stretch)
            return {};
        isHorizontal ? policy.setHorizontalStretch(*stretch) : policy.setVerticalStretch(*stretch);
    }
    return xml.hasError() ? QVariant() : QVariant::fromValue(policy);
}

// An invalid property, passed for one the object lacks, is no enum type either, so its keys are
// refused here. The variant holds a plain int, for flags the combination of the keys.
QVariant readEnumFor(QXmlStreamReader& xml, const QMetaProperty& property)
{
    if (!property.isEnumType()) {
        fail(xml, QStringLiteral("the property takes no <%1> keys").arg(xml.name()));
        return {};
    }
    const std::optional<int> value = enumKeysValue(xml, property.enumerator(), xml.readElementText().trimmed());
    return value ? QVariant(*value) : QVariant();
}

// One value element, the reader standing on its start; reads it through to its end.
QVariant readValueElement(QXmlStreamReader& xml, const QMetaProperty& property)
{
    // A view into the reader's own text, valid only until the reader moves on. Every branch below
    // returns once it has read something, so no later comparison sees a stale name.
    const QStringView kind = xml.name();
    if (kind == QLatin1String("string")) {
        const QString text = xml.readElementText();
        // The portable form, such as "Ctrl+S", reads the same in every user language. Text is not
        // trimmed here, unlike numbers and keys, so its spaces survive.
        if (property.isValid() && property.metaType() == QMetaType::fromType<QKeySequence>())
            return QVariant::fromValue(QKeySequence::fromString(text, QKeySequence::PortableText));
        return text;
    }
    if (kind == QLatin1String("cstring"))
        return xml.readElementText().toUtf8();
    if (kind == QLatin1String("number")) {
        const std::optional<int> value = readInt(xml);
        return value ? QVariant(*value) : QVariant();
    }
    if (kind == QLatin1String("double")) {
        const QString text = xml.readElementText().trimmed();
        bool ok = false;
        const double value = text.toDouble(&ok);
        if (ok)
            return value;
        fail(xml, QStringLiteral("\"%1\" is not a number").arg(text));
        return {};
    }
    if (kind == QLatin1String("bool")) {
        const std::optional<bool> value = readBool(xml);
        return value ? QVariant(*value) : QVariant();
    }
    if (kind == QLatin1String("enum") || kind == QLatin1String("set"))
        return readEnumFor(xml, property);
    if (kind == QLatin1String("size")) {
        // readIntFields has checked that each named field is there, so the at() calls cannot
        // throw.
        const auto fields = readIntFields(xml, {"width", "height"});
        return fields ? QVariant(QSize(fields->at(QStringLiteral("width")), fields->at(QStringLiteral("height"))))
                      : QVariant();
    }
    if (kind == QLatin1String("rect")) {
        const auto f = readIntFields(xml, {"x", "y", "width", "height"});
        return f ? QVariant(QRect(f->at(QStringLiteral("x")), f->at(QStringLiteral("y")),
                                  f->at(QStringLiteral("width")), f->at(QStringLiteral("height"))))
                 : QVariant();
    }
    if (kind == QLatin1String("font"))
        return readFont(xml);
    if (kind == QLatin1String("sizepolicy"))
        return readSizePolicy(xml);
    fail(xml, QStringLiteral("values of kind <%1> are not supported").arg(kind));
    return {};
}

// Reads the one value element inside the element the reader stands on, then that element's end.
template <class Read>
auto readSoleValue(QXmlStreamReader& xml, Read read) -> decltype(read())
{
    const QString outer = xml.name().toString();
    if (!xml.readNextStartElement()) {
        fail(xml, QStringLiteral("a <%1> element has no value").arg(outer));
        return {};
    }
    // read must consume the child up to its end. For a property holding the number 5, read stops
    // at the number's end, the next step meets the property's end and finds no start element, and
    // 5 is returned. A second child is an error and discards the value already read.
    auto value = read();
    if (!xml.hasError() && xml.readNextStartElement())
        fail(xml, QStringLiteral("a <%1> element has more than one value").arg(outer));
    if (xml.hasError())
        return {};
    return value;
}

}  // namespace

// The search includes base classes. For an unknown name the index is -1 and the result an invalid
// QMetaEnum, in which enumKeysValue finds no key and so raises an error.
QMetaEnum enumeratorOf(const QMetaObject& meta, const char* name)
{
    return meta.enumerator(meta.indexOfEnumerator(name));
}

std::optional<int> enumKeysValue(QXmlStreamReader& xml, const QMetaEnum& enumerator, const QString& keys)
{
    bool ok = false;
    const QByteArray utf8 = keys.toUtf8();
    // Only a flag type takes several keys joined by |, whose bits are combined: AlignRight (0x02)
    // with AlignVCenter (0x80) gives 0x82. A plain enum takes exactly one key. The ok flag decides
    // about success, since the -1 returned on failure could be a real value too.
    const int value = enumerator.isFlag() ? enumerator.keysToValue(utf8.constData(), &ok)
                                          : enumerator.keyToValue(utf8.constData(), &ok);
    if (!ok) {
        fail(xml, QStringLiteral("\"%1\" is not a key of %2::%3").arg(keys, QLatin1String(enumerator.scope()),
                                                                        QLatin1String(enumerator.name())));
        return std::nullopt;
    }
    return value;
}

QVariant readValue(QXmlStreamReader& xml, const QMetaProperty& property)
{
    return readSoleValue(xml, [&] { return readValueElement(xml, property); });
}

std::optional<int> readEnumValue(QXmlStreamReader& xml, const QMetaEnum& enumerator)
{
    return readSoleValue(xml, [&]() -> std::optional<int> {
        // readSoleValue hands over whatever child it finds, so its kind is checked here; a number
        // element is refused even if the enumerator has that value.
        if (xml.name() != QLatin1String("enum") && xml.name() != QLatin1String("set")) {
            fail(xml, QStringLiteral("<%1> where keys of %2 belong").arg(xml.name(), QLatin1String(enumerator.name())));
            return std::nullopt;
        }
        return enumKeysValue(xml, enumerator, xml.readElementText().trimmed());
    });
}

}  // namespace platform::form
