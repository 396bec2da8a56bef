#include "platform/widgets/form_reader.h"

#include "platform/main_thread.h"
#include "platform/widgets/form_loader.h"
#include "platform/widgets/form_values.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpacerItem>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTreeView>
#include <QXmlStreamReader>

#include <algorithm>
#include <optional>

namespace platform {

namespace {

template <class T>
QWidget* make(QWidget* parent)
{
    return new T(parent);
}

// Designer's "Line": a frame drawn as a sunken rule, horizontal unless its orientation says otherwise.
QWidget* makeLine(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// The Qt widget classes a form may name besides our registered ones.
const std::pair<const char*, QWidget* (*)(QWidget*)> qtWidgetClasses[] = {
    {"QWidget", make<QWidget>},           {"QLabel", make<QLabel>},
    {"QPushButton", make<QPushButton>},   {"QGroupBox", make<QGroupBox>},
    {"QRadioButton", make<QRadioButton>}, {"QComboBox", make<QComboBox>},
    {"QLineEdit", make<QLineEdit>},       {"QPlainTextEdit", make<QPlainTextEdit>},
    {"QTextBrowser", make<QTextBrowser>}, {"QSlider", make<QSlider>},
    {"QTreeView", make<QTreeView>},       {"QTableView", make<QTableView>},
    {"QTableWidget", make<QTableWidget>}, {"QMainWindow", make<QMainWindow>},
    {"QMenuBar", make<QMenuBar>},         {"QMenu", make<QMenu>},
    {"QDockWidget", make<QDockWidget>},   {"Line", makeLine},
    {"QCheckBox", make<QCheckBox>},       {"QDoubleSpinBox", make<QDoubleSpinBox>},
};

QWidget* makeWidget(const QString& className, QWidget* parent)
{
    if (WidgetRegistry::contains(className))
        return WidgetRegistry::create(className, parent);
    for (const auto& [name, maker] : qtWidgetClasses) {
        if (className == QLatin1String(name))
            return maker(parent);
    }
    return nullptr;
}

// A layout of the given class, installed on `parent`, or standing alone (to be nested) without one.
QLayout* makeLayout(const QString& className, QWidget* parent)
{
    if (className == QLatin1String("QGridLayout"))
        return parent ? new QGridLayout(parent) : new QGridLayout;
    if (className == QLatin1String("QHBoxLayout"))
        return parent ? new QHBoxLayout(parent) : new QHBoxLayout;
    if (className == QLatin1String("QVBoxLayout"))
        return parent ? new QVBoxLayout(parent) : new QVBoxLayout;
    return nullptr;
}

// Where a layout item goes: a grid cell and its span, and how the item aligns in it.
struct Cell {
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
    Qt::Alignment alignment;
};

class Reader {
public:
    Reader(const QByteArray& data, const QString& formName) : m_xml(data), m_formName(formName) {}

    ReadForm read()
    {
        // A document with another root is no form, as is one without a widget.
        if (m_xml.readNextStartElement() && m_xml.name() == QLatin1String("ui"))
            readUi();
        while (!m_xml.atEnd())
            m_xml.readNext();
        if (m_xml.hasError()) {
            if (m_xml.error() == QXmlStreamReader::CustomError)
                refuse(m_xml.lineNumber(), m_xml.errorString());
        } else if (m_top) {
            resolveActionRefs(m_pendingActionRefs);
            resolveBuddies();
            resolveTabStops();
        }
        if (!m_error.isEmpty() || m_xml.hasError() || !m_top)
            return ReadForm{nullptr, {}, m_error};
        return ReadForm{std::move(m_top), std::move(m_created), {}};
    }

private:
    // A reference by name from the element on `line`, resolved once what it names exists.
    struct NameRef {
        QObject* object;
        QString name;
        qint64 line;
    };

    // Widgets and layouts are read recursively; a form nested deeper than any real one is refused
    // before the stack runs out.
    class Nesting {
    public:
        static constexpr int maximumDepth = 64;
        explicit Nesting(Reader& reader) : m_reader(reader) { ++m_reader.m_depth; }
        ~Nesting() { --m_reader.m_depth; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;
        bool tooDeep() const
        {
            if (m_reader.m_depth <= maximumDepth)
                return false;
            m_reader.fail(QStringLiteral("widgets and layouts nest deeper than %1 levels").arg(maximumDepth));
            return true;
        }

    private:
        Reader& m_reader;
    };

    QString attribute(const char* name) const { return m_xml.attributes().value(QLatin1String(name)).toString(); }

    void fail(const QString& message)
    {
        if (!m_xml.hasError())
            m_xml.raiseError(message);
    }

    void refuse(qint64 line, const QString& message)
    {
        if (m_error.isEmpty())
            m_error = QStringLiteral("Form %1, line %2: %3.").arg(m_formName).arg(line).arg(message);
    }

    void failUnsupported(const QString& where)
    {
        fail(QStringLiteral("<%1> is not supported in %2").arg(m_xml.name(), where));
    }

    template <class T>
    T* remember(T* object)
    {
        m_created.push_back(object);
        return object;
    }

    // <ui>: the top-level widget, its tab order and the form's metadata, which nothing here needs.
    void readUi()
    {
        static const QStringList metadata{QStringLiteral("class"),       QStringLiteral("customwidgets"),
                                          QStringLiteral("resources"),   QStringLiteral("author"),
                                          QStringLiteral("comment"),     QStringLiteral("exportmacro"),
                                          QStringLiteral("includes"),    QStringLiteral("pixmapfunction")};
        while (m_xml.readNextStartElement()) {
            const QStringView element = m_xml.name();
            if (element == QLatin1String("widget")) {
                if (m_top)
                    fail(QStringLiteral("a form has one top-level widget"));
                else
                    readWidget(nullptr);
            } else if (element == QLatin1String("tabstops")) {
                readTabStops();
            } else if (element == QLatin1String("connections")) {
                if (m_xml.readNextStartElement())
                    fail(QStringLiteral("signal connections are not supported"));
            } else if (metadata.contains(element)) {
                m_xml.skipCurrentElement();
            } else {
                failUnsupported(QStringLiteral("a form"));
            }
        }
    }

    // <widget class name>: a widget made with its parent, named before its properties are set;
    // inside it come its properties, attributes, child widgets, layout, actions and the actions
    // it shows (menus and menu bars), and the items of a combo box. A child outside a layout is
    // placed in its parent once it is whole. Returns nullptr on a fault.
    QWidget* readWidget(QWidget* parent, bool inLayout = false)
    {
        const Nesting nesting(*this);
        if (nesting.tooDeep())
            return nullptr;
        const QString className = attribute("class");
        QWidget* widget = makeWidget(className, parent);
        if (!widget) {
            fail(QStringLiteral("widget class %1 is neither registered nor known").arg(className));
            return nullptr;
        }
        if (!parent)
            m_top.reset(widget);
        widget->setObjectName(attribute("name"));
        remember(widget);
        if (auto* menu = qobject_cast<QMenu*>(widget))
            m_menus.insert(menu->objectName(), menu);

        std::optional<Qt::DockWidgetArea> dockArea;
        std::vector<NameRef> actionRefs;
        while (m_xml.readNextStartElement()) {
            const QStringView element = m_xml.name();
            if (element == QLatin1String("property")) {
                readProperty(widget);
            } else if (element == QLatin1String("attribute")) {
                readWidgetAttribute(widget, dockArea);
            } else if (element == QLatin1String("widget")) {
                readWidget(widget);
            } else if (element == QLatin1String("layout")) {
                readWidgetLayout(widget);
            } else if (element == QLatin1String("action")) {
                readAction(widget);
            } else if (element == QLatin1String("addaction")) {
                actionRefs.push_back({widget, attribute("name"), m_xml.lineNumber()});
                m_xml.skipCurrentElement();
            } else if (element == QLatin1String("item")) {
                readComboBoxItem(widget);
            } else {
                failUnsupported(QStringLiteral("a widget"));
            }
        }
        if (m_xml.hasError())
            return nullptr;
        showActions(std::move(actionRefs));
        if (parent && !inLayout)
            placeChild(parent, widget, dockArea);
        return m_xml.hasError() ? nullptr : widget;
    }

    // <property name>: set through the class's property of that name; a name the class lacks
    // becomes a dynamic property. The top-level's geometry gives only its size, a label's buddy
    // is found once the whole form exists, and a Line's orientation sets its frame shape.
    void readProperty(QObject* object)
    {
        const QString name = attribute("name");
        const QByteArray key = name.toUtf8();
        if (object->metaObject() == &QFrame::staticMetaObject && name == QLatin1String("orientation")) {
            const auto orientation = form::readEnumValue(m_xml, form::enumeratorOf(Qt::staticMetaObject, "Orientation"));
            if (orientation)
                static_cast<QFrame*>(object)->setFrameShape(*orientation == Qt::Horizontal ? QFrame::HLine : QFrame::VLine);
            return;
        }
        const QMetaObject* meta = object->metaObject();
        const QMetaProperty property = meta->property(meta->indexOfProperty(key.constData()));
        const qint64 line = m_xml.lineNumber();
        const QVariant value = form::readValue(m_xml, property);
        if (m_xml.hasError())
            return;
        if (object == m_top.get() && name == QLatin1String("geometry") && value.typeId() == QMetaType::QRect) {
            m_top->resize(value.toRect().size());
        } else if (qobject_cast<QLabel*>(object) && name == QLatin1String("buddy")) {
            m_buddies.push_back({object, value.toString(), line});
        } else if (property.isValid()) {
            if (!property.isWritable() || !property.write(object, value))
                fail(QStringLiteral("property %1 of %2 cannot take that value").arg(name, object->objectName()));
        } else {
            object->setProperty(key.constData(), value);
        }
    }

    // <attribute name>: what the parent makes of a child (the dock area of a dock widget in a main
    // window), or a property of a view's header ("horizontalHeaderVisible" of a table view).
    void readWidgetAttribute(QWidget* widget, std::optional<Qt::DockWidgetArea>& dockArea)
    {
        const QString name = attribute("name");
        if (name == QLatin1String("dockWidgetArea")) {
            const int area = form::readValue(m_xml, {}).toInt();
            const bool valid = area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea ||
                               area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea;
            if (!m_xml.hasError() && !valid)
                fail(QStringLiteral("%1 is no dock widget area").arg(area));
            dockArea = Qt::DockWidgetArea(area);
            return;
        }
        QHeaderView* header = nullptr;
        QString headerProperty;
        const auto headerOf = [&](const char* prefix, QHeaderView* view) {
            if (!header && view && name.startsWith(QLatin1String(prefix)) && name.size() > int(qstrlen(prefix))) {
                header = view;
                headerProperty = name.mid(int(qstrlen(prefix)));
                headerProperty[0] = headerProperty[0].toLower();
            }
        };
        if (auto* table = qobject_cast<QTableView*>(widget)) {
            headerOf("horizontalHeader", table->horizontalHeader());
            headerOf("verticalHeader", table->verticalHeader());
        } else if (auto* tree = qobject_cast<QTreeView*>(widget)) {
            headerOf("header", tree->header());
        }
        const QMetaObject* meta = header ? header->metaObject() : nullptr;
        const QMetaProperty property = meta ? meta->property(meta->indexOfProperty(headerProperty.toUtf8().constData()))
                                            : QMetaProperty();
        if (!property.isValid()) {
            fail(QStringLiteral("attribute %1 is not supported on %2").arg(name, widget->objectName()));
            return;
        }
        const QVariant value = form::readValue(m_xml, property);
        if (!m_xml.hasError() && !property.write(header, value))
            fail(QStringLiteral("attribute %1 of %2 cannot take that value").arg(name, widget->objectName()));
    }

    // A child widget outside any layout: a main window's menu bar, dock widgets and central widget,
    // or a dock widget's contents; any other child simply lies on its parent.
    void placeChild(QWidget* parent, QWidget* child, std::optional<Qt::DockWidgetArea> dockArea)
    {
        if (auto* window = qobject_cast<QMainWindow*>(parent)) {
            if (auto* bar = qobject_cast<QMenuBar*>(child)) {
                if (window->menuWidget())
                    fail(QStringLiteral("main window %1 has more than one menu bar").arg(window->objectName()));
                else
                    window->setMenuBar(bar);
            } else if (auto* dock = qobject_cast<QDockWidget*>(child)) {
                const Qt::DockWidgetArea area = dockArea.value_or(Qt::LeftDockWidgetArea);
                if (!dock->isAreaAllowed(area))
                    fail(QStringLiteral("dock widget %1 is put in an area it does not allow").arg(dock->objectName()));
                else
                    window->addDockWidget(area, dock);
            } else if (!qobject_cast<QMenu*>(child) && !window->centralWidget()) {
                window->setCentralWidget(child);
            }
        } else if (auto* dock = qobject_cast<QDockWidget*>(parent)) {
            if (dock->widget())
                fail(QStringLiteral("dock widget %1 holds more than one widget").arg(dock->objectName()));
            else
                dock->setWidget(child);
        }
    }

    // <action name>: an action of the widget it sits in, shown where an <addaction> names it.
    void readAction(QWidget* parent)
    {
        auto* action = remember(new QAction(parent));
        action->setObjectName(attribute("name"));
        m_actions.insert(action->objectName(), action);
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == QLatin1String("property"))
                readProperty(action);
            else
                failUnsupported(QStringLiteral("an action"));
        }
    }

    // <item> in a combo box: one entry, with the text its "text" property gives.
    void readComboBoxItem(QWidget* widget)
    {
        auto* combo = qobject_cast<QComboBox*>(widget);
        if (!combo) {
            failUnsupported(QStringLiteral("a %1").arg(QLatin1String(widget->metaObject()->className())));
            return;
        }
        QString text;
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() != QLatin1String("property") || attribute("name") != QLatin1String("text")) {
                fail(QStringLiteral("a combo box item has only a text"));
                return;
            }
            text = form::readValue(m_xml, {}).toString();
        }
        if (!m_xml.hasError())
            combo->addItem(text);
    }

    // <layout> directly in a widget: installed on it.
    void readWidgetLayout(QWidget* owner)
    {
        if (qobject_cast<QMainWindow*>(owner) || owner->layout()) {
            fail(QStringLiteral("widget %1 cannot take a layout").arg(owner->objectName()));
            return;
        }
        QLayout* layout = startLayout(owner);
        if (!layout)
            return;
        // A plain container inside the form lays its contents out edge to edge unless the form
        // gives margins, as Designer shows it; the top-level and other widgets keep the style's.
        if (owner != m_top.get() && owner->metaObject() == &QWidget::staticMetaObject)
            layout->setContentsMargins(0, 0, 0, 0);
        readLayoutContents(layout, owner);
    }

    // Makes and names the layout of a <layout class name> element.
    QLayout* startLayout(QWidget* parent)
    {
        const QString className = attribute("class");
        QLayout* layout = makeLayout(className, parent);
        if (!layout) {
            fail(QStringLiteral("layout class %1 is not known").arg(className));
            return nullptr;
        }
        layout->setObjectName(attribute("name"));
        return remember(layout);
    }

    // A layout's properties and items; the widgets in it and in its nested layouts belong to
    // `owner`, the widget the outermost layout is installed on. Designer's stretch attributes
    // ("0,1,0") give each row, column or box item its stretch factor once the items are in.
    void readLayoutContents(QLayout* layout, QWidget* owner)
    {
        const Nesting nesting(*this);
        if (nesting.tooDeep())
            return;
        const QString rowStretch = attribute("rowstretch");
        const QString columnStretch = attribute("columnstretch");
        const QString boxStretch = attribute("stretch");
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == QLatin1String("property"))
                readLayoutProperty(layout);
            else if (m_xml.name() == QLatin1String("item"))
                readLayoutItem(layout, owner);
            else
                failUnsupported(QStringLiteral("a layout"));
        }
        auto* grid = qobject_cast<QGridLayout*>(layout);
        auto* box = qobject_cast<QBoxLayout*>(layout);
        applyStretch(rowStretch, grid, [grid](int i, int s) { grid->setRowStretch(i, s); });
        applyStretch(columnStretch, grid, [grid](int i, int s) { grid->setColumnStretch(i, s); });
        applyStretch(boxStretch, box, [box](int i, int s) { box->setStretch(i, s); });
    }

    template <class Set>
    void applyStretch(const QString& factors, QLayout* suited, Set set)
    {
        if (factors.isEmpty() || m_xml.hasError())
            return;
        if (!suited) {
            fail(QStringLiteral("this layout takes no such stretch factors: %1").arg(factors));
            return;
        }
        const QStringList parts = factors.split(QLatin1Char(','));
        for (int i = 0; i < parts.size(); ++i) {
            bool ok = false;
            const int stretch = parts[i].trimmed().toInt(&ok);
            if (!ok || stretch < 0) {
                fail(QStringLiteral("stretch factors \"%1\" are not whole numbers").arg(factors));
                return;
            }
            set(i, stretch);
        }
    }

    // A layout's margins and a grid's two spacings are Designer's own names for parts of what the
    // layout holds; any other property goes through the class.
    void readLayoutProperty(QLayout* layout)
    {
        static const QStringList margins{QStringLiteral("leftMargin"), QStringLiteral("topMargin"),
                                         QStringLiteral("rightMargin"), QStringLiteral("bottomMargin")};
        const QString name = attribute("name");
        const int side = int(margins.indexOf(name));
        auto* grid = qobject_cast<QGridLayout*>(layout);
        const bool gridSpacing =
            name == QLatin1String("horizontalSpacing") || name == QLatin1String("verticalSpacing");
        if (side < 0 && !gridSpacing) {
            readProperty(layout);
            return;
        }
        const QVariant value = form::readValue(m_xml, {});
        if (m_xml.hasError())
            return;
        if (value.typeId() != QMetaType::Int) {
            fail(QStringLiteral("%1 takes a <number>").arg(name));
            return;
        }
        // The layout keeps the value under Designer's name too, as a dynamic property.
        layout->setProperty(name.toUtf8().constData(), value);
        if (gridSpacing) {
            if (!grid)
                fail(QStringLiteral("%1 is a property of grid layouts only").arg(name));
            else if (name == QLatin1String("horizontalSpacing"))
                grid->setHorizontalSpacing(value.toInt());
            else
                grid->setVerticalSpacing(value.toInt());
        } else {
            QMargins m = layout->contentsMargins();
            const int v = value.toInt();
            side == 0 ? m.setLeft(v) : side == 1 ? m.setTop(v) : side == 2 ? m.setRight(v) : m.setBottom(v);
            layout->setContentsMargins(m);
        }
    }

    std::optional<int> intAttribute(const char* name, int fallback, bool required)
    {
        const QString text = attribute(name);
        if (text.isEmpty() && !required)
            return fallback;
        bool ok = false;
        const int value = text.toInt(&ok);
        if (!ok || value < 0) {
            fail(QStringLiteral("a layout item's %1 \"%2\" is not a whole number").arg(QLatin1String(name), text));
            return std::nullopt;
        }
        return value;
    }

    std::optional<Cell> readCell(bool inGrid)
    {
        const auto row = intAttribute("row", 0, inGrid);
        const auto column = intAttribute("column", 0, inGrid);
        const auto rowSpan = intAttribute("rowspan", 1, false);
        const auto columnSpan = intAttribute("colspan", 1, false);
        if (!row || !column || !rowSpan || !columnSpan)
            return std::nullopt;
        Cell cell{*row, *column, *rowSpan, *columnSpan, {}};
        const QString alignment = attribute("alignment");
        if (!alignment.isEmpty()) {
            const auto flags = form::enumKeysValue(m_xml, form::enumeratorOf(Qt::staticMetaObject, "Alignment"), alignment);
            if (!flags)
                return std::nullopt;
            cell.alignment = Qt::Alignment(*flags);
        }
        return cell;
    }

    // <item> of a layout: one widget, nested layout or spacer, in a grid at its row and column.
    void readLayoutItem(QLayout* layout, QWidget* owner)
    {
        auto* grid = qobject_cast<QGridLayout*>(layout);
        auto* box = qobject_cast<QBoxLayout*>(layout);
        const std::optional<Cell> cell = readCell(grid != nullptr);
        if (!cell)
            return;
        if (!m_xml.readNextStartElement()) {
            fail(QStringLiteral("a layout item is empty"));
            return;
        }
        const QStringView element = m_xml.name();
        if (element == QLatin1String("widget")) {
            QWidget* widget = readWidget(owner, true);
            if (!widget)
                return;
            if (grid)
                grid->addWidget(widget, cell->row, cell->column, cell->rowSpan, cell->columnSpan, cell->alignment);
            else
                box->addWidget(widget, 0, cell->alignment);
        } else if (element == QLatin1String("layout")) {
            std::unique_ptr<QLayout> nested(startLayout(nullptr));
            if (!nested)
                return;
            readLayoutContents(nested.get(), owner);
            if (m_xml.hasError())
                return;
            nested->setAlignment(cell->alignment);
            if (grid)
                grid->addLayout(nested.release(), cell->row, cell->column, cell->rowSpan, cell->columnSpan,
                                cell->alignment);
            else
                box->addLayout(nested.release());
        } else if (element == QLatin1String("spacer")) {
            std::unique_ptr<QSpacerItem> spacer = readSpacer();
            if (!spacer)
                return;
            spacer->setAlignment(cell->alignment);
            if (grid)
                grid->addItem(spacer.release(), cell->row, cell->column, cell->rowSpan, cell->columnSpan,
                              cell->alignment);
            else
                box->addItem(spacer.release());
        } else {
            failUnsupported(QStringLiteral("a layout item"));
            return;
        }
        if (m_xml.readNextStartElement())
            fail(QStringLiteral("a layout item holds one widget, layout or spacer"));
    }

    // <spacer>: empty room of a preferred size (sizeHint) that grows as its sizeType says along its
    // orientation and keeps to its minimum across it.
    std::unique_ptr<QSpacerItem> readSpacer()
    {
        Qt::Orientation orientation = Qt::Horizontal;
        QSizePolicy::Policy sizeType = QSizePolicy::Expanding;
        QSize sizeHint(0, 0);
        while (m_xml.readNextStartElement()) {
            const QString name = attribute("name");
            if (m_xml.name() != QLatin1String("property")) {
                failUnsupported(QStringLiteral("a spacer"));
            } else if (name == QLatin1String("orientation")) {
                if (const auto value = form::readEnumValue(m_xml, form::enumeratorOf(Qt::staticMetaObject, "Orientation")))
                    orientation = Qt::Orientation(*value);
            } else if (name == QLatin1String("sizeType")) {
                if (const auto value = form::readEnumValue(m_xml, form::enumeratorOf(QSizePolicy::staticMetaObject, "Policy")))
                    sizeType = QSizePolicy::Policy(*value);
            } else if (name == QLatin1String("sizeHint")) {
                const QVariant value = form::readValue(m_xml, {});
                if (!m_xml.hasError() && value.typeId() != QMetaType::QSize)
                    fail(QStringLiteral("a spacer's sizeHint takes a <size>"));
                sizeHint = value.toSize();
            } else {
                fail(QStringLiteral("spacers have no property %1").arg(name));
            }
        }
        if (m_xml.hasError())
            return nullptr;
        const bool vertical = orientation == Qt::Vertical;
        return std::make_unique<QSpacerItem>(sizeHint.width(), sizeHint.height(),
                                             vertical ? QSizePolicy::Minimum : sizeType,
                                             vertical ? sizeType : QSizePolicy::Minimum);
    }

    // <tabstops>: the widgets keyboard focus visits, in order.
    void readTabStops()
    {
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() != QLatin1String("tabstop")) {
                failUnsupported(QStringLiteral("tab stops"));
                return;
            }
            const qint64 line = m_xml.lineNumber();
            m_tabStops.push_back({nullptr, m_xml.readElementText().trimmed(), line});
        }
    }

    QWidget* namedWidget(const NameRef& ref, const char* role)
    {
        QWidget* widget = m_top->objectName() == ref.name ? m_top.get() : m_top->findChild<QWidget*>(ref.name);
        if (!widget)
            refuse(ref.line, QStringLiteral("%1 %2 is not in the form").arg(QLatin1String(role), ref.name));
        return widget;
    }

    bool isShowable(const NameRef& ref) const
    {
        return ref.name == QLatin1String("separator") || m_actions.contains(ref.name) || m_menus.contains(ref.name);
    }

    // A widget's <addaction> elements, shown as soon as the widget is whole; those naming an
    // action the form declares further on wait for the end of the form, all of the widget's
    // together so that they keep their order.
    void showActions(std::vector<NameRef> refs)
    {
        if (std::all_of(refs.begin(), refs.end(), [this](const NameRef& ref) { return isShowable(ref); }))
            resolveActionRefs(refs);
        else
            m_pendingActionRefs.insert(m_pendingActionRefs.end(), refs.begin(), refs.end());
    }

    // What each <addaction> names: a separator, an action of the form or a menu (shown as its
    // menu action), in the order given.
    void resolveActionRefs(const std::vector<NameRef>& refs)
    {
        for (const NameRef& ref : refs) {
            auto* widget = static_cast<QWidget*>(ref.object);
            if (ref.name == QLatin1String("separator")) {
                auto* separator = new QAction(widget);
                separator->setSeparator(true);
                widget->addAction(separator);
            } else if (QAction* action = m_actions.value(ref.name)) {
                widget->addAction(action);
            } else if (QMenu* menu = m_menus.value(ref.name)) {
                widget->addAction(menu->menuAction());
            } else {
                refuse(ref.line, QStringLiteral("%1 shows action %2, which the form lacks").arg(widget->objectName(), ref.name));
            }
        }
    }

    void resolveBuddies()
    {
        for (const NameRef& ref : m_buddies) {
            if (QWidget* buddy = namedWidget(ref, "buddy"))
                static_cast<QLabel*>(ref.object)->setBuddy(buddy);
        }
    }

    void resolveTabStops()
    {
        QWidget* previous = nullptr;
        for (const NameRef& ref : m_tabStops) {
            QWidget* next = namedWidget(ref, "tab stop");
            if (previous && next)
                QWidget::setTabOrder(previous, next);
            previous = next;
        }
    }

    QXmlStreamReader m_xml;
    const QString m_formName;
    QString m_error;
    std::unique_ptr<QWidget> m_top;
    std::vector<QObject*> m_created;
    QHash<QString, QAction*> m_actions;
    QHash<QString, QMenu*> m_menus;
    std::vector<NameRef> m_pendingActionRefs;
    int m_depth = 0;
    std::vector<NameRef> m_buddies;
    std::vector<NameRef> m_tabStops;
};

}  // namespace

ReadForm readForm(const QByteArray& data, const QString& formName)
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    return Reader(data, formName).read();
}

}  // namespace platform
