#include "platform/MenuProgram.h"
#include "platform/PlatformTexts.h"

#include "platform/FileTest.h"
#include "platform/Platform.h"

#include <QDir>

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
