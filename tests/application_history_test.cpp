// The application history and top-up lists: apply, work more, list only the
// new references, take the application back; and a history file that a crash
// or damage must never cost the user.

#include "award/ApplicationHistory.h"
#include "award/ReferenceList.h"
#include "award/AwardList.h"
#include "award/TopUp.h"
#include "logread/LogReader.h"
#include "support/QtGtest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

const QDate kFirst(2026, 1, 10);
const QDate kSecond(2026, 6, 20);

// One confirmed Japanese contact a line on 7 MHz (or the band given).
QByteArray csvLine(const char* call, const char* code, const char* freq = "7")
{
    return QByteArray(call) + ",24/01/05,12:00U,599,599," + freq + ",CW," + code + ",,J**,,,,,0\r\n";
}

ContactList contactsOf(const QByteArray& csv)
{
    LogReadResult r = ReadHamlogCsv(csv);
    EXPECT_TRUE(r.opened) << r.error.toStdString();
    return std::move(r.contacts);
}

QStringList referencesListed(const AwardList& list, const QString& band)
{
    std::unique_ptr<ContactSource> source = list.listed(band);
    QStringList refs;
    Record r;
    while (source->next(r))
        refs << r[WorkField::Jcc];
    return refs;
}

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// What a printed list records: the references listed, each with its contact.
Application applicationOf(const AwardList& list, const QString& band, const QDate& date)
{
    return MakeApplication(list.award(), band, date, list.contacts(), list.selection(band));
}

} // namespace

TEST(TopUp, WithoutAppliedKeepsOrderAndLeavesTheRest)
{
    Selection s;
    s.picks = {{3, QStringLiteral("0101")}, {1, QStringLiteral("1001")}, {0, QStringLiteral("100101")}, {2, QString()}};
    const Selection left = WithoutApplied(s, {QStringLiteral("1001"), QStringLiteral("9999")});
    ASSERT_EQ(left.picks.size(), 3u);
    EXPECT_EQ(left.picks[0].index, 3);
    EXPECT_EQ(left.picks[1].index, 0);
    EXPECT_EQ(left.picks[2].index, 2) << "a pick without a reference is never taken for an applied one";
    EXPECT_EQ(WithoutApplied(s, {}).picks.size(), 4u);
}

TEST(ApplicationHistory, TopUpCycle)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("data")); // made on the first record
    ContactList contacts = contactsOf(csvLine("JA1AAA", "0902") + csvLine("JA1BBB", "1002")
                                      + csvLine("JA2CCC", "2001", "14") + csvLine("JA1DDD", "0902"));
    AwardList list;
    list.setLog(contacts, false);
    list.choose(Award::Jcc, false);
    EXPECT_EQ(referencesListed(list, QStringLiteral("ALL")), QStringList({"0902", "1002", "2001"}));

    ApplicationHistory history(folder, QStringLiteral("ja1xyz"));
    ASSERT_TRUE(history.load()) << history.error().toStdString();
    EXPECT_TRUE(history.applications().empty());
    const Application first = applicationOf(list, QStringLiteral("ALL"), kFirst);
    ASSERT_EQ(first.references.size(), 3u);
    EXPECT_EQ(first.band, QString());
    EXPECT_EQ(first.references[0].callsign, QStringLiteral("JA1AAA"));
    EXPECT_EQ(first.references[0].date, QStringLiteral("20240105"));
    EXPECT_EQ(first.references[0].time, QStringLiteral("1200"));
    EXPECT_EQ(first.references[2].band, QStringLiteral("14"));
    EXPECT_EQ(first.references[2].mode, QStringLiteral("CW"));
    ASSERT_TRUE(history.record(first)) << history.error().toStdString();
    EXPECT_TRUE(QFile::exists(QDir(folder).filePath(QStringLiteral("applications-JA1XYZ.json"))));

    // Read back by another instance: the same applications.
    ApplicationHistory again(folder, QStringLiteral("JA1XYZ"));
    ASSERT_TRUE(again.load()) << again.error().toStdString();
    ASSERT_EQ(again.applications().size(), 1u);
    EXPECT_EQ(again.applications()[0], first);
    EXPECT_EQ(again.appliedDates(Award::Jcc, QStringLiteral("ALL")).value(QStringLiteral("1002")), kFirst);
    EXPECT_TRUE(again.appliedReferences(Award::Jcg, QString()).isEmpty()) << "another award";
    EXPECT_TRUE(again.appliedReferences(Award::Jcc, QStringLiteral("7")).isEmpty()) << "another band choice";

    // More contacts: new-only lists only what is new, numbered from the top.
    contacts = contactsOf(csvLine("JA1AAA", "0902") + csvLine("JA1BBB", "1002") + csvLine("JA2CCC", "2001", "14")
                          + csvLine("JA1DDD", "0902") + csvLine("JA1EEE", "1003") + csvLine("JA3FFF", "2501", "14")
                          + csvLine("JA1GGG", "1002", "14"));
    list.setLog(contacts, false);
    list.setExcludedReferences(history.appliedLookup());
    EXPECT_EQ(referencesListed(list, QStringLiteral("ALL")), QStringList({"1003", "2501"}));
    EXPECT_EQ(list.listedCount(QStringLiteral("ALL")), 2);
    EXPECT_EQ(list.scan().bandCounts[0], 2);
    EXPECT_EQ(list.scan().commonBand, QString()) << "7 and 14 among the new ones";
    // The band box: an application for every band leaves band 7 whole.
    EXPECT_EQ(list.scan().bandNames[1], QStringLiteral("7"));
    EXPECT_EQ(list.scan().bandCounts[1], 3);
    EXPECT_EQ(list.listedCount(QStringLiteral("7")), 3);

    // The second application records only the new ones.
    const Application second = applicationOf(list, QStringLiteral("ALL"), kSecond);
    ASSERT_EQ(second.references.size(), 2u);
    ASSERT_TRUE(history.record(second)) << history.error().toStdString();
    list.setExcludedReferences(history.appliedLookup());
    EXPECT_EQ(list.scan().bandCounts[0], 0);
    EXPECT_TRUE(referencesListed(list, QStringLiteral("ALL")).isEmpty());
    EXPECT_EQ(history.appliedDates(Award::Jcc, QString()).value(QStringLiteral("2501")), kSecond);
    EXPECT_EQ(history.appliedDates(Award::Jcc, QString()).value(QStringLiteral("0902")), kFirst);

    // Taken back: the new ones list again; once more, and the full list returns.
    ASSERT_TRUE(history.takeBackLast()) << history.error().toStdString();
    list.setExcludedReferences(history.appliedLookup());
    EXPECT_EQ(referencesListed(list, QStringLiteral("ALL")), QStringList({"1003", "2501"}));
    ASSERT_TRUE(history.takeBackLast()) << history.error().toStdString();
    list.setExcludedReferences(history.appliedLookup());
    EXPECT_EQ(referencesListed(list, QStringLiteral("ALL")), QStringList({"0902", "1002", "1003", "2001", "2501"}));
    EXPECT_FALSE(history.takeBackLast());
    EXPECT_FALSE(history.error().isEmpty());

    // Off: everything, whatever was applied.
    ASSERT_TRUE(history.record(first));
    list.setExcludedReferences({});
    EXPECT_EQ(list.scan().bandCounts[0], 5);
}

TEST(ApplicationHistory, ABandChoiceLeavesOutOnlyWhatThatBandApplied)
{
    QTemporaryDir dir;
    const ContactList contacts =
        contactsOf(csvLine("JA1AAA", "0902") + csvLine("JA1BBB", "1002") + csvLine("JA1CCC", "0902", "14"));
    AwardList list;
    list.setLog(contacts, false);
    list.choose(Award::Jcc, false);
    ApplicationHistory history(dir.path(), QStringLiteral("JA1XYZ"));
    ASSERT_TRUE(history.record(applicationOf(list, QStringLiteral("7"), kFirst)));
    list.setExcludedReferences(history.appliedLookup());
    EXPECT_TRUE(referencesListed(list, QStringLiteral("7")).isEmpty());
    EXPECT_EQ(referencesListed(list, QStringLiteral("14")), QStringList({"0902"}));
    EXPECT_EQ(referencesListed(list, QStringLiteral("ALL")), QStringList({"0902", "1002"}));
    EXPECT_EQ(list.scan().bandCounts[1], 0);
    EXPECT_EQ(list.scan().bandCounts[2], 1);
    EXPECT_EQ(list.scan().bandCounts[0], 2);
    // The whole log and 全交信 list everything.
    list.choose(Award::All, false);
    EXPECT_EQ(list.scan().bandCounts[0], 3);
}

TEST(ApplicationHistory, DamagedFileIsRefusedAndLeftAlone)
{
    QTemporaryDir dir;
    const ContactList contacts = contactsOf(csvLine("JA1AAA", "0902"));
    AwardList list;
    list.setLog(contacts, false);
    list.choose(Award::Jcc, false);
    const Application app = applicationOf(list, QStringLiteral("ALL"), kFirst);

    const QByteArray damaged[] = {
        QByteArray("{\"applications\": [ {\"award\": \"jcc\", \"band\": \"\", \"da"), // cut off
        QByteArray("[1, 2, 3]"),
        QByteArray("{\"format\": 1}"),
        QByteArray("{\"applications\": [{\"award\": \"dxcc\", \"date\": \"2026-01-01\", \"references\": []}]}"),
        QByteArray("{\"applications\": [{\"award\": \"jcc\", \"date\": \"yesterday\", \"references\": []}]}"),
        QByteArray("{\"applications\": [{\"award\": \"jcc\", \"date\": \"2026-01-01\", \"references\": [{}]}]}"),
        QByteArray(),
        QByteArray("\xff\xfe garbage"),
    };
    for (const QByteArray& bytes : damaged) {
        ApplicationHistory history(dir.path(), QStringLiteral("JA1XYZ"));
        writeBytes(history.path(), bytes);
        EXPECT_FALSE(history.load()) << bytes.toStdString();
        EXPECT_TRUE(history.damaged());
        EXPECT_TRUE(history.error().contains(QDir::toNativeSeparators(history.path()))) << history.error().toStdString();
        EXPECT_TRUE(history.error().contains(QStringLiteral("壊れています"))) << history.error().toStdString();
        EXPECT_FALSE(history.record(app));
        EXPECT_FALSE(history.takeBackLast());
        EXPECT_EQ(bytesOf(history.path()), bytes) << "left byte for byte as it was";
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({history.FileName("JA1XYZ")}));
    }
    // Moved away: recording works again, in the same instance.
    ApplicationHistory history(dir.path(), QStringLiteral("JA1XYZ"));
    writeBytes(history.path(), damaged[0]);
    EXPECT_FALSE(history.record(app));
    ASSERT_TRUE(QFile::rename(history.path(), history.path() + QStringLiteral(".broken")));
    EXPECT_TRUE(history.record(app)) << history.error().toStdString();
    EXPECT_FALSE(history.damaged());
    EXPECT_EQ(bytesOf(history.path() + QStringLiteral(".broken")), damaged[0]);
}

TEST(ApplicationHistory, AFailedWriteLeavesThePreviousFile)
{
    QTemporaryDir dir;
    // 300 current cities of the League's list.
    QByteArray many;
    int i = 0;
    for (const ReferenceList::Entry& e : ReferenceList::BuiltIn().entries()) {
        if (e.kind != ReferenceKind::City || e.deleted())
            continue;
        if (++i > 300)
            break;
        many += csvLine(qPrintable(QStringLiteral("JA1A%1").arg(i)), qPrintable(ReferenceList::BuiltIn().number(e)));
    }
    const ContactList contacts = contactsOf(many);
    AwardList list;
    list.setLog(contacts, false);
    list.choose(Award::Jcc, false);
    const Application big = applicationOf(list, QStringLiteral("ALL"), kSecond);
    ASSERT_EQ(big.references.size(), 300u);
    Application small = big;
    small.references.resize(1);
    small.date = kFirst;

    ApplicationHistory history(dir.path(), QStringLiteral("JA1XYZ"));
    ASSERT_TRUE(history.record(small)) << history.error().toStdString();
    const QByteArray before = bytesOf(history.path());

    // A crash that left the temporary file of an earlier write behind: the
    // history reads as it was, and the next write goes through.
    writeBytes(history.path() + QStringLiteral(".Xq3Zab"), before.left(before.size() / 2));
    ApplicationHistory afterCrash(dir.path(), QStringLiteral("JA1XYZ"));
    ASSERT_TRUE(afterCrash.load()) << afterCrash.error().toStdString();
    ASSERT_EQ(afterCrash.applications().size(), 1u);
    EXPECT_EQ(afterCrash.applications()[0], small);

#ifdef Q_OS_UNIX
    // The disk runs full half-way through the new file (the process may
    // write no file past a few kB): the write fails and the old file stays.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit limit = old;
    limit.rlim_cur = rlim_t(before.size() + 1024);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    const bool recorded = history.record(big);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, SIG_DFL);
    EXPECT_FALSE(recorded);
    EXPECT_TRUE(history.error().contains(QDir::toNativeSeparators(history.path()))) << history.error().toStdString();
    EXPECT_EQ(bytesOf(history.path()), before);
    ASSERT_EQ(history.applications().size(), 1u) << "what is held is what the file holds";
    ASSERT_TRUE(afterCrash.load());
    EXPECT_EQ(afterCrash.applications().size(), 1u);
#endif

    // With room again the same application is recorded whole.
    ASSERT_TRUE(history.record(big)) << history.error().toStdString();
    ApplicationHistory readBack(dir.path(), QStringLiteral("JA1XYZ"));
    ASSERT_TRUE(readBack.load());
    ASSERT_EQ(readBack.applications().size(), 2u);
    EXPECT_EQ(readBack.applications()[1], big);
}

TEST(ApplicationHistory, FileNamesAndWhatIsNotRecorded)
{
    EXPECT_EQ(ApplicationHistory::FileName(QStringLiteral("ja1xyz/1")), QStringLiteral("applications-JA1XYZ_1.json"));
    EXPECT_EQ(ApplicationHistory::FileName(QStringLiteral(" JA1XYZ ")), QStringLiteral("applications-JA1XYZ.json"));
    QTemporaryDir dir;
    Application empty;
    ApplicationHistory history(dir.path(), QStringLiteral("JA1XYZ"));
    EXPECT_FALSE(history.record(empty));
    EXPECT_FALSE(history.error().isEmpty());
    ApplicationHistory noCall(dir.path(), QString());
    Application one;
    one.references.push_back({QStringLiteral("0902")});
    EXPECT_FALSE(noCall.record(one));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}
