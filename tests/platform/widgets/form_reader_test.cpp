#include "platform/widgets/form_loader.h"
#include "platform/widgets/form_reader.h"

#include "support/test_support.h"

#include <QFrame>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A one-widget form whose widget holds `body`, or whose <ui> holds `extra` beside it.
QByteArray form(const QByteArray& body, const QByteArray& extra = {})
{
    return "<?xml version=\"1.0\"?>\n<ui version=\"4.0\">\n <widget class=\"QWidget\" name=\"top\">\n" + body +
           "\n </widget>\n" + extra + "\n</ui>\n";
}

struct Refusal {
    const char* name;
    QByteArray data;
    const char* error;
};

class FormReaderRefusalTest : public ::testing::TestWithParam<Refusal> {};

TEST_P(FormReaderRefusalTest, RefusesTheFormNamingLineAndFault)
{
    const platform::ReadForm read = platform::readForm(GetParam().data, QStringLiteral("broken"));
    EXPECT_EQ(read.topLevel, nullptr);
    EXPECT_TRUE(read.created.empty());
    EXPECT_EQ(read.error, QString::fromUtf8(GetParam().error));
}

const Refusal refusals[] = {
    {"UnknownWidgetClass", form("<widget class=\"QCalendarWidget\" name=\"calendar\"/>"),
     "Form broken, line 4: widget class QCalendarWidget is neither registered nor known."},
    {"UnknownLayoutClass", form("<layout class=\"QFormLayout\" name=\"fields\"/>"),
     "Form broken, line 4: layout class QFormLayout is not known."},
    {"UnknownEnumKey",
     form("<widget class=\"QSlider\" name=\"s\"><property name=\"orientation\"><enum>Qt::Diagonal</enum></property></widget>"),
     "Form broken, line 4: \"Qt::Diagonal\" is not a key of Qt::Orientation."},
    {"EnumForAPropertyTheClassLacks",
     form("<property name=\"frameShape\"><enum>QFrame::Box</enum></property>"),
     "Form broken, line 4: the property takes no <enum> keys."},
    {"NumberThatIsNot", form("<property name=\"minimumSize\"><size><width>wide</width><height>2</height></size></property>"),
     "Form broken, line 4: \"wide\" is not a whole number."},
    {"SizeWithoutHeight", form("<property name=\"minimumSize\"><size><width>2</width></size></property>"),
     "Form broken, line 4: <size> lacks its field <height>."},
    {"BoolThatIsNot", form("<property name=\"enabled\"><bool>yes</bool></property>"),
     "Form broken, line 4: \"yes\" is neither true nor false."},
    {"ValueOfTheWrongType", form("<property name=\"minimumSize\"><bool>true</bool></property>"),
     "Form broken, line 4: property minimumSize of top cannot take that value."},
    {"UnsupportedValueKind", form("<property name=\"windowIcon\"><iconset>a.png</iconset></property>"),
     "Form broken, line 4: values of kind <iconset> are not supported."},
    {"PropertyWithoutValue", form("<property name=\"enabled\"/>"),
     "Form broken, line 4: a <property> element has no value."},
    {"UnsupportedElement", form("<zorder>label</zorder>"), "Form broken, line 4: <zorder> is not supported in a widget."},
    {"GridItemWithoutCell",
     form("<layout class=\"QGridLayout\" name=\"grid\"><item><widget class=\"QLabel\" name=\"l\"/></item></layout>"),
     "Form broken, line 4: a layout item's row \"\" is not a whole number."},
    {"EmptyLayoutItem", form("<layout class=\"QVBoxLayout\" name=\"box\"><item/></layout>"),
     "Form broken, line 4: a layout item is empty."},
    {"ItemsInAWidgetThatHoldsNone", form("<item><property name=\"text\"><string>x</string></property></item>"),
     "Form broken, line 4: <item> is not supported in a QWidget."},
    {"ActionTheFormLacks", form("<widget class=\"QMenu\" name=\"menu\">\n<addaction name=\"quit\"/></widget>"),
     "Form broken, line 5: menu shows action quit, which the form lacks."},
    {"BuddyTheFormLacks",
     form("<widget class=\"QLabel\" name=\"l\"><property name=\"buddy\"><cstring>field</cstring></property></widget>"),
     "Form broken, line 4: buddy field is not in the form."},
    {"TabStopTheFormLacks", form("", "<tabstops><tabstop>nowhere</tabstop></tabstops>"),
     "Form broken, line 6: tab stop nowhere is not in the form."},
    {"SignalConnections",
     form("", "<connections><connection><sender>a</sender></connection></connections>"),
     "Form broken, line 6: signal connections are not supported."},
    {"NestedDeeperThanAnyRealForm",
     form(QByteArray("<widget class=\"QWidget\" name=\"w\">").repeated(100) +
          QByteArray("</widget>").repeated(100)),
     "Form broken, line 4: widgets and layouts nest deeper than 64 levels."},
    {"TwoTopLevelWidgets", form("", "<widget class=\"QWidget\" name=\"second\"/>"),
     "Form broken, line 6: a form has one top-level widget."},
};

INSTANTIATE_TEST_SUITE_P(Faults, FormReaderRefusalTest, ::testing::ValuesIn(refusals),
                         [](const ::testing::TestParamInfo<Refusal>& row) { return std::string(row.param.name); });

TEST(FormReaderTest, DataThatIsNoFormYieldsNothingWithoutAnError)
{
    for (const QByteArray& data : {QByteArray("<ui><widget class=\"QWidget\" name=\"top\">"),
                                   QByteArray("<form><widget class=\"QWidget\" name=\"top\"/></form>"),
                                   QByteArray("<ui version=\"4.0\"><class>Empty</class></ui>"), QByteArray()}) {
        const platform::ReadForm read = platform::readForm(data, QStringLiteral("none"));
        EXPECT_EQ(read.topLevel, nullptr) << data.constData();
        EXPECT_TRUE(read.error.isEmpty()) << read.error.toStdString();
    }
}

// Values keep the types Designer's format gives them: strings stay strings and numbers numbers
// when the class has no such property, a cstring is bytes, a Line's orientation is its shape,
// and the top-level's geometry sets only its size.
TEST(FormReaderTest, PropertiesKeepTheirKindsAndDesignersMeanings)
{
    const platform::ReadForm read = platform::readForm(
        form("<property name=\"geometry\"><rect><x>30</x><y>40</y><width>300</width><height>200</height></rect></property>"
             "<property name=\"action\" stdset=\"0\"><string>calculate:</string></property>"
             "<property name=\"tag\" stdset=\"0\"><number>3</number></property>"
             "<property name=\"key\" stdset=\"0\"><cstring>k</cstring></property>"
             "<widget class=\"Line\" name=\"rule\"><property name=\"orientation\"><enum>Qt::Vertical</enum></property></widget>"),
        QStringLiteral("kinds"));
    ASSERT_NE(read.topLevel, nullptr) << read.error.toStdString();
    QWidget* top = read.topLevel.get();
    EXPECT_EQ(top->size(), QSize(300, 200));
    EXPECT_EQ(top->pos(), QPoint(0, 0));
    EXPECT_EQ(top->property("action").metaType(), QMetaType::fromType<QString>());
    EXPECT_EQ(top->property("tag"), QVariant(3));
    EXPECT_EQ(top->property("key"), QVariant(QByteArray("k")));
    auto* rule = top->findChild<QFrame*>(QStringLiteral("rule"));
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->frameShape(), QFrame::VLine);
    EXPECT_EQ(read.created, (std::vector<QObject*>{top, rule}));
}

TEST(FormReaderTest, LoadFormLogsOneLineForARefusedForm)
{
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("strange.ui"));
    ASSERT_TRUE(test_support::writeFile(path, form("<widget class=\"QDial\" name=\"dial\"/>")));
    struct NoOwner : platform::FormOwner {
        void declareBindings(platform::FormBindings&) override {}
        QObject* actionContext() override { return nullptr; }
    } owner;
    test_support::LogCapture log;
    EXPECT_EQ(platform::loadForm(path, owner, QStringLiteral("NoOwner")), nullptr);
    EXPECT_EQ(log.messages(), QStringList{"Form strange, line 4: widget class QDial is neither registered nor known."});
}

}  // namespace
