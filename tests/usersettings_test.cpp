/*
 * Tests UserSettings against the settings file's CR LF line format, where entries #90, #91 and #92
 * hold the callsign and the two corrections. ensureFile makes the file and its folders only when
 * the file is missing. saveCallsign rewrites or appends only the #90 line and keeps every other
 * line. ReadEnvStartup and RewriteCorrections must work on the same file. path and dataFolder
 * follow XDG_CONFIG_HOME and XDG_DATA_HOME when they are set; otherwise, on Windows, they fall
 * under LOCALAPPDATA.
 */
#include "records/EnvFile.h"
#include "records/UserSettings.h"
#include "platform/Ansi.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

TEST(UserSettings, TheFileIsMadeInTheFamilysFormatAndTheCallsignSavedIntoIt)
{
    TempFolder dir;
    const QString path = dir.file(QStringLiteral("conf/award-log-print/award.env"));
    QString error;
    // With an empty callsign, ensureFile creates conf/award-log-print and writes an empty #90
    // entry, with 0 for both corrections.
    ASSERT_TRUE(UserSettings::ensureFile(path, QString(), &error)) << error.toStdString();
    EXPECT_EQ(dir.read(QStringLiteral("conf/award-log-print/award.env")), QByteArray("#90,\r\n#91,0\r\n#92,0\r\n"));

    // The family's readers and the position dialog's rewrite work on it.
    ASSERT_TRUE(RewriteCorrections(path, QStringLiteral("1.5"), QStringLiteral("-0.3")).ok);
    // This runs after RewriteCorrections, so the check at the end shows the corrections 1.5 and
    // -0.3 kept and the callsign written in the ANSI encoding.
    ASSERT_TRUE(UserSettings::saveCallsign(path, QStringLiteral("ＪＡ１ＸＹＺ"), &error)) << error.toStdString();
    EnvValues v;
    ASSERT_TRUE(ReadEnvStartup(path, v).ok());
    EXPECT_EQ(v.ownCallsign, QStringLiteral("ＪＡ１ＸＹＺ"));
    EXPECT_FLOAT_EQ(v.verticalCorrection, 1.5f);
    EXPECT_FLOAT_EQ(v.horizontalCorrection, -0.3f);
    EXPECT_EQ(dir.read(QStringLiteral("conf/award-log-print/award.env")),
              "#90," + toAnsi(QStringLiteral("ＪＡ１ＸＹＺ")) + "\r\n#91,1.5\r\n#92,-0.3\r\n");

    // An existing file is left as it is.
    EXPECT_TRUE(UserSettings::ensureFile(path, QStringLiteral("JA9ZZZ"), &error));
    // ensureFile still succeeds but keeps the saved callsign, so the byte after "#90," comes from
    // the ANSI callsign rather than JA9ZZZ.
    EXPECT_TRUE(dir.read(QStringLiteral("conf/award-log-print/award.env")).startsWith("#90,\x82"));
}

TEST(UserSettings, AMissingEntryIsAddedAfterTheLastLineOthersAreKept)
{
    TempFolder dir;
    // The file has no #90 entry, and its last line has no CR LF.
    const QString path = dir.write(QStringLiteral("award.env"), "# mine\r\n#91,2\r\n#92,1");
    ASSERT_TRUE(UserSettings::saveCallsign(path, QStringLiteral("JA1ABC"), nullptr));
    // CR LF is added to the old last line before #90 is appended, and the comment line stays.
    EXPECT_EQ(dir.read(QStringLiteral("award.env")), QByteArray("# mine\r\n#91,2\r\n#92,1\r\n#90,JA1ABC\r\n"));
    ASSERT_TRUE(UserSettings::saveCallsign(path, QStringLiteral("JA1ABD"), nullptr));
    // The second save replaces the #90 line in place instead of adding another.
    EXPECT_EQ(dir.read(QStringLiteral("award.env")), QByteArray("# mine\r\n#91,2\r\n#92,1\r\n#90,JA1ABD\r\n"));
    // The temporary file used for the rewrite must be gone once the save succeeds.
    EXPECT_FALSE(QFileInfo::exists(EnvTemporaryPath(path)));

    // A folder that cannot be made is told with its path.
    dir.write(QStringLiteral("file"), "x");
    QString error;
    // "file" is a plain file, so the folder file/sub cannot be created.
    EXPECT_FALSE(UserSettings::ensureFile(dir.file(QStringLiteral("file/sub/award.env")), QString(), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("file"))) << error.toStdString();
}

// On its own the program keeps its files where the system keeps a user's:
// on Windows the local application data (never a Linux dot folder), elsewhere
// the XDG folders, which win on Windows too when they are set.
TEST(UserSettings, TheUsersFilesAreInTheSystemsPlaces)
{
#if defined(Q_OS_WIN)
    // XDG variables are unset so the LOCALAPPDATA fallback is what gets checked.
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_HOME");
    const QString settings = QDir::toNativeSeparators(UserSettings::path());
    const QString data = QDir::toNativeSeparators(UserSettings::dataFolder());
    const QString local = QDir::toNativeSeparators(QDir::cleanPath(qEnvironmentVariable("LOCALAPPDATA")));
    ASSERT_FALSE(local.isEmpty()) << "LOCALAPPDATA is not set";
    EXPECT_EQ(settings, local + QStringLiteral("\\award-log-print\\award.env"));
    EXPECT_EQ(data, local + QStringLiteral("\\award-log-print"));
    for (const QString& p : {settings, data}) {
        EXPECT_EQ(p.mid(1, 2), QStringLiteral(":\\")) << p.toStdString();
        EXPECT_FALSE(p.contains(QStringLiteral(".config")) || p.contains(QStringLiteral(".local"))) << p.toStdString();
    }
#endif
    TempFolder dir;
    // These variables are process-wide, so they are unset again at the end for later tests.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.file(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.file(QStringLiteral("data"))));
    EXPECT_EQ(UserSettings::path(), dir.file(QStringLiteral("config/award-log-print/award.env")));
    EXPECT_EQ(UserSettings::dataFolder(), dir.file(QStringLiteral("data/award-log-print")));
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_HOME");
}
