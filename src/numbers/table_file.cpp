#include "numbers/table_file.h"

#include "platform/bundle.h"
#include "platform/log.h"
#include "platform/property_list.h"

#include <QFile>

QXTableFile readTableFile(const platform::Bundle& bundle, const QString& name)
{
    QXTableFile file;
    file.path = bundle.pathForResourceOfType(name, QStringLiteral("plist"));
    if (file.path.isEmpty())
        return file;
    QFile handle(file.path);
    if (!handle.open(QIODevice::ReadOnly)) {
        platform::log(QStringLiteral("%1: cannot be read (%2); its table is empty")
                          .arg(file.path, handle.errorString()));
        return file;
    }
    file.contents = platform::readPropertyListData(handle.readAll());
    if (!file.contents.isValid()) {
        platform::log(QStringLiteral("%1: not a well-formed property list; its table is empty")
                          .arg(file.path));
    }
    return file;
}

void logTableFaults(const QString& path, const QStringList& faults)
{
    if (faults.isEmpty())
        return;
    // A badly damaged file could name hundreds of entries; the first few locate the damage.
    constexpr qsizetype kShown = 3;
    QString text = faults.mid(0, kShown).join(QStringLiteral("; "));
    if (faults.size() > kShown)
        text += QStringLiteral("; and %1 more").arg(faults.size() - kShown);
    platform::log(QStringLiteral("%1: %2").arg(path.isEmpty() ? QStringLiteral("(table)") : path, text));
}
