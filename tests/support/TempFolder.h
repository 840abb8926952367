#pragma once
// A throw-away program folder for a test, with helpers to lay files into it.

#include "support/QtGtest.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class TempFolder {
public:
    TempFolder();
    QString path() const { return m_dir.path(); }
    QString file(const QString& relative) const;
    // Writes bytes as they are (create folders on the way).
    QString write(const QString& relative, const QByteArray& bytes) const;
    // Writes text as code page 932 lines, each ended by CR LF.
    QString writeLines(const QString& relative, const QStringList& lines) const;
    QByteArray read(const QString& relative) const;
    // An empty stand-in for the menu program.
    QString addMenuProgram() const;

private:
    QTemporaryDir m_dir;
};

// One work-file line from the fields that matter; the rest are filled in.
// In a namespace of its own: the log reader's Contact (logread/Contact.h) is
// linked into the same test program, and two classes of one name there would
// share their inline members.
namespace worktest {
struct Contact {
    QString callsign;
    QString band = QStringLiteral("7");
    QString mode = QStringLiteral("CW");
    QString date = QStringLiteral("20221211");
    QString jcc;
    QString gridLocator;
    QString hisName;
    QString qth;
    QString remark1;
    QString remark2;
    QString qsoNumber;
};
QString workLine(const Contact& c);
} // namespace worktest
using worktest::Contact;
using worktest::workLine;
