#include "support/TempFolder.h"

#include "platform/Ansi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TempFolder::TempFolder() = default;

QString TempFolder::file(const QString& relative) const
{
    return QDir(m_dir.path()).filePath(relative);
}

QString TempFolder::write(const QString& relative, const QByteArray& bytes) const
{
    const QString p = file(relative);
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
    return p;
}

QString TempFolder::writeLines(const QString& relative, const QStringList& lines) const
{
    QByteArray bytes;
    for (const QString& l : lines)
        bytes += toAnsi(l) + "\r\n";
    return write(relative, bytes);
}

QByteArray TempFolder::read(const QString& relative) const
{
    QFile f(file(relative));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

QString TempFolder::addMenuProgram() const
{
    return write(QStringLiteral("zarozuv.exe"), QByteArray());
}

QString worktest::workLine(const Contact& c)
{
    auto q = [](const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); };
    QStringList f;
    f << q(QStringLiteral("1")) << q(QString()) << q(QString()) << q(c.jcc) << q(c.gridLocator)
      << q(c.band) << q(c.mode) << q(c.hisName) << q(QString()) << q(QString()) << q(QString())
      << q(c.date) << q(QString()) << q(QString()) << q(QString()) << q(c.qth) << q(c.remark1)
      << q(c.remark2) << q(c.qsoNumber) << q(c.callsign);
    return f.join(QLatin1Char(','));
}
