#include "platform/ConsolePlatform.h"

ConsolePlatform::ConsolePlatform(PrinterObject& printer, QTextStream& err)
    : m_printer(printer)
    , m_err(err)
{
    setPlatform(this);
}

ConsolePlatform::~ConsolePlatform()
{
    setPlatform(nullptr);
}

void ConsolePlatform::messageBox(const QString& text, const QString&)
{
    ++m_messages;
    m_err << "award-log-print: " << text << Qt::endl;
}

QString ConsolePlatform::askText(const QString&, const QString&, const QString&, bool* ok)
{
    if (ok)
        *ok = false;
    return QString();
}
