// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/user_defaults.h"

#include "platform/settings_text.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "support/test_support.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using platform::UserDefaults;

namespace {

// Exercises the settings store from registering initial values, through storing and reopening, to
// reading damaged files, and ends with the text form of the file itself. Many tests put a settings
// file in a temporary folder, either written by hand or by one UserDefaults, and then open a store
// on that path. Initial values are registered again on each reopened store whose values should
// come back typed, because they decide both the fallback and the type a stored text is read as.
// Signals are counted with QSignalSpy and log lines with LogCapture, each set up before the step
// it has to observe.
class UserDefaultsTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QString file() const { return folder.filePath("settings.ini"); }
    // The int and bool types matter as much as the values, since stored text is read back in the
    // type registered here. The change-signal test also counts on there being three keys.
    const QVariantMap initial{{"decimalPrecision", 4}, {"numberOfRecentItems", 10},
                              {"checkForUpdates", true}};
};

TEST_F(UserDefaultsTest, StoredValuesTakePrecedenceOverInitialValues)
{
    UserDefaults defaults(file());
    defaults.setInitialValues(initial);
    EXPECT_EQ(defaults.initialValues(), initial);
    EXPECT_EQ(defaults.valueForKey("decimalPrecision"), QVariant(4));
    EXPECT_FALSE(defaults.valueForKey("unknown").isValid());

    defaults.setValueForKey("decimalPrecision", 7);
    EXPECT_EQ(defaults.valueForKey("decimalPrecision"), QVariant(7));

    // Registering again merges and does not override the stored value.
    defaults.setInitialValues({{"decimalPrecision", 2}, {"molarMassRecentItems", QStringList{"H2O"}}});
    // The second registration offers 2, yet the stored 7 still wins. The recent-items key is
    // absent from that second map and keeps its earlier 10.
    EXPECT_EQ(defaults.valueForKey("decimalPrecision"), QVariant(7));
    EXPECT_EQ(defaults.valueForKey("numberOfRecentItems"), QVariant(10));
    EXPECT_EQ(defaults.valueForKey("molarMassRecentItems"), QVariant(QStringList{"H2O"}));

    // Taking away the stored 7 uncovers 2 and not the first default of 4, so the later
    // registration did replace the default while it was hidden.
    defaults.removeValueForKey("decimalPrecision");
    EXPECT_EQ(defaults.valueForKey("decimalPrecision"), QVariant(2));
}

TEST_F(UserDefaultsTest, StoredValuesPersistInTheTypeOfTheirInitialValue)
{
    {
        // The inner scope destroys this store before the next one opens the same path.
        UserDefaults defaults(file());
        defaults.setInitialValues(initial);
        defaults.setValueForKey("decimalPrecision", 9);
        defaults.setValueForKey("checkForUpdates", false);
    }
    UserDefaults reopened(file());
    reopened.setInitialValues(initial);
    // In Qt 6 a QVariant holding the text "9" does not equal one holding the int 9, so this fails
    // unless the value comes back as a number.
    EXPECT_EQ(reopened.valueForKey("decimalPrecision"), QVariant(9));
    EXPECT_EQ(reopened.valueForKey("checkForUpdates"), QVariant(false));
}

TEST_F(UserDefaultsTest, ValueChangedOnlyWhenTheEffectiveValueChanges)
{
    UserDefaults defaults(file());
    // Connected before the initial values are registered, so that the signals of the registration
    // itself are counted.
    QSignalSpy spy(&defaults, &UserDefaults::valueChanged);
    defaults.setInitialValues(initial);
    EXPECT_EQ(spy.count(), 3);  // each key went from nothing to its initial value
    spy.clear();

    defaults.setValueForKey("numberOfRecentItems", 10);  // equals the initial value
    defaults.removeValueForKey("numberOfRecentItems");   // nothing stored
    EXPECT_EQ(spy.count(), 0);

    // The first call moves the effective value from 10 to 20 and signals; the second finds 20
    // already there and stays silent.
    defaults.setValueForKey("numberOfRecentItems", 20);
    defaults.setValueForKey("numberOfRecentItems", 20);
    ASSERT_EQ(spy.count(), 1);
    // Besides reading the key, takeFirst() empties the spy, which lets the next check expect a
    // count of zero.
    EXPECT_EQ(spy.takeFirst().at(0).toString(), "numberOfRecentItems");

    defaults.setInitialValues({{"numberOfRecentItems", 30}});  // hidden by the stored value
    EXPECT_EQ(spy.count(), 0);

    // The effective value goes from the stored 20 to the default registered meanwhile, 30, which
    // is one change.
    defaults.removeValueForKey("numberOfRecentItems");
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(defaults.valueForKey("numberOfRecentItems"), QVariant(30));

    spy.clear();
    // Two changes follow: 30 to 5 by storing, then 5 back to 30 by removal.
    defaults.setValueForKey("numberOfRecentItems", 5);
    defaults.setValueForKey("numberOfRecentItems", QVariant());  // an absent value removes it
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(defaults.valueForKey("numberOfRecentItems"), QVariant(30));
}

TEST_F(UserDefaultsTest, ReadsAreSafeWhileAnotherThreadWrites)
{
    UserDefaults defaults(file());
    defaults.setInitialValues(initial);
    // The writer cycles through 0 to 6 while the main thread reads the same key, so reads and
    // writes can overlap in any order.
    std::thread writer([&] {
        for (int i = 0; i < 200; ++i)
            defaults.setValueForKey("decimalPrecision", i % 7);
    });
    std::vector<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.push_back(defaults.valueForKey("decimalPrecision").toInt());
    // The thread holds the store by reference and must end before the store is destroyed. Joining
    // also makes the last write certain to be in place for the final check.
    writer.join();
    // The range covers the initial 4 as well as each i % 7, so a read that comes before the first
    // write passes too.
    for (int value : seen)
        EXPECT_TRUE(value >= 0 && value <= 6);
    // The last write has i = 199, and 199 = 28 * 7 + 3, so 3 must remain.
    EXPECT_EQ(defaults.valueForKey("decimalPrecision"), QVariant(199 % 7));
}

// A hand-edited or damaged settings file: each value that does not read as its key's type gives
// the registered default, and the log names the file and the key once.
struct DamagedCase {
    // Becomes the last part of the test's name, so it must be unique among the rows and hold only
    // characters GoogleTest accepts there.
    const char* name;
    const char* key;
    const char* stored;  // as the settings file holds it
    // Compared as a QVariant, so the type has to match the registered default's type as well as
    // the value.
    QVariant expected;
    bool logged;  // the stored text is damaged
};

class DamagedSetting : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedSetting, ReadsAsTheDefaultAndIsLoggedOnce)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("settings.ini");
    // The file has to exist before the store is made. For the row "Letters" it reads [General] and
    // then numberOfRecentItems=abc.
    ASSERT_TRUE(test_support::writeFile(
        path, QByteArray("[General]\n") + GetParam().key + "=" + GetParam().stored + "\n"));
    test_support::LogCapture log;
    UserDefaults defaults(path);
    // Registers an int, a bool and a double, so that each way of reading a text is covered by some
    // row.
    defaults.setInitialValues({{"numberOfRecentItems", 8}, {"decimalPrecision", 4},
                               {"checkForUpdates", true}, {"scale", 1.5}});
    EXPECT_EQ(defaults.valueForKey(GetParam().key), GetParam().expected);
    // The second read is there for the log count below: a store that reported on each read would
    // give two lines.
    EXPECT_EQ(defaults.valueForKey(GetParam().key), GetParam().expected);
    int lines = 0;
    for (const QString& message : log.messages()) {
        // A line counts only if it names both the file and the key, whatever its other words are.
        if (message.contains(path) && message.contains(QString::fromLatin1(GetParam().key)))
            ++lines;
    }
    EXPECT_EQ(lines, GetParam().logged ? 1 : 0) << log.messages().join('\n').toStdString();
}

// Some damaged rows have a text close to the default: "8.0" is refused as a whole number though
// the default is 8 too, so only the logged line tells refusal from acceptance. The undamaged rows
// use values other than the default, so falling back would show. " 10 " is accepted with its
// spaces and reads as 10.
INSTANTIATE_TEST_SUITE_P(
    UserDefaults, DamagedSetting,
    ::testing::Values(DamagedCase{"Letters", "numberOfRecentItems", "abc", QVariant(8), true},
                      DamagedCase{"Fraction", "numberOfRecentItems", "8.0", QVariant(8), true},
                      DamagedCase{"TrailingText", "numberOfRecentItems", "10x", QVariant(8), true},
                      DamagedCase{"Empty", "numberOfRecentItems", "", QVariant(8), true},
                      DamagedCase{"List", "numberOfRecentItems", "3, 4", QVariant(8), true},
                      DamagedCase{"PrecisionLetters", "decimalPrecision", "abc", QVariant(4), true},
                      DamagedCase{"BooleanWord", "checkForUpdates", "maybe", QVariant(true), true},
                      DamagedCase{"RealLetters", "scale", "1.5e", QVariant(1.5), true},
                      DamagedCase{"RealInfinite", "scale", "inf", QVariant(1.5), true},
                      DamagedCase{"WholeNumber", "numberOfRecentItems", " 10 ", QVariant(10), false},
                      DamagedCase{"NegativeWholeNumber", "decimalPrecision", "-2", QVariant(-2), false},
                      DamagedCase{"BooleanFalse", "checkForUpdates", "false", QVariant(false), false},
                      DamagedCase{"BooleanZero", "checkForUpdates", "0", QVariant(false), false},
                      DamagedCase{"Real", "scale", "2.25", QVariant(2.25), false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(UserDefaultsTest, StoringOverADamagedValueRepairsIt)
{
    ASSERT_TRUE(test_support::writeFile(file(), "[General]\nnumberOfRecentItems=abc\n"));
    UserDefaults defaults(file());
    defaults.setInitialValues(initial);
    // The damaged text already reads as 10, so this call changes no effective value. It must still
    // reach the file; a store that skipped it as unchanged would leave abc there.
    defaults.setValueForKey("numberOfRecentItems", 10);  // the default it showed
    UserDefaults reopened(file());
    // A different default, 3, makes sure that the 10 read next comes from the file.
    reopened.setInitialValues({{"numberOfRecentItems", 3}});
    EXPECT_EQ(reopened.valueForKey("numberOfRecentItems"), QVariant(10));
}

// A settings file that cannot be written: values still hold for the session, the first failure
// is told once (signal and log line naming the file and the reason), later ones are not.
TEST_F(UserDefaultsTest, AnUnwritableFileIsReportedOnce)
{
    // A plain file where the settings' folder should be: not writable even for root.
    ASSERT_TRUE(test_support::writeFile(folder.filePath("blocked"), "x"));
    // The path leads through "blocked", which is a file, so no folder can be made there to hold
    // the settings.
    const QString path = folder.filePath("blocked/settings.ini");
    test_support::LogCapture log;
    UserDefaults defaults(path);
    QSignalSpy failures(&defaults, &UserDefaults::storeFailed);
    defaults.setInitialValues(initial);
    // Four changes in a row, three on one key and one on another, must give a single report
    // between them.
    defaults.setValueForKey("decimalPrecision", 6);
    defaults.setValueForKey("decimalPrecision", 5);
    defaults.removeValueForKey("decimalPrecision");
    defaults.setValueForKey("numberOfRecentItems", 3);
    // The last change is still readable although none of them could be saved.
    EXPECT_EQ(defaults.valueForKey("numberOfRecentItems"), QVariant(3));
    ASSERT_EQ(failures.count(), 1);
    // The signal carries the settings path first and the reason second.
    EXPECT_EQ(failures.at(0).at(0).toString(), path);
    EXPECT_TRUE(failures.at(0).at(1).toString().contains("blocked")) << failures.at(0).at(1).toString().toStdString();
    int lines = 0;
    for (const QString& message : log.messages())
        lines += message.startsWith(path + ": the settings cannot be saved: ") ? 1 : 0;
    EXPECT_EQ(lines, 1) << log.messages().join('\n').toStdString();
}

// The reason goes to the user (the signal, which the main window's alert shows) translated and
// to the log in English.
TEST_F(UserDefaultsTest, TheReasonIsTranslatedForTheUserAndEnglishInTheLog)
{
    ASSERT_TRUE(test_support::writeFile(folder.filePath("blocked"), "x"));
    const QString path = folder.filePath("blocked/settings.ini");
    const test_support::PseudoTranslation translation;
    test_support::LogCapture log;
    UserDefaults defaults(path);
    QSignalSpy failures(&defaults, &UserDefaults::storeFailed);
    defaults.setValueForKey("decimalPrecision", 6);
    ASSERT_EQ(failures.count(), 1);
    // The parent of the settings path, which is the plain file "blocked" itself; the reason names
    // this and not the settings file.
    const QString blocked = QFileInfo(path).absolutePath();
    // The marking is applied to the text with its %1 still in place and the path is filled in
    // afterwards, so the path must come out unmarked.
    EXPECT_EQ(failures.at(0).at(1).toString(),
              test_support::PseudoTranslation::marked("%1 is a file where its folder should be").arg(blocked));
    // Contains() on a string list compares whole entries, so the complete line has to match, word
    // for word.
    EXPECT_TRUE(log.messages().contains(path + ": the settings cannot be saved: " + blocked +
                                        " is a file where its folder should be; changes last only until the "
                                        "program quits."))
        << log.messages().join('\n').toStdString();
}

// The counterpart of the two tests above: a save that works must not raise storeFailed.
TEST_F(UserDefaultsTest, AWritableFileReportsNothing)
{
    UserDefaults defaults(file());
    QSignalSpy failures(&defaults, &UserDefaults::storeFailed);
    defaults.setValueForKey("decimalPrecision", 6);
    EXPECT_EQ(failures.count(), 0);
}

// Each case runs in a process of its own, so the first use of the shared defaults is this race.
TEST(UserDefaults, StandardUserDefaultsIsOneInstanceOnEveryThread)
{
    // The return type is spelled out because a lambda would otherwise return the object by value,
    // and there would be no shared address to compare.
    const auto seen = test_support::addressesSeenByThreads([]() -> UserDefaults& {
        return UserDefaults::standardUserDefaults();
    });
    for (const void* address : seen)
        EXPECT_EQ(address, &UserDefaults::standardUserDefaults());
}

}  // namespace

// ---- The settings file's text

QByteArray randomBytes(qsizetype size)
{
    QByteArray bytes(size, '\0');
    // The fixed seed gives the same bytes on each run, so the reason expected for them stays the
    // same and a failure can be repeated.
    QRandomGenerator generator(20270104);
    for (char& byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

struct DamagedFileCase {
    const char* name;
    // A QByteArray and not a C string, because one of the rows contains NUL bytes.
    QByteArray content;
    // Must match the store's wording exactly, as it is inserted into the full log line that the
    // test compares.
    const char* reason;
};

// GoogleTest finds this overload through the parameter's own namespace, so it has to stay beside
// the struct. It prints the row's name in place of the raw content.
void PrintTo(const DamagedFileCase& c, std::ostream* os)
{
    *os << c.name;
}

class DamagedSettingsFile : public ::testing::TestWithParam<DamagedFileCase> {};

TEST_P(DamagedSettingsFile, IsCopiedAsideOnceBeforeAnythingIsWrittenAndNamedInTheLog)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("Quellivar.conf");
    ASSERT_TRUE(test_support::writeFile(path, GetParam().content));
    // The copy sits beside the original, with the current day in ISO form added to its name.
    const QString copy = path + ".damaged-" + QDate::currentDate().toString(Qt::ISODate);
    test_support::LogCapture log;
    {
        UserDefaults defaults(path);
        defaults.setInitialValues({{"numberOfRecentItems", 8}});
        EXPECT_EQ(defaults.valueForKey("numberOfRecentItems"), QVariant(8));
        // Stops the test here if nothing was reported, since the next lines dereference the
        // result.
        ASSERT_TRUE(defaults.damagedFile());
        EXPECT_EQ(defaults.damagedFile()->file, path);
        EXPECT_EQ(defaults.damagedFile()->copy, copy);
        UserDefaults again(path);  // a second look before any write makes no second copy
        EXPECT_EQ(again.damagedFile()->copy, copy);
        // The first write to the damaged path. By now the copy must already exist, because this
        // replaces the original content.
        defaults.setValueForKey("numberOfRecentItems", 3);
    }
    // Comparing the whole list shows that there was one line in all, although two stores opened
    // the damaged file.
    EXPECT_EQ(log.messages(), QStringList{QStringLiteral("%1: the settings cannot be read: %2; a copy was kept as %3; "
                                                         "the program starts with its defaults.")
                                              .arg(path, QLatin1String(GetParam().reason), copy)});
    // Exactly two files may remain. The settings file's name is the beginning of the copy's name,
    // so it sorts first.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), (QStringList{"Quellivar.conf", QFileInfo(copy).fileName()}));
    QFile kept(copy);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), GetParam().content);
    UserDefaults mended(path);
    EXPECT_FALSE(mended.damagedFile());
    // No initial value is registered on this store, so there is no type to convert to and the
    // stored 3 comes back as text.
    EXPECT_EQ(mended.valueForKey("numberOfRecentItems"), QVariant("3"));
}

INSTANTIATE_TEST_SUITE_P(
    UserDefaults, DamagedSettingsFile,
    ::testing::Values(DamagedFileCase{"RandomBytes", randomBytes(2048), "it is not text (it holds bytes that are not UTF-8)"},
                      DamagedFileCase{"JunkBeforeGoodLines",
                                      QByteArray(300, 'x') + "\n[General]\nnumberOfRecentItems=5\n",
                                      "line 1 is neither a [section] heading nor a key=value line"},
                      DamagedFileCase{"NulBytes", QByteArray("[General]\nnumberOfRecentItems=5\n\0\0", 34),
                                      "it is not text (it holds bytes that are not UTF-8)"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(UserDefaultsTest, AValueInQtsOwnEncodingCostsOnlyItsKey)
{
    // A damaged length in a QDataStream value would ask for gigabytes if it were decoded.
    ASSERT_TRUE(test_support::writeFile(file(), "[General]\ndecimalPrecision=2\n"
                                                "numberOfRecentItems=@Variant(\\0\\0\\0\\f\\xff\\xff\\xff\\xf0)\n"
                                                "checkForUpdates=false\n"));
    test_support::LogCapture log;
    UserDefaults defaults(file());
    defaults.setInitialValues(initial);
    EXPECT_FALSE(defaults.damagedFile());
    // Both neighbours differ from their defaults, 2 against 4 and false against true, so these
    // checks show that they were read from the file.
    EXPECT_EQ(defaults.valueForKey("decimalPrecision"), QVariant(2));
    EXPECT_EQ(defaults.valueForKey("numberOfRecentItems"), QVariant(10));
    EXPECT_EQ(defaults.valueForKey("checkForUpdates"), QVariant(false));
    EXPECT_EQ(log.messages(), QStringList{file() + ": the setting numberOfRecentItems holds a value of the kind "
                                                   "@Variant(…), which is not read; its default is used."});
}

TEST_F(UserDefaultsTest, EveryValueIsWrittenAsPlainTextAndReadsBackAsStored)
{
    // The list items each hold something a settings file could confuse with its own syntax: a
    // comma, outer spaces, a leading @, quotes, a line break and a control character. The last
    // literal is split in two because "\x011" would be read as one longer hex escape.
    const QVariantMap values{{"list", QStringList{"Fe2(SO4)3", "a, b", " spaced ", "@home", "say \"hi\"", "two\nlines",
                                                  "\x01" "1"}},
                             {"emptyList", QStringList()},
                             {"oneItem", QStringList{"alone"}},
                             {"text", QStringLiteral("CuSO4·5H2O; x=1")},
                             {"number", 7},
                             {"real", 0.1},
                             {"flag", true},
                             {"group/sub/key", QStringLiteral("nested")}};
    {
        UserDefaults defaults(file());
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            defaults.setValueForKey(it.key(), it.value());
    }
    QFile written(file());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray text = written.readAll();
    // These are the markers QSettings uses for values it does not write as plain text.
    EXPECT_FALSE(text.contains("@Variant") || text.contains("@Invalid") || text.contains("@ByteArray")) << text.data();
    // Read from the text itself: QSettings keeps the values of a file it wrote in memory.
    const platform::SettingsText read = platform::parseSettingsText(text);
    EXPECT_TRUE(read.fault.isEmpty() && read.refusedValues.isEmpty());
    const QString copy = folder.filePath("copy.ini");
    // The parsed values are turned into text once more under a new path, so both directions are
    // tested and the store has to read a file it did not write.
    ASSERT_TRUE(test_support::writeFile(copy, platform::settingsTextFor(read.values)));
    UserDefaults reopened(copy);
    QVariantMap types;
    // Lists get a non-empty default so that a lost empty list would show up as "default". Other
    // keys get an empty value of their type, such as 0 for the number 7, so a lost value cannot
    // pass for the stored one.
    for (auto it = values.cbegin(); it != values.cend(); ++it)  // the types the program asks for
        types.insert(it.key(), it.value().typeId() == QMetaType::QStringList ? QVariant(QStringList{"default"})
                                                                              : QVariant(it.value().metaType()));
    reopened.setInitialValues(types);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        EXPECT_EQ(reopened.valueForKey(it.key()), it.value()) << it.key().toStdString() << "\n" << text.data();
}

TEST_F(UserDefaultsTest, OlderFilesKeepTheirByteArraysAndTheirEmptiedLists)
{
    ASSERT_TRUE(test_support::writeFile(file(), "[General]\ntoolbar=@Invalid()\n"
                                                "[mainWindow]\ngeometry=@ByteArray(\\x1\\xd9\\xd0\\xcb\\0\\x3)\n"));
    // Only the toolbar key gets a default; the geometry has to be recognised as bytes from its
    // text alone.
    UserDefaults defaults(file());
    defaults.setInitialValues({{"toolbar", QStringList{"default"}}});
    // An @Invalid() entry counts as a list the user emptied, so the registered default must not
    // come back.
    EXPECT_EQ(defaults.valueForKey("toolbar"), QVariant(QStringList()));
    // The section name becomes the first part of the key. The length 6 is given because the fifth
    // byte is NUL.
    EXPECT_EQ(defaults.valueForKey("mainWindow/geometry"), QVariant(QByteArray("\x01\xd9\xd0\xcb\x00\x03", 6)));
}
