#include "numbers/qx_exception.h"

#include <utility>

QXException::QXException(QString name, QString reason)
    : m_name(std::move(name)), m_reason(std::move(reason)), m_what(m_reason.toStdString())
{
}
