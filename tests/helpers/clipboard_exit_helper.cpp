// The end of an electronic-log run with the product's own platform: the
// explanation window puts the log's path on the clipboard, the user closes it,
// and the program goes back to the menu program and ends at once.
//   clipboard_exit_helper PROGRAM_FOLDER ARGUMENT...
// Run by tests/clipboard_exit_test.cpp on a virtual X display.

#include "platform/MenuProgram.h"
#include "ui/ElogExplanationWindow.h"
#include "platform/Fonts.h"
#include "desktop/QtPlatform.h"
#include "desktop/QtPrinter.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2)
        return 2;
    installFontSubstitutions();
    const QString programFolder = args[1];
    QtPlatform qtPlatform(std::make_unique<QtPrinter>(programFolder));
    setPlatform(&qtPlatform);

    ElogExplanationWindow form(programFolder);
    form.load();
    QTimer::singleShot(0, &form, [&form] { form.okButton->click(); });
    platform().showModal(form);

    ReturnToMenu(programFolder, args.mid(2));
    return 3; // ReturnToMenu never comes back
}
