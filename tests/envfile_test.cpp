/*
 * Tests the settings-file readers and the correction rewrite. ReadEnvStartup, ReadEnvCorrections
 * and ReadCorrectionTexts fill their structs from "#90", "#91" and "#92" lines. RewriteCorrections
 * changes only the values of the "#91" and "#92" lines, by way of a .tmp copy beside the file.
 * Each test writes its input into a fresh TempFolder, makes one call, then checks the result
 * struct and the exact bytes and names left in the folder. The POSIX-only tests use a file-size
 * limit, or fork with a step hook, to make a save fail or die part-way, then check that the file
 * is whole and that the next save clears the leftover copy.
 */
#include "records/EnvFile.h"
#include "platform/Ansi.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#if !defined(Q_OS_WIN)
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {
// Writes the bytes as ZAROZUV.ENV, whose temporary copy is ZAROZUV.tmp. The stale-copy and crash
// tests below depend on that pairing.
QString envWith(TempFolder& dir, const QByteArray& bytes)
{
    return dir.write(QStringLiteral("ZAROZUV.ENV"), bytes);
}

// Lists folders as well as files, without . and .., so a leftover copy or a folder in the way
// makes the one-name comparisons fail.
QStringList filesIn(const TempFolder& dir)
{
    return QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
}
} // namespace

TEST(EnvFileReaders, StartupReaderTakesCallsignAndCorrections)
{
    TempFolder dir;
    // The section header and the #10 line, which has a comma inside quotes, are not correction
    // keys and must be skipped. The full-width callsign is written with toAnsi and must read back
    // equal, so the reader has to decode the same encoding toAnsi produces.
    const QString path = envWith(dir, toAnsi(QStringLiteral("[x]\r\n#10,\"C:\\a,b\"\r\n#90,ＪＡ１ＸＹＺ\r\n#91,1.5\r\n#92,-0.3\r\n")));
    EnvValues v;
    // ReadEnvStartup also takes the #90 callsign. ok() needs both an opened file and no bad entry;
    // the non-numeric test shows opened true with ok() false.
    const EnvReadResult r = ReadEnvStartup(path, v);
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(v.ownCallsign, QStringLiteral("ＪＡ１ＸＹＺ"));
    EXPECT_FLOAT_EQ(v.verticalCorrection, 1.5f);
    EXPECT_FLOAT_EQ(v.horizontalCorrection, -0.3f);

    // The correction reader leaves the callsign alone.
    EnvValues c;
    c.ownCallsign = QStringLiteral("kept");
    EXPECT_TRUE(ReadEnvCorrections(path, c).ok());
    EXPECT_EQ(c.ownCallsign, QStringLiteral("kept"));
    EXPECT_FLOAT_EQ(c.verticalCorrection, 1.5f);
}

TEST(EnvFileReaders, LastOccurrenceWinsAndMissingEntriesKeepValues)
{
    TempFolder dir;
    // Two #91 lines: the later one, with blanks before 2.5, must win, so the reader overwrites on
    // each match. With no #92 or #90 line, the preset 7 and the empty callsign must survive.
    const QString path = envWith(dir, "#91,1\r\n#91,  2.5\r\n");
    EnvValues v;
    v.horizontalCorrection = 7;
    EXPECT_TRUE(ReadEnvStartup(path, v).ok());
    EXPECT_FLOAT_EQ(v.verticalCorrection, 2.5f);
    EXPECT_FLOAT_EQ(v.horizontalCorrection, 7.0f);
    EXPECT_TRUE(v.ownCallsign.isEmpty());
}

TEST(EnvFileReaders, NonNumericCorrectionIsReportedAndKeepsThePreviousValue)
{
    TempFolder dir;
    // A non-number and an empty field. The checks below show the first is reported by its whole
    // line and keeps the old value, while the empty field sets 0.
    const QString path = envWith(dir, "#91,abc\r\n#92,\r\n");
    EnvValues v;
    v.verticalCorrection = 0.5f;
    v.horizontalCorrection = 3;
    const EnvReadResult r = ReadEnvCorrections(path, v);
    EXPECT_TRUE(r.opened);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.badEntry, QStringLiteral("#91,abc"));
    EXPECT_FLOAT_EQ(v.verticalCorrection, 0.5f);
    EXPECT_FLOAT_EQ(v.horizontalCorrection, 0.0f); // an empty field is 0
}

TEST(EnvFileReaders, CorrectionBeyondTheFloatRangeIsReportedNotMadeInfinite)
{
    TempFolder dir;
    // 1e39 is above the largest float, about 3.4e38, so it is reported instead of stored as
    // infinity. -3.5e38 is past the range on the negative side, so horizontal keeps its preset 3.
    // Reading goes on after a bad entry, so the last line still sets vertical to 2. badEntry holds
    // the first of the two bad lines.
    const QString path = envWith(dir, "#91,1e39\r\n#92,-3.5e38\r\n#91,2\r\n");
    EnvValues v;
    v.horizontalCorrection = 3;
    const EnvReadResult r = ReadEnvCorrections(path, v);
    EXPECT_EQ(r.badEntry, QStringLiteral("#91,1e39"));
    EXPECT_FLOAT_EQ(v.verticalCorrection, 2.0f);
    EXPECT_FLOAT_EQ(v.horizontalCorrection, 3.0f);
}

TEST(EnvFileReaders, MissingFileIsNotOpened)
{
    EnvValues v;
    // A missing file gives opened false, not an empty set of values. ReadCorrectionTexts reports
    // the same case by returning false.
    EXPECT_FALSE(ReadEnvStartup(QStringLiteral("/nonexistent/ENV"), v).opened);
    CorrectionTexts t;
    EXPECT_FALSE(ReadCorrectionTexts(QStringLiteral("/nonexistent/ENV"), t));
}

TEST(EnvFileReaders, LineReaderGivesTextsUnconverted)
{
    TempFolder dir;
    // Texts are kept as written, the leading blank and the plus sign included, with no number
    // check. The later #92 replaces x, and #910 must not match #91, so keys are compared whole and
    // not as prefixes.
    const QString path = envWith(dir, "#91, +1.50\r\n#92,x\r\n#92,-0.3\r\n#910,9\r\n");
    CorrectionTexts t;
    ASSERT_TRUE(ReadCorrectionTexts(path, t));
    EXPECT_EQ(t.vertical, QStringLiteral(" +1.50"));
    EXPECT_EQ(t.horizontal, QStringLiteral("-0.3"));
    EXPECT_TRUE(t.verticalFound);
    EXPECT_TRUE(t.horizontalFound);

    CorrectionTexts none;
    // A file with no correction lines still reads successfully, but both found flags stay false.
    const QString other = dir.write(QStringLiteral("B.ENV"), "#90,JA1ABC\r\n");
    ASSERT_TRUE(ReadCorrectionTexts(other, none));
    EXPECT_FALSE(none.verticalFound);
    EXPECT_FALSE(none.horizontalFound);
}

TEST(EnvFileRewrite, ReplacesOnlyCorrectionLinesAndKeepsEveryOtherByte)
{
    TempFolder dir;
    // The input has a later duplicate #91, a non-ASCII #95 value, a bare LF line end, a #91 that
    // does not start its line, and a last line with no line end. Every byte apart from the
    // replaced values must come back as it was.
    const QByteArray before = toAnsi(QStringLiteral("[ZAROZUV]\r\n#90,ＪＡ１ＸＹＺ\r\n#91,0\r\n#92,1.5\r\n#91,7\r\n"
                                                    "#95,印刷設定\r\nunix line\n  #91,not a key\r\n#92,last"));
    const QString path = envWith(dir, before);
    const EnvRewriteResult r = RewriteCorrections(path, QStringLiteral("0.3"), QStringLiteral("-1.2"));
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    // Two #91 and two #92 lines start their line. The indented one is neither counted nor changed.
    EXPECT_EQ(r.verticalLines, 2);
    EXPECT_EQ(r.horizontalLines, 2);
    const QByteArray after = toAnsi(QStringLiteral("[ZAROZUV]\r\n#90,ＪＡ１ＸＹＺ\r\n#91,0.3\r\n#92,-1.2\r\n#91,0.3\r\n"
                                                   "#95,印刷設定\r\nunix line\n  #91,not a key\r\n#92,-1.2"));
    EXPECT_EQ(dir.read(QStringLiteral("ZAROZUV.ENV")), after);
    // Only the file remains, so the copy does not outlive a successful save.
    EXPECT_EQ(filesIn(dir), QStringList{QStringLiteral("ZAROZUV.ENV")});
}

TEST(EnvFileRewrite, FileWithoutCorrectionLinesGetsNoneAdded)
{
    TempFolder dir;
    // The rewrite only changes lines that already exist. A file without #91 or #92 gets nothing
    // appended.
    const QString path = envWith(dir, "#90,JA1ABC\r\n");
    const EnvRewriteResult r = RewriteCorrections(path, QStringLiteral("1"), QStringLiteral("2"));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.verticalLines, 0);
    EXPECT_EQ(r.horizontalLines, 0);
    EXPECT_EQ(dir.read(QStringLiteral("ZAROZUV.ENV")), QByteArray("#90,JA1ABC\r\n"));
}

TEST(EnvFileRewrite, StaleTemporaryCopyIsRemoved)
{
    TempFolder dir;
    const QString path = envWith(dir, "#91,0\r\n");
    // A file already at the temporary name counts as left over from an earlier save. It is deleted
    // before the new copy is written.
    dir.write(QStringLiteral("ZAROZUV.tmp"), "left over");
    ASSERT_TRUE(RewriteCorrections(path, QStringLiteral("1"), QStringLiteral("2")).ok);
    EXPECT_EQ(filesIn(dir), QStringList{QStringLiteral("ZAROZUV.ENV")});
    // The temporary path keeps the folder and base name and uses a .tmp suffix.
    EXPECT_EQ(EnvTemporaryPath(path), dir.file(QStringLiteral("ZAROZUV.tmp")));
}

TEST(EnvFileRewrite, FileNamedLikeItsTemporaryCopyIsNotDeleted)
{
    TempFolder dir;
    // The file's own name already ends in .tmp. It must be neither deleted as a stale copy nor
    // left unwritten: it has to hold the new value.
    const QString path = dir.write(QStringLiteral("settings.tmp"), "#91,0\r\n");
    ASSERT_TRUE(RewriteCorrections(path, QStringLiteral("1"), QStringLiteral("2")).ok);
    EXPECT_EQ(dir.read(QStringLiteral("settings.tmp")), QByteArray("#91,1\r\n"));
}

TEST(EnvFileRewrite, TemporaryNameTakenByAFolderLeavesTheFileAsItWas)
{
    TempFolder dir;
    const QString path = envWith(dir, "#90,A\r\n#91,0\r\n");
    // A folder at the temporary name can be neither removed as a stale file nor opened as the
    // copy. The rewrite must fail with an error text and leave the file's bytes untouched.
    QDir(dir.path()).mkdir(QStringLiteral("ZAROZUV.tmp"));
    const EnvRewriteResult r = RewriteCorrections(path, QStringLiteral("1"), QStringLiteral("2"));
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_EQ(dir.read(QStringLiteral("ZAROZUV.ENV")), QByteArray("#90,A\r\n#91,0\r\n"));
}

TEST(EnvFileRewrite, DiskFullHalfWayLeavesTheOldFileCompleteAndNoTemporary)
{
#if defined(Q_OS_WIN)
    GTEST_SKIP() << "Linux only: the full disk is made with the process's file-size limit (setrlimit)";
#else
    TempFolder dir;
    // 200 extra lines of 35 bytes make about 7000 bytes, well past the 1000-byte limit set below,
    // so writing the copy stops part-way.
    QByteArray big = "#90,JA1ABC\r\n#91,0\r\n";
    for (int i = 0; i < 200; ++i)
        big += "#" + QByteArray::number(100 + i) + ",some other program's setting\r\n";
    const QString path = envWith(dir, big);

    // A file-size limit makes the write fail part-way, as a full disk does.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit tight = old;
    // The limit applies to every file this process writes, the copy included. It is restored right
    // after the call so the checks can read the folder.
    tight.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    const EnvRewriteResult r = RewriteCorrections(path, QStringLiteral("1.5"), QStringLiteral("2"));
    setrlimit(RLIMIT_FSIZE, &old);

    EXPECT_FALSE(r.ok);
    // The old file is whole, byte for byte, and the partial copy has been removed.
    EXPECT_EQ(dir.read(QStringLiteral("ZAROZUV.ENV")), big);
    EXPECT_EQ(filesIn(dir), QStringList{QStringLiteral("ZAROZUV.ENV")});
#endif
}

TEST(EnvFileRewrite, ReadOnlyFileIsRefused)
{
    TempFolder dir;
    const QString path = envWith(dir, "#91,0\r\n");
    // Only read bits are set. Replacing the file by a rename would need just the folder's write
    // permission, so the rewrite must refuse on its own.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    const EnvRewriteResult r = RewriteCorrections(path, QStringLiteral("1"), QStringLiteral("2"));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(dir.read(QStringLiteral("ZAROZUV.ENV")), QByteArray("#91,0\r\n"));
}

TEST(EnvFileRewrite, KeepsPermissionsAndFollowsALink)
{
#if defined(Q_OS_WIN)
    GTEST_SKIP() << "Linux only: POSIX permission bits and symbolic links";
#else
    TempFolder dir;
    const QString real = dir.write(QStringLiteral("real.ENV"), "#91,0\r\n");
    // The permissions are set on the target, and the save is then made through the link's path.
    QFile::setPermissions(real, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    const QString link = dir.file(QStringLiteral("link.ENV"));
    ASSERT_TRUE(QFile::link(real, link));
    ASSERT_TRUE(RewriteCorrections(link, QStringLiteral("1"), QStringLiteral("2")).ok);
    // The link is still a link, so the save wrote the target. Renaming the copy onto the link path
    // would have replaced the link with a plain file.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(dir.read(QStringLiteral("real.ENV")), QByteArray("#91,1\r\n"));
    // The expected set adds the User bits because QFileInfo reports the owner's bits as User bits
    // when the test runs as the file's owner.
    EXPECT_EQ(QFileInfo(real).permissions() & 0x7777,
              (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadUser | QFileDevice::WriteUser) & 0x7777);
#endif
}

#if !defined(Q_OS_WIN)
namespace {
// The step at which the forked child kills itself. It is set in the parent before fork, so the
// child gets the same value.
EnvRewriteStep killAt;
// Step hook for the rewrite. SIGKILL ends the child at once, and no cleanup code of the rewrite
// runs.
void killHere(EnvRewriteStep step)
{
    if (step == killAt)
        ::raise(SIGKILL);
}
} // namespace
#endif

// The process killed at each step of a save: the file is the old one or the
// new one, whole; the copy left behind goes with the next save. Start-up
// leaves such a copy alone: the file is shared by the family's programs.
TEST(EnvFileRewrite, ProcessKilledAtAnyStepLeavesTheOldOrTheNewFile)
{
#if defined(Q_OS_WIN)
    GTEST_SKIP() << "Linux only: the process is killed at each step in a fork()ed child";
#else
    // 300 extra lines of 32 bytes give about 9.6 KB, so a copy killed half-written is a real
    // partial file.
    QByteArray before = "[ZAROZUV]\r\n#90,JA1ABC\r\n#91,0\r\n#92,0\r\n";
    for (int i = 0; i < 300; ++i)
        before += "#" + QByteArray::number(100 + i) + ",another program's setting\r\n";
    QByteArray after = before;
    // The bytes a complete save of 1.5 and -2 must produce. Each replace hits one key line.
    after.replace("#91,0\r\n", "#91,1.5\r\n").replace("#92,0\r\n", "#92,-2\r\n");

    // Whether a step comes before or after the rename decides whether the old or the new file must
    // be found. copyLeft gives the copy's size at each kill.
    const struct {
        EnvRewriteStep step;
        const char* name;
        bool renamed;
        qsizetype copyLeft; // bytes of the copy the kill leaves, -1 = none
    } steps[] = {
        {EnvRewriteStep::StaleCopyRemoved, "stale copy removed", false, -1},
        {EnvRewriteStep::CopyCreated, "copy created", false, 0},
        {EnvRewriteStep::CopyHalfWritten, "copy half written", false, after.size() / 2},
        {EnvRewriteStep::CopySynced, "copy written and synced", false, after.size()},
        {EnvRewriteStep::CopyPermissionsSet, "copy given the permissions", false, after.size()},
        {EnvRewriteStep::Renamed, "renamed", true, -1},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        TempFolder dir;
        const QString path = envWith(dir, before);
        // Each run starts with a stale copy, so the first step, its removal, has something to
        // remove.
        dir.write(QStringLiteral("ZAROZUV.tmp"), "left over from an earlier save");

        killAt = s.step;
        // SIGKILL ends only the child. The parent then inspects the folder as the next run of the
        // program would find it.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The hook is installed only in the child, so the parent's own save below runs without
            // it. If the step is never reached, the child exits normally and the check below
            // fails.
            SetEnvRewriteStepHook(killHere);
            RewriteCorrections(path, QStringLiteral("1.5"), QStringLiteral("-2"));
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "killed at that step";

        EXPECT_EQ(dir.read(QStringLiteral("ZAROZUV.ENV")), s.renamed ? after : before);
        const QFileInfo copy(EnvTemporaryPath(path));
        // The copy is absent before it is created and after the rename. Otherwise its size shows
        // how far the child got: for example, CopyHalfWritten leaves after.size()/2 bytes.
        EXPECT_EQ(copy.exists() ? copy.size() : -1, s.copyLeft);
        EnvValues v;
        // Killed before or after the rename, the file reads without a bad entry, with vertical at
        // 0 or 1.5.
        EXPECT_TRUE(ReadEnvStartup(path, v).ok());
        EXPECT_FLOAT_EQ(v.verticalCorrection, s.renamed ? 1.5f : 0.0f);

        // The user saves again.
        ASSERT_TRUE(RewriteCorrections(path, QStringLiteral("1.5"), QStringLiteral("-2")).ok);
        // The repeat save must succeed over whatever copy the kill left, and it must leave only
        // the file.
        EXPECT_EQ(dir.read(QStringLiteral("ZAROZUV.ENV")), after);
        EXPECT_EQ(filesIn(dir), QStringList{QStringLiteral("ZAROZUV.ENV")});
    }
#endif
}
