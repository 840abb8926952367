#include "platform/Module11.h"
#include "platform/PlatformTexts.h"

#include "platform/Platform.h"
#include "platform/PrinterObject.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool FileExists(const QString& path)
{
    if (path.isEmpty() || QFileInfo(path).isDir())
        return false;
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
}

QString MenuProgramPath(const QString& programFolder)
{
    return QDir(programFolder).filePath(QStringLiteral("zarozuv.exe"));
}

void ReturnToMenu(const QString& programFolder, const QStringList& arguments)
{
    Platform& p = platform();
    p.closeHelp();
    const QString menu = MenuProgramPath(programFolder);
    // A menu program that cannot be started leaves the user just as stranded
    // as a missing one, so both are told.
    if (!FileExists(menu) || !p.startDetached(menu, arguments))
        p.messageBox(PlatformTexts::CannotReturnToMenu);
    p.endProcess();
}

void ResetPrinter()
{
    ResetPrinter(platform().printer());
}

QString FinishTestPage(PrinterObject& printer)
{
    printer.EndDoc();
    ResetPrinter(printer);
    // The page may still be on its way to its file; its failure belongs to this print.
    printer.flush();
    const QString error = printer.failed() ? printer.errorString() : QString();
    printer.clearError();
    return error;
}

void ResetPrinter(PrinterObject& printer)
{
    printer.EndDoc();
    printer.PaperSize = 9;
    printer.Orientation = 1;
}
