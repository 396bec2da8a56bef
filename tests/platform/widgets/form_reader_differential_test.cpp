// Our form reader against Qt's own loader of the same format: every shipped form and every form
// fixture must give the same object tree and the same pixels.
#include "numbers/widgets/number_widgets.h"
#include "periodic/widgets/periodic_widgets.h"
#include "platform/bundle.h"
#include "platform/widgets/form_loader.h"
#include "platform/widgets/form_reader.h"
#include "support/test_support.h"
#include "tables/widgets/vk_table_view.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QMap>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QSpacerItem>
#include <QUiLoader>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Qt's loader, making our classes through the registry as the program's loader once did.
class ReferenceLoader : public QUiLoader {
public:
    QWidget* createWidget(const QString& className, QWidget* parent, const QString& name) override
    {
        QWidget* widget = platform::WidgetRegistry::contains(className)
                              ? platform::WidgetRegistry::create(className, parent)
                              : QUiLoader::createWidget(className, parent, name);
        if (widget)
            widget->setObjectName(name);
        return widget;
    }
};

std::unique_ptr<QWidget> loadWithQt(const QByteArray& data)
{
    // Without library paths Qt's loader loads no Designer plugin, which could only add classes.
    const QStringList paths = QCoreApplication::libraryPaths();
    QCoreApplication::setLibraryPaths({});
    ReferenceLoader loader;
    QCoreApplication::setLibraryPaths(paths);
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    return std::unique_ptr<QWidget>(loader.load(&buffer));
}

// Names every object of a tree by its path: class and name of it and of each ancestor, with an
// index among siblings of the same class and name.
void assignKeys(QObject* object, const QString& key, QHash<const QObject*, QString>& keys)
{
    keys.insert(object, key);
    QHash<QString, int> seen;
    for (QObject* child : object->children()) {
        // Qt's loader leaves a helper of its own on the top-level that re-translates the form's
        // strings when the language changes; it is none of the form's objects.
        if (qstrcmp(child->metaObject()->className(), "QFormInternal::TranslationWatcher") == 0)
            continue;
        const QString base = QStringLiteral("%1:%2").arg(QLatin1String(child->metaObject()->className()),
                                                         child->objectName());
        const int index = seen[base]++;
        assignKeys(child, key + QLatin1Char('/') + base + (index ? QStringLiteral("#%1").arg(index) : QString()), keys);
    }
}

QString text(const QVariant& value, const QHash<const QObject*, QString>& keys)
{
    if (value.metaType().flags() & QMetaType::PointerToQObject) {
        const QObject* object = value.value<QObject*>();
        return object ? keys.value(object, QStringLiteral("outside the form")) : QStringLiteral("none");
    }
    QString out;
    QDebug(&out).nospace() << value;
    // An icon's cache key only counts the icons made so far in the process.
    static const QRegularExpression cacheKey(QStringLiteral("cacheKey=0x[0-9a-f]+"));
    return out.remove(cacheKey);
}

QString keyOf(const QObject* object, const QHash<const QObject*, QString>& keys)
{
    return object ? keys.value(object, QStringLiteral("outside the form")) : QStringLiteral("none");
}

QStringList describeLayout(QLayout* layout, const QHash<const QObject*, QString>& keys)
{
    const QMargins m = layout->contentsMargins();
    QStringList lines{QStringLiteral("margins %1 %2 %3 %4, spacing %5")
                          .arg(m.left()).arg(m.top()).arg(m.right()).arg(m.bottom()).arg(layout->spacing())};
    auto* grid = qobject_cast<QGridLayout*>(layout);
    if (grid) {
        lines << QStringLiteral("grid spacing %1 %2").arg(grid->horizontalSpacing()).arg(grid->verticalSpacing());
        for (int row = 0; row < grid->rowCount(); ++row)
            lines << QStringLiteral("row %1 stretch %2").arg(row).arg(grid->rowStretch(row));
        for (int column = 0; column < grid->columnCount(); ++column)
            lines << QStringLiteral("column %1 stretch %2").arg(column).arg(grid->columnStretch(column));
    }
    auto* box = qobject_cast<QBoxLayout*>(layout);
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        QString line = QStringLiteral("item %1: ").arg(i);
        if (item->widget()) {
            line += QStringLiteral("widget ") + keyOf(item->widget(), keys);
        } else if (item->layout()) {
            line += QStringLiteral("layout ") + keyOf(item->layout(), keys);
        } else if (QSpacerItem* spacer = item->spacerItem()) {
            const QSizePolicy policy = spacer->sizePolicy();
            line += QStringLiteral("spacer %1x%2 policies %3 %4")
                        .arg(spacer->sizeHint().width()).arg(spacer->sizeHint().height())
                        .arg(int(policy.horizontalPolicy())).arg(int(policy.verticalPolicy()));
        }
        line += QStringLiteral(" alignment %1").arg(int(item->alignment()));
        if (grid) {
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            line += QStringLiteral(" at %1,%2 span %3,%4").arg(row).arg(column).arg(rowSpan).arg(columnSpan);
        }
        if (box)
            line += QStringLiteral(" stretch %1").arg(box->stretch(i));
        lines << line;
    }
    return lines;
}

// Everything compared of one object: class, stored properties, dynamic properties, and what
// layouts, labels and widgets hold (items, buddy, actions in order).
QStringList describe(QObject* object, const QHash<const QObject*, QString>& keys)
{
    const QMetaObject* meta = object->metaObject();
    QStringList lines{QLatin1String(meta->className())};
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.isReadable() && property.isStored())
            lines << QStringLiteral("%1 = %2").arg(QLatin1String(property.name()), text(property.read(object), keys));
    }
    for (const QByteArray& name : object->dynamicPropertyNames())
        lines << QStringLiteral("dynamic %1 = %2").arg(QString::fromUtf8(name), text(object->property(name), keys));
    if (auto* layout = qobject_cast<QLayout*>(object))
        lines << describeLayout(layout, keys);
    if (auto* label = qobject_cast<QLabel*>(object))
        lines << QStringLiteral("buddy ") + keyOf(label->buddy(), keys);
    if (auto* widget = qobject_cast<QWidget*>(object)) {
        for (QAction* action : widget->actions())
            lines << QStringLiteral("shows action ") + keyOf(action, keys);
    }
    return lines;
}

QMap<QString, QStringList> describeTree(QWidget* top)
{
    QHash<const QObject*, QString> keys;
    assignKeys(top, QStringLiteral("%1:%2").arg(QLatin1String(top->metaObject()->className()), top->objectName()), keys);
    QMap<QString, QStringList> tree;
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        tree.insert(it.value(), describe(const_cast<QObject*>(it.key()), keys));
    QStringList focusChain;
    QWidget* widget = top;
    do {
        focusChain << keyOf(widget, keys);
        widget = widget->nextInFocusChain();
    } while (widget && widget != top && focusChain.size() < 10000);
    tree.insert(QStringLiteral("focus chain"), focusChain);
    return tree;
}

// The differences between two described trees, one line each.
QStringList differences(const QMap<QString, QStringList>& ours, const QMap<QString, QStringList>& qts)
{
    QStringList found;
    for (auto it = qts.cbegin(); it != qts.cend(); ++it) {
        if (!ours.contains(it.key())) {
            found << QStringLiteral("only Qt's loader made ") + it.key();
            continue;
        }
        const QStringList& mine = ours[it.key()];
        for (const QString& line : it.value())
            if (!mine.contains(line))
                found << QStringLiteral("%1: Qt's loader has \"%2\"").arg(it.key(), line);
        for (const QString& line : mine)
            if (!it.value().contains(line))
                found << QStringLiteral("%1: our reader has \"%2\"").arg(it.key(), line);
    }
    for (auto it = ours.cbegin(); it != ours.cend(); ++it)
        if (!qts.contains(it.key()))
            found << QStringLiteral("only our reader made ") + it.key();
    return found;
}

std::vector<QString> formPaths()
{
    std::vector<QString> paths;
    const QDir shipped(test_support::shippedBundleDirectory());
    for (const QString& name : shipped.entryList({QStringLiteral("*.ui")}, QDir::Files))
        paths.push_back(shipped.filePath(name));
    for (const char* fixture : {"tool_form", "main_window"})
        paths.push_back(test_support::fixturePath(QStringLiteral("platform/forms/%1.ui").arg(QLatin1String(fixture))));
    return paths;
}

}  // namespace

// Our widget classes for the forms' custom widgets; the fixture's own is a plain label here.
class TestAwakeWidget : public QLabel {
public:
    using QLabel::QLabel;
};

class FormReaderDifferentialTest : public ::testing::TestWithParam<QString> {
protected:
    static void SetUpTestSuite()
    {
        platform::Bundle::setMainBundle(platform::Bundle(test_support::shippedBundleDirectory(), {QStringLiteral("en")}));
        registerNumberWidgets();
        registerPeriodicWidgets();
        registerTableWidgets();
        platform::WidgetRegistry::registerClass<TestAwakeWidget>(QStringLiteral("TestAwakeWidget"));
    }
};

TEST_P(FormReaderDifferentialTest, GivesTheTreeAndPixelsOfQtsLoader)
{
    QFile file(GetParam());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << GetParam().toStdString();
    const QByteArray data = file.readAll();

    platform::ReadForm ours = platform::readForm(data, QFileInfo(GetParam()).completeBaseName());
    ASSERT_TRUE(ours.topLevel) << ours.error.toStdString();
    const std::unique_ptr<QWidget> qts = loadWithQt(data);
    ASSERT_TRUE(qts);

    // Compared as shown, laid out and polished, the state a user meets; before that, widgets
    // hold provisional geometry that depends on when Qt last happened to lay them out.
    for (QWidget* top : {ours.topLevel.get(), qts.get()}) {
        top->setAttribute(Qt::WA_DontShowOnScreen);
        top->show();
    }
    // Laying out one widget can ask for its parent's layout again: settle until nothing is posted.
    for (int round = 0; round < 10; ++round)
        QCoreApplication::processEvents();
    const QStringList found = differences(describeTree(ours.topLevel.get()), describeTree(qts.get()));
    EXPECT_TRUE(found.isEmpty()) << found.mid(0, 40).join(QLatin1Char('\n')).toStdString();

    const QImage ourPixels = ours.topLevel->grab().toImage();
    const QImage qtPixels = qts->grab().toImage();
    EXPECT_EQ(ourPixels.size(), qtPixels.size());
    EXPECT_TRUE(ourPixels == qtPixels) << "the forms look different";
}

INSTANTIATE_TEST_SUITE_P(Forms, FormReaderDifferentialTest, ::testing::ValuesIn(formPaths()),
                         [](const ::testing::TestParamInfo<QString>& row) {
                             return QFileInfo(row.param).completeBaseName().toStdString();
                         });
