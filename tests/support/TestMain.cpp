#include "platform/Fonts.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // The suite runs in the locale it is started in (tools/test.sh tries
    // ja_JP.UTF-8 and C.UTF-8); with none set, C.UTF-8, for this process and
    // the program it starts.
    if (qEnvironmentVariableIsEmpty("LC_ALL") && qEnvironmentVariableIsEmpty("LC_CTYPE")
        && qEnvironmentVariableIsEmpty("LANG"))
        qputenv("LANG", "C.UTF-8");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // No test reads or writes the real user's settings, logs or application
    // history; a test that needs its own folders sets them itself.
    QTemporaryDir user;
    if (!user.isValid())
        return 1;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(user.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(user.filePath(QStringLiteral("data"))));
    installFontSubstitutions();
    return RUN_ALL_TESTS();
}
