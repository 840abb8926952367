// The electronic log file: whole files against fixtures, the half-width own
// callsign, the remarks column, replacing, failures, and a stopped run.

#include "elog/ElogTexts.h"
#include "elog/ElogWriter.h"
#include "support/QtGtest.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <optional>
#if defined(Q_OS_WIN)
#include <qt_windows.h>
#else
#include <csignal>
#include <fcntl.h>
#include <iconv.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

// Copies each field of the contact into the record under its WorkField key. Fields a case leaves
// out keep the WorkContact defaults.
Record recordOf(const WorkContact& c)
{
    Record r;
    r[WorkField::Jcc] = c.jcc;
    r[WorkField::GridLocator] = c.gridLocator;
    r[WorkField::Band] = c.band;
    r[WorkField::Mode] = c.mode;
    r[WorkField::HisName] = c.hisName;
    r[WorkField::Date] = c.date;
    r[WorkField::Qth] = c.qth;
    r[WorkField::Remark1] = c.remark1;
    r[WorkField::Remark2] = c.remark2;
    r[WorkField::QsoNumber] = c.qsoNumber;
    r[WorkField::Callsign] = c.callsign;
    return r;
}

// AWARD_FIXTURES names the fixture folder at build time. A file that cannot be opened fails the
// test and yields empty bytes.
QByteArray fixture(const char* name)
{
    QFile f(QStringLiteral(AWARD_FIXTURES "/elog/") + QLatin1String(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

// Relative path of the log that ElogWriter makes under the folder it is given.
const QString kLog = QStringLiteral("Log/JARL.txt");

// The log's bytes, or empty when there is no such file.
QByteArray logOf(const TempFolder& folder)
{
    return QFileInfo(folder.file(kLog)).isFile() ? folder.read(kLog) : QByteArray();
}

// Code page 932 to UTF-8 by the system's own tables (glibc's, Windows'),
// nothing of Qt in between.
std::string iconvCp932ToUtf8(const QByteArray& bytes)
{
#if defined(Q_OS_WIN)
    // Each conversion is called twice: first with no buffer to learn the length, then to fill it.
    // MB_ERR_INVALID_CHARS makes a bad byte return 0, which counts as a failure unless the input
    // is empty.
    const int size = int(bytes.size());
    const int n = MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, bytes.constData(), size, nullptr, 0);
    EXPECT_TRUE(n > 0 || size == 0) << "not code page 932";
    std::wstring wide(size_t(std::max(n, 0)), L'\0');
    if (n > 0)
        MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, bytes.constData(), size, wide.data(), n);
    const int m = WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string out(size_t(std::max(m, 0)), '\0');
    if (m > 0)
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), out.data(), m, nullptr, nullptr);
    return out;
#else
    // Each code page 932 byte yields at most three UTF-8 bytes, so three per input byte plus slack
    // is enough room for one iconv call.
    iconv_t cd = iconv_open("UTF-8", "CP932");
    EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
    std::string out(bytes.size() * 3 + 16, '\0');
    char* in = const_cast<char*>(bytes.constData());
    size_t inLeft = bytes.size();
    char* o = out.data();
    size_t outLeft = out.size();
    // On an invalid sequence iconv returns -1 and stops. inLeft then gives the offset reported
    // below.
    const size_t rc = iconv(cd, &in, &inLeft, &o, &outLeft);
    iconv_close(cd);
    EXPECT_NE(rc, size_t(-1)) << "not code page 932 at byte " << (bytes.size() - inLeft);
    // Cuts the buffer back to the bytes actually produced.
    out.resize(out.size() - outLeft);
    return out;
#endif
}

// Covers a callsign shorter than 8 (padded), one of 7, one of exactly 8 with a slash, an empty
// date and JCC codes of different lengths. The expected bytes are in three_contacts.txt.
const WorkContact kThree[] = {
    {.callsign = "JA1ABC", .band = "7", .mode = "CW", .date = "20221211", .jcc = "100101"},
    {.callsign = "JA1ABCD", .band = "14", .mode = "SSB", .date = "", .jcc = "1001"},
    {.callsign = "JA1ABC/1", .band = "430", .mode = "FM", .date = "19990523", .jcc = "10001A"},
};

// The second QTH mixes kanji, a full-width space and half-width katakana. The date 20231305 has
// month 13, which is written as "05 .'23" with no month name.
const WorkContact kKanji[] = {
    {.callsign = "7J1ABC/QRP", .band = "1200", .mode = "FM", .date = "20230105", .jcc = "100110",
     .qth = "東京都千代田区"},
    {.callsign = "JR1ABC", .band = "7", .mode = "CW", .date = "20231305", .jcc = "1401",
     .qth = "横浜市　港北区ｺｳﾎｸ"},
};

// Full-width letters, katakana, a full-width space and a kanji. The header line must show them as
// narrowed by NarrowText.
const QString kKanjiOwnCallsign = QStringLiteral("ＪＡ１ＺＺＺ／ポータブル　局");

// Stops at the first record that fails and reports false.
template <size_t N>
bool writeAll(ElogWriter& log, const WorkContact (&contacts)[N])
{
    for (const WorkContact& c : contacts)
        if (!log.ElogWriteRecord(recordOf(c)))
            return false;
    return true;
}

// Marks a file or folder immutable, so that even root cannot delete it or
// make entries in it. False where the file system does not support it.
bool setImmutable(const QString& path, bool on)
{
#if defined(Q_OS_WIN)
    Q_UNUSED(path);
    Q_UNUSED(on);
    return false;
#else
    // O_RDONLY | O_NONBLOCK opens files and folders alike. The flags are read, only the immutable
    // bit is changed, and they are written back.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
#endif
}

// Sets the flag on construction and clears it on destruction only if it was set. This lets the
// temporary folder be removed afterwards. set is false when the block could not be made.
struct Immutable {
    QString path;
    bool set;
    explicit Immutable(const QString& p) : path(p), set(setImmutable(p, true)) {}
    ~Immutable() { if (set) setImmutable(path, false); }
};

} // namespace

// The Log folder does not exist beforehand, so the writer must create it. elogLineCount counts
// data records, 3 here, not the three header lines.
TEST(ElogFile, WholeFilesMatchTheFixtures)
{
    {
        TempFolder folder;
        ASSERT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("Log"))));
        ElogWriter log(folder.path(), QStringLiteral("JA1XYZ"), [] { return ElogRemarks{}; });
        ASSERT_TRUE(writeAll(log, kThree)) << log.errorString().toStdString();
        EXPECT_EQ(log.elogLineCount(), 3);
        ASSERT_EQ(log.ElogFinish(), ElogWriter::Finish::Complete) << log.errorString().toStdString();
        EXPECT_EQ(folder.read(kLog), fixture("three_contacts.txt"));
        EXPECT_EQ(log.unmappableLines(), 0);
    }
    {
        TempFolder folder;
        ElogWriter log(folder.path(), kKanjiOwnCallsign, [] { return ElogRemarks{.Qth = true}; });
        ASSERT_TRUE(writeAll(log, kKanji)) << log.errorString().toStdString();
        ASSERT_EQ(log.ElogFinish(), ElogWriter::Finish::Complete) << log.errorString().toStdString();
        EXPECT_EQ(folder.read(kLog), fixture("fullwidth_callsign_kanji_qth.txt"));
    }
}

TEST(ElogFile, ReadsBackAsCodePage932WithAnIndependentDecoder)
{
    TempFolder folder;
    ElogWriter log(folder.path(), kKanjiOwnCallsign, [] { return ElogRemarks{.Qth = true}; });
    ASSERT_TRUE(writeAll(log, kKanji));
    ASSERT_EQ(log.ElogFinish(), ElogWriter::Finish::Complete);

    // Decoded to UTF-8: the own callsign is narrowed (ポータブル to ﾎﾟｰﾀﾌﾞﾙ, the full-width space to a
    // space), but 局 stays. JR1ABC is padded to 8 while 7J1ABC/QRP is longer and left as it is.
    const std::string expected =
        "\tＱＳＬカードのリスト(List of QSL cards)\t\t\t\t\r\n"
        "\tｺｰﾙｻｲﾝ(Callsign)\tJA1ZZZ/ﾎﾟｰﾀﾌﾞﾙ 局\t\t\t\t\r\n"
        "\tJcc/Jcg\tCallsign\tDate      \tBand\tMode\tRemarks\t\r\n"
        "1\t100110\t7J1ABC/QRP\t05 Jan.'23\t1200\tFM\t東京都千代田区\r\n"
        "2\t1401\tJR1ABC  \t05 .'23\t7\tCW\t横浜市　港北区ｺｳﾎｸ\r\n";
    EXPECT_EQ(iconvCp932ToUtf8(folder.read(kLog)), expected);
}

TEST(ElogFile, OwnCallsignIsWrittenHalfWidth)
{
    struct Case {
        QString own;
        QString written;
    } cases[] = {
        {"", ""},
        {"JA1XYZ", "JA1XYZ"},
        {"ＪＡ１ＸＹＺ／１", "JA1XYZ/1"},
        {"ａｚ！～＃＠　", "az!~#@ "},
        {"ガギグゲゴザジズゼゾダヂヅデドバビブベボ", "ｶﾞｷﾞｸﾞｹﾞｺﾞｻﾞｼﾞｽﾞｾﾞｿﾞﾀﾞﾁﾞﾂﾞﾃﾞﾄﾞﾊﾞﾋﾞﾌﾞﾍﾞﾎﾞ"},
        {"パピプペポヴ", "ﾊﾟﾋﾟﾌﾟﾍﾟﾎﾟｳﾞ"},
        {"ヲァィゥェォャュョッーン。「」、・゛゜", "ｦｧｨｩｪｫｬｭｮｯｰﾝ｡｢｣､･ﾞﾟ"},
        // No half-width form: hiragana, kanji, small wa and ka, the yen sign.
        {"がぱ局ヮヵヶ￥", "がぱ局ヮヵヶ￥"},
        {"JA1ｶﾀｶﾅ", "JA1ｶﾀｶﾅ"},
    };
    // Each case checks NarrowText directly and then the second header line of a fresh log.
    for (const Case& c : cases) {
        EXPECT_EQ(NarrowText(c.own), c.written) << c.own.toStdString();
        TempFolder folder;
        // {} gives no remarks source; the remarks test elsewhere shows this writes an empty
        // column.
        ElogWriter log(folder.path(), c.own, {});
        ASSERT_TRUE(log.ElogWriteRecord(recordOf({.callsign = "JA1ABC"})));
        log.ElogFinish();
        // Splitting on '\n' leaves the '\r' at the end of each line, hence the trailing "\r" in
        // the expected text.
        const QList<QByteArray> lines = folder.read(kLog).split('\n');
        ASSERT_GE(lines.size(), 2);
        EXPECT_EQ(iconvCp932ToUtf8(lines[1]), (QStringLiteral("\tｺｰﾙｻｲﾝ(Callsign)\t") + c.written + QStringLiteral("\t\t\t\t\r")).toStdString());
    }
}

// When several items are checked, the one later in the log's order wins. The last three cases show
// Qth after Qra, GL after Jcc and the contact number after Band.
TEST(ElogFile, RemarksColumnTakesTheLastCheckedItemInItsOrder)
{
    const WorkContact c{.callsign = "JA1ABC", .band = "7", .mode = "CW", .date = "20221211", .jcc = "100101",
                    .gridLocator = "PM95", .hisName = "Taro", .qth = "Tokyo", .remark1 = "R1",
                    .remark2 = "R2", .qsoNumber = "123"};
    struct Case {
        const char* name;
        ElogRemarks remarks;
        const char* column7;
    } cases[] = {
        {"none", {}, ""},
        {"Band", {.Band = true}, "7"},
        {"Mode", {.Mode = true}, "CW"},
        {"Qra", {.Qra = true}, "Taro"},
        {"Qth", {.Qth = true}, "Tokyo"},
        {"Rmk1", {.Rmk1 = true}, "R1"},
        {"Rmk2", {.Rmk2 = true}, "R2"},
        {"Jcc", {.Jcc = true}, "100101"},
        {"GL", {.GL = true}, "PM95"},
        {"kousinbangou", {.contactNumber = true}, "123"},
        // The printed sheet visits Qth before Qra and GL before Jcc; the log does not.
        {"Qra+Qth", {.Qra = true, .Qth = true}, "Tokyo"},
        {"Jcc+GL", {.Jcc = true, .GL = true}, "PM95"},
        {"Band+kousinbangou", {.Band = true, .contactNumber = true}, "123"},
    };
    for (const Case& k : cases) {
        TempFolder folder;
        ElogWriter log(folder.path(), QStringLiteral("JA1XYZ"), [&] { return k.remarks; });
        ASSERT_TRUE(log.ElogWriteRecord(recordOf(c)));
        log.ElogFinish();
        const QByteArray file = folder.read(kLog);
        // JA1ABC is padded to 8 characters, and the chosen item fills the seventh column.
        const QByteArray expectedLine = QByteArray("1\t100101\tJA1ABC  \t11 Dec.'22\t7\tCW\t") + k.column7 + "\r\n";
        EXPECT_TRUE(file.endsWith("Remarks\t\r\n" + expectedLine)) << k.name << "\n" << file.toStdString();
    }
}

TEST(ElogFile, RemarksAreReadAfreshForEveryRecord)
{
    TempFolder folder;
    ElogRemarks now;
    // The source is called once per record, so changing now between writes changes only the later
    // lines.
    ElogWriter log(folder.path(), QString(), [&] { return now; });
    const WorkContact c{.callsign = "JA1ABC", .jcc = "100101", .qth = "Tokyo"};
    log.ElogWriteRecord(recordOf(c));
    now.Qth = true;
    log.ElogWriteRecord(recordOf(c));
    now.Jcc = true;
    log.ElogWriteRecord(recordOf(c));
    log.ElogFinish();
    const QList<QByteArray> lines = folder.read(kLog).split('\n');
    // Three header lines, three records, and the empty piece after the last "\r\n".
    ASSERT_EQ(lines.size(), 7);
    EXPECT_TRUE(lines[3].endsWith("CW\t\r"));
    EXPECT_TRUE(lines[4].endsWith("CW\tTokyo\r"));
    // With Qth and Jcc both checked, Jcc wins, so Jcc comes after Qth in the order.
    EXPECT_TRUE(lines[5].endsWith("CW\t100101\r"));
}

TEST(ElogFile, ReplacesAnOlderLogAndStartsAgainAfterFinish)
{
    TempFolder folder;
    // The old log is longer than the new one, so any tail left unreplaced would break the exact
    // match with the fixture.
    folder.write(kLog, QByteArray(5000, 'x') + "\r\nold\r\n");
    ElogWriter log(folder.path(), QStringLiteral("JA1XYZ"), {});
    ASSERT_TRUE(writeAll(log, kThree));
    ASSERT_EQ(log.ElogFinish(), ElogWriter::Finish::Complete);
    EXPECT_EQ(folder.read(kLog), fixture("three_contacts.txt"));
    // After finishing, the writer holds no path, so the next record opens a new file.
    EXPECT_TRUE(log.elogPath().isEmpty());

    // The next run of records makes a new file, numbered from 1 again.
    ASSERT_TRUE(writeAll(log, kThree));
    ASSERT_EQ(log.ElogFinish(), ElogWriter::Finish::Complete);
    EXPECT_EQ(folder.read(kLog), fixture("three_contacts.txt"));
}

TEST(ElogFile, NoRecordTouchesNoFile)
{
    TempFolder folder;
    {
        ElogWriter log(folder.path(), QStringLiteral("JA1XYZ"), {});
        // With no record written, finishing reports NothingWritten and creates no Log folder.
        EXPECT_EQ(log.ElogFinish(), ElogWriter::Finish::NothingWritten);
    }
    EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("Log"))));

    folder.write(kLog, "old\r\n");
    ElogWriter log(folder.path(), QStringLiteral("JA1XYZ"), {});
    EXPECT_EQ(log.ElogFinish(), ElogWriter::Finish::NothingWritten);
    EXPECT_EQ(folder.read(kLog), "old\r\n");
}

// 40000 passes 32767, the largest 16-bit signed value, so the record numbers must keep counting
// past it without wrapping.
TEST(ElogFile, CountsOnPast32767Records)
{
    TempFolder folder;
    ElogWriter log(folder.path(), QStringLiteral("JA1XYZ"), {});
    const Record r = recordOf({.callsign = "JA1ABC", .jcc = "100101"});
    for (int i = 0; i < 40000; ++i)
        ASSERT_TRUE(log.ElogWriteRecord(r)) << i;
    EXPECT_EQ(log.elogLineCount(), 40000);
    ASSERT_EQ(log.ElogFinish(), ElogWriter::Finish::Complete);

    const QList<QByteArray> lines = folder.read(kLog).split('\n');
    // Three header lines, 40000 records and the empty piece after the final line break.
    ASSERT_EQ(lines.size(), 3 + 40000 + 1);
    EXPECT_TRUE(lines.last().isEmpty());
    // Record n sits at index 2 + n, because the header takes indices 0 to 2.
    for (int n : {1, 32767, 32768, 32769, 40000})
        EXPECT_TRUE(lines[2 + n].startsWith(QByteArray::number(n) + "\t100101\t")) << n;
}

// A tab becomes one space and CR LF becomes two spaces, so each record stays on one line with
// seven columns. For example, "JA1\tA" becomes "JA1 A" padded to "JA1 A   ".
TEST(ElogFile, FieldsCannotSplitALineOrShiftItsColumns)
{
    TempFolder folder;
    ElogWriter log(folder.path(), QStringLiteral("JA1\tXYZ"), [] { return ElogRemarks{.Rmk1 = true}; });
    ASSERT_TRUE(log.ElogWriteRecord(recordOf({.callsign = "JA1\tA", .remark1 = "two\r\nlines"})));
    log.ElogFinish();
    const QByteArray file = folder.read(kLog);
    EXPECT_TRUE(file.contains("\tJA1 XYZ\t\t\t\t\r\n"));
    EXPECT_TRUE(file.endsWith("1\t\tJA1 A   \t11 Dec.'22\t7\tCW\ttwo  lines\r\n")) << file.toStdString();
}

TEST(ElogFile, CharactersTheCodePageLacksBecomeQuestionMarksAndAreCounted)
{
    TempFolder folder;
    ElogWriter log(folder.path(), QStringLiteral("JA1XYZ"), [] { return ElogRemarks{.Qth = true}; });
    log.ElogWriteRecord(recordOf({.callsign = "JA1ABC"}));
    log.ElogWriteRecord(recordOf({.callsign = "JA1ABC", .qth = QStringLiteral("Seoul 서울")}));
    log.ElogWriteRecord(recordOf({.callsign = QStringLiteral("JA1\uFFFD")}));
    ASSERT_EQ(log.ElogFinish(), ElogWriter::Finish::Complete);
    EXPECT_EQ(log.unmappableLines(), 2);
    EXPECT_EQ(log.firstUnmappableLine(), 2);
    const QByteArray file = folder.read(kLog);
    EXPECT_TRUE(file.contains("\tSeoul ??\r\n"));
    EXPECT_TRUE(file.contains("\tJA1?    \t"));
    // Fails the test if any byte of the file is not valid code page 932.
    iconvCp932ToUtf8(file); // every byte valid code page 932
}

// Each case blocks the log in one way; nothing may be half done, and the
// module refuses further records instead of trying again.
TEST(ElogFile, BlockedFolderOrFileFailsWithAReason)
{
    // block prepares one obstacle in the folder and may return a path that must be made immutable.
    // message is the expected text, filled with empty arguments; only its first line is compared,
    // while the path is checked with contains.
    struct Case {
        const char* name;
        std::function<QString(TempFolder&)> block; // returns a path to make immutable, or ""
        QString message;
    } cases[] = {
        {"a file named Log",
         [](TempFolder& f) { f.write(QStringLiteral("Log"), "not a folder"); return QString(); },
         ElogTexts::LogFolderIsFile.arg(QString())},
        {"a folder named JARL.txt",
         [](TempFolder& f) { QDir(f.path()).mkpath(kLog); return QString(); },
         ElogTexts::LogNotCreated.arg(QString(), QString())},
        {"an old log that cannot be deleted",
         [](TempFolder& f) { f.write(kLog, "old\r\n"); return f.file(kLog); },
         ElogTexts::OldLogNotDeleted.arg(QString(), QString())},
        {"a program folder that takes no new folder",
         [](TempFolder& f) { return f.path(); },
         ElogTexts::LogFolderNotMade.arg(QString(), QString())},
    };
    QStringList notRun;
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const QString immutablePath = c.block(folder);
        // Declared after folder, so the flag is cleared at the end of each pass before the
        // temporary folder is deleted.
        std::optional<Immutable> guard;
        if (!immutablePath.isEmpty()) {
            guard.emplace(immutablePath);
            // A case whose flag cannot be set is recorded and skipped instead of failing.
            if (!guard->set) {
                notRun << QString::fromUtf8(c.name);
                continue;
            }
        }
        const QByteArray oldLog = logOf(folder);
        ElogWriter log(folder.path(), QStringLiteral("JA1XYZ"), {});
        EXPECT_FALSE(log.ElogWriteRecord(recordOf({.callsign = "JA1ABC"})));
        EXPECT_TRUE(log.failed());
        const QString firstLine = c.message.section(QLatin1Char('\n'), 0, 0);
        EXPECT_EQ(log.errorString().section(QLatin1Char('\n'), 0, 0), firstLine);
        EXPECT_TRUE(log.errorString().contains(QDir::toNativeSeparators(folder.path())));
        // A second write is refused as well, since the writer does not retry after a failure.
        EXPECT_FALSE(log.ElogWriteRecord(recordOf({.callsign = "JA1ABC"})));
        EXPECT_EQ(log.ElogFinish(), ElogWriter::Finish::Failed);
        // The old log, or its absence, must be exactly as before.
        EXPECT_EQ(logOf(folder), oldLog);
    }
    // Skipping after the loop keeps the results of the cases that did run.
    if (!notRun.isEmpty())
        GTEST_SKIP() << "files cannot be made immutable here (root on ext4 needed); not run: "
                     << notRun.join(QStringLiteral(", ")).toStdString();
}

// A full disk, made with the process's file-size limit: the write that
// crosses it is cut short, the next one fails.
TEST(ElogFile, FullDiskKeepsOnlyCompleteLinesAndSaysHowFarItGot)
{
#if defined(Q_OS_WIN)
    GTEST_SKIP() << "Linux only: the full disk is made with the process's file-size limit (setrlimit)";
#else
    TempFolder folder;
    const QByteArray whole = fixture("three_contacts.txt");
    // Offset where record 3 starts, that is, the size of the header plus records 1 and 2.
    const qsizetype twoRecords = whole.indexOf("3\t");
    ASSERT_GT(twoRecords, 0);

    ElogWriter log(folder.path(), QStringLiteral("JA1XYZ"), {});
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of killing the test
    // process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = old;
    // The limit lies 5 bytes past the second record, so the third record's write is cut short. The
    // file must still end exactly after record 2.
    limited.rlim_cur = rlim_t(twoRecords + 5);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    bool results[3];
    for (int i = 0; i < 3; ++i)
        results[i] = log.ElogWriteRecord(recordOf(kThree[i]));
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_TRUE(results[0]);
    EXPECT_TRUE(results[1]);
    EXPECT_FALSE(results[2]);
    EXPECT_EQ(folder.read(kLog), whole.left(twoRecords));
    // The first argument, "2", is the number of records that were completely written.
    EXPECT_EQ(log.errorString().section(QLatin1Char('\n'), 0, 0),
              ElogTexts::LogNotWritten.arg(QStringLiteral("2"), QString(), QString()).section(QLatin1Char('\n'), 0, 0));
    EXPECT_EQ(log.ElogFinish(), ElogWriter::Finish::Failed);
#endif
}

// The stop button ends the process at once, without destructors: what was
// written must already be whole lines in the file.
TEST(ElogFile, ProcessEndedInTheMiddleLeavesEveryLineWrittenComplete)
{
#if defined(Q_OS_WIN)
    GTEST_SKIP() << "Linux only: the process is ended in a fork()ed child";
#else
    TempFolder folder;
    // The child writes two records and leaves with _exit, which runs no destructors and no
    // ElogFinish. This is like the stop button.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ElogWriter log(folder.path(), QStringLiteral("JA1XYZ"), {});
        for (int i = 0; i < 2; ++i)
            log.ElogWriteRecord(recordOf(kThree[i]));
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    const QByteArray whole = fixture("three_contacts.txt");
    // The header and two complete records, with nothing after them.
    EXPECT_EQ(folder.read(kLog), whole.left(whole.indexOf("3\t")));
#endif
}
