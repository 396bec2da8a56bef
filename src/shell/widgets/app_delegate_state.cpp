// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the main window remembers across runs: its place and size, whether the drawer is open and
// which tool it showed last. They are written when they change (at most once a second), when the
// session ends and when the program quits, so a logout or a kill keeps them.

#include "shell/widgets/app_delegate.h"

#include "form_blocks/chem_tool.h"

#include "platform/user_defaults.h"

#include <QDockWidget>
#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <utility>

namespace {

const QString geometryKey = QStringLiteral("mainWindow/geometry");
const QString drawerKey = QStringLiteral("mainWindow/drawerVisible");
const QString lastToolKey = QStringLiteral("mainWindow/lastTool");
const QString maximizedWord = QStringLiteral("maximized");
const QString fullScreenWord = QStringLiteral("fullScreen");

QString identifierOf(const QXChemTool& tool)
{
    return QString::fromLatin1(tool.metaObject()->className());
}

// The window's place as the settings keep it, in plain numbers: the left, top (of its frame),
// width and height of its normal geometry, then "maximized" or "fullScreen" when it is.
QStringList placeOf(const QMainWindow& window)
{
    const QPoint frameOffset = window.geometry().topLeft() - window.pos();
    const QRect normal = window.isMaximized() || window.isFullScreen() ? window.normalGeometry() : window.geometry();
    QStringList place;
    for (const int number : {normal.x() - frameOffset.x(), normal.y() - frameOffset.y(), normal.width(), normal.height()})
        place.append(QString::number(number));
    if (window.isFullScreen())
        place.append(fullScreenWord);
    else if (window.isMaximized())
        place.append(maximizedWord);
    return place;
}

// Puts the window where placeOf found it, on a screen that shows it: a place off every screen
// (a monitor since unplugged) is moved to the middle of the primary one. Older versions kept
// Qt's binary geometry, which is read once and rewritten as numbers at the next save.
void restorePlace(QMainWindow& window, const QVariant& stored)
{
    if (stored.typeId() == QMetaType::QByteArray) {
        window.restoreGeometry(stored.toByteArray());
        return;
    }
    const QStringList place = stored.toStringList();
    if (place.size() < 4)
        return;
    int numbers[4] = {};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        numbers[i] = place.at(i).toInt(&ok);
        if (!ok)
            return;
    }
    QRect rect(numbers[0], numbers[1], numbers[2], numbers[3]);
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    const QScreen* screen = QGuiApplication::screenAt(rect.center());
    if (!screen && (screen = QGuiApplication::primaryScreen()) != nullptr)
        rect.moveCenter(screen->availableGeometry().center());
    if (screen)
        rect.setSize(rect.size().boundedTo(screen->availableGeometry().size()));
    window.resize(rect.size());
    window.move(rect.topLeft());
    if (place.contains(fullScreenWord))
        window.setWindowState(window.windowState() | Qt::WindowFullScreen);
    else if (place.contains(maximizedWord))
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

// Watches the window and its drawer and runs `save` a second after the first change it sees,
// so a drag that moves the window a hundred times writes the settings once.
class WindowStateFollower : public QObject {
public:
    WindowStateFollower(QMainWindow& window, QDockWidget* drawer, std::function<void()> save)
        : m_save(std::move(save))
    {
        m_timer.setSingleShot(true);
        m_timer.setInterval(1000);
        connect(&m_timer, &QTimer::timeout, this, [this] { m_save(); });
        window.installEventFilter(this);
        if (drawer)
            connect(drawer, &QDockWidget::visibilityChanged, this, [this] { changed(); });
        // A session that ends (logout) or a quit writes at once.
        if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            connect(application, &QGuiApplication::commitDataRequest, this, [this] { saveNow(); });
            connect(application, &QCoreApplication::aboutToQuit, this, [this] { saveNow(); });
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::WindowStateChange)
            changed();
        return QObject::eventFilter(watched, event);
    }

private:
    void changed()
    {
        if (!m_timer.isActive())
            m_timer.start();
    }
    void saveNow()
    {
        m_timer.stop();
        m_save();
    }

    std::function<void()> m_save;
    QTimer m_timer;
};

}  // namespace

void Quellivar_AppDelegate::restoreWindowState()
{
    const platform::UserDefaults& settings = platform::UserDefaults::standardUserDefaults();
    m_rememberedTool = settings.valueForKey(lastToolKey).toString();
    if (const QVariant drawerVisible = settings.valueForKey(drawerKey); descriptionDrawer && drawerVisible.isValid())
        descriptionDrawer->setVisible(drawerVisible.toBool());
    restorePlace(*window, settings.valueForKey(geometryKey));
    m_windowStateFollower =
        std::make_unique<WindowStateFollower>(*window, descriptionDrawer, [this] { saveWindowState(); });
}

void Quellivar_AppDelegate::saveWindowState() const
{
    if (!window)
        return;
    platform::UserDefaults& settings = platform::UserDefaults::standardUserDefaults();
    settings.setValueForKey(geometryKey, placeOf(*window));
    if (descriptionDrawer)
        settings.setValueForKey(drawerKey, !descriptionDrawer->isHidden());
}

void Quellivar_AppDelegate::rememberShownTool(const QXChemTool* tool) const
{
    // What the window shows while it sets itself up is not the user's choice.
    if (!window || !window->isVisible())
        return;
    platform::UserDefaults::standardUserDefaults().setValueForKey(lastToolKey, tool ? identifierOf(*tool) : QString());
}

void Quellivar_AppDelegate::showRememberedTool(const VKNode::List& categories)
{
    const QString remembered = std::exchange(m_rememberedTool, QString());
    if (remembered.isEmpty() || !VK_mainInterfaceIsLoaded)
        return;
    for (const std::shared_ptr<VKNode>& category : categories) {
        for (const std::shared_ptr<VKNode>& node : category->children()) {
            auto* tool = qobject_cast<QXChemTool*>(node->representedObject().get());
            if (tool && identifierOf(*tool) == remembered) {
                const int animation = m_resizeAnimationMilliseconds;
                m_resizeAnimationMilliseconds = 0;
                showTool(tool);
                m_resizeAnimationMilliseconds = animation;
                // The size the user gave the window last time, not the form's own.
                restorePlace(*window, platform::UserDefaults::standardUserDefaults().valueForKey(geometryKey));
                return;
            }
        }
    }
}

void Quellivar_AppDelegate::tellOfDamagedSettings()
{
    const std::optional<platform::UserDefaults::DamagedFile> damaged =
        platform::UserDefaults::standardUserDefaults().damagedFile();
    if (!damaged || !window)
        return;
    auto* sheet = new QMessageBox(QMessageBox::Warning, tr("Settings Cannot Be Read"),
                                  damaged->copy.isEmpty()
                                      ? tr("The settings file %1 could not be read, and no copy of it could be kept; "
                                           "Quellivar starts with its defaults.")
                                            .arg(damaged->file)
                                      : tr("The settings file %1 could not be read. A copy was kept as %2; Quellivar "
                                           "starts with its defaults.")
                                            .arg(damaged->file, damaged->copy),
                                  QMessageBox::Ok, window);
    sheet->setObjectName(QStringLiteral("damagedSettingsSheet"));
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setWindowModality(Qt::WindowModal);
    sheet->open();
}
