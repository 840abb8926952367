#include "app/CommandLine.h"
#include "app/Form1.h"
#include "platform/Fonts.h"
#include "platform/QtPlatform.h"
#include "platform/QtPrinter.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("award-log-print"));
    installFontSubstitutions();

    QtPlatform qtPlatform(std::make_unique<QtPrinter>(QCoreApplication::applicationDirPath()));
    setPlatform(&qtPlatform);

    // The program folder is where the executable lies, never the command line.
    Form1 form(QCoreApplication::applicationDirPath(), ProgramArguments());
    if (!form.Form1_Form_Load())
        return 0;
    form.show();
    return app.exec();
}
