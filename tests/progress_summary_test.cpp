/*
 * Checks the award progress summary that SummarizeProgress builds from a log and a reference list,
 * and every form it is shown in: state counts and one row per reference, notes for contacts that
 * cannot count, the class reached and the next one, the plain-text report, the CSV file and the
 * SummaryWindow table. Each test builds a fresh ProgressSummary from smallLog or logWith against
 * the built-in list, so no summary is shared between tests. The window tests create a FakePlatform
 * before the window. The export test queues file-dialog answers in it and afterwards reads back
 * the questions, suggested names and messages it recorded.
 */
#include "award/ProgressSummary.h"
#include "support/FakePlatform.h"
#include "support/QtGtest.h"
#include "support/TempFolder.h"
#include "ui/SummaryWindow.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

// Every contact is on band 7 at 12:00 with the county in both the county field and the JCC record
// field, so either place the summary reads agrees. The state stays empty unless given, which makes
// WAJA fall back to the county's prefecture.
Contact qso(const char* call, const char16_t* county, const char* date, bool confirmed, const char16_t* state = u"")
{
    Contact c;
    c.county = QString::fromUtf16(county);
    c.state = QString::fromUtf16(state);
    c.record[WorkField::Jcc] = c.county;
    c.record[WorkField::Band] = QStringLiteral("7");
    c.record[WorkField::Date] = QString::fromLatin1(date);
    c.record[WorkField::Callsign] = QString::fromLatin1(call);
    c.setTimeOn(QStringLiteral("1200"));
    c.dxcc = 339;
    c.confirmed = confirmed;
    return c;
}

// 1002 confirmed, 1003 worked, 1301 confirmed before it merged away, 1017
// after it did (no row), 4799 on no list.
ContactList smallLog()
{
    return {
        qso("JA1AAA", u"1002", "20230101", true),
        qso("JA1BBB", u"1003", "20230102", false),
        qso("JA1CCC", u"1301", "20000101", true),
        qso("JA1DDD", u"1017", "20230103", true),
        qso("JA1EEE", u"4799", "20230104", true),
        qso("JA1FFF", u"1002", "20220101", false), // earlier, but not confirmed
    };
}

// Linear scan that returns the first row with that number, or nullptr; the pointer is only valid
// while the summary it points into lives.
const SummaryRow* rowOf(const ProgressSummary& s, const char* number)
{
    for (const SummaryRow& r : s.rows)
        if (r.number == QLatin1String(number))
            return &r;
    return nullptr;
}

} // namespace

TEST(ProgressSummary, StatesTotalsAndDeletedReferences)
{
    // An empty band means every band and false counts only confirmed contacts. The total is 816
    // because 1301 keeps a row for its confirmed contact made before it merged away.
    const ProgressSummary s = SummarizeProgress(smallLog(), Award::Jcc, QString(), false, ReferenceList::BuiltIn());
    EXPECT_EQ(s.total(), 815 + 1); // the current cities and 1301, counted before it merged away
    // 1002 and 1301 are confirmed, 1003 is only worked, and the remaining 816 - 3 = 813 are not
    // worked.
    EXPECT_EQ(s.count(ReferenceState::Confirmed), 2);
    EXPECT_EQ(s.count(ReferenceState::Worked), 1);
    EXPECT_EQ(s.count(ReferenceState::NotWorked), 813);
    // Two confirmed references are below the first JCC class, so nothing is reached yet and 100 is
    // next.
    EXPECT_EQ(s.classReached, 0);
    EXPECT_EQ(s.nextClass, 100);
    EXPECT_EQ(s.listDate, QStringLiteral("2024-01-01"));

    // 1002 has two contacts: the confirmed JA1AAA wins over the earlier but unconfirmed JA1FFF,
    // and its date is shown in ISO form.
    const SummaryRow* hachioji = rowOf(s, "1002");
    ASSERT_NE(hachioji, nullptr);
    EXPECT_EQ(hachioji->state, ReferenceState::Confirmed);
    EXPECT_EQ(hachioji->name, QStringLiteral("八王子"));
    EXPECT_EQ(hachioji->prefecture, QStringLiteral("東京都"));
    EXPECT_EQ(hachioji->callsign, QStringLiteral("JA1AAA"));
    EXPECT_EQ(hachioji->date, QStringLiteral("2023-01-01"));
    EXPECT_EQ(rowOf(s, "1003")->state, ReferenceState::Worked);
    EXPECT_EQ(rowOf(s, "1003")->callsign, QStringLiteral("JA1BBB"));
    // Deletion dates are kept as yyyymmdd integers.
    EXPECT_EQ(rowOf(s, "1301")->deletedDate, 20010430);
    // Neither 1017, whose only contact came after it merged away, nor 1001, which has no contact,
    // gets a row. The Tokyo ward city 100105 still gets one as a current reference.
    EXPECT_EQ(rowOf(s, "1017"), nullptr);
    EXPECT_EQ(rowOf(s, "1001"), nullptr);
    EXPECT_EQ(rowOf(s, "100105")->state, ReferenceState::NotWorked);
    // The notes follow log order: JA1DDD for 1017 after its merge, then JA1EEE for 4799, which is
    // on no list.
    ASSERT_EQ(s.notes.size(), 2u);
    EXPECT_EQ(s.notes[0].callsign, QStringLiteral("JA1DDD"));
    EXPECT_EQ(s.notes[1].callsign, QStringLiteral("JA1EEE"));

    // Counting the unconfirmed: the earliest contact counts, nothing is only worked.
    const ProgressSummary any = SummarizeProgress(smallLog(), Award::Jcc, QString(), true, ReferenceList::BuiltIn());
    // With unconfirmed contacts counted, 1003 joins 1002 and 1301, so the worked-only state stays
    // empty.
    EXPECT_EQ(any.count(ReferenceState::Confirmed), 3);
    EXPECT_EQ(any.count(ReferenceState::Worked), 0);
    EXPECT_EQ(rowOf(any, "1002")->callsign, QStringLiteral("JA1FFF"));

    // Another band: nothing worked there.
    const ProgressSummary band = SummarizeProgress(smallLog(), Award::Jcc, QStringLiteral("14"), false, ReferenceList::BuiltIn());
    // The log has nothing on band 14, so even 1301 drops out, leaving exactly the 815 current
    // references, none of them worked.
    EXPECT_EQ(band.count(ReferenceState::NotWorked), 815);
}

TEST(ProgressSummary, WajaAndJcg)
{
    ContactList log = smallLog();
    // The town-coded gun 01001A gives WAJA prefecture 01 and JCG gun 01001.
    log.push_back(qso("JA8AAA", u"01001A", "20230101", true));
    const ProgressSummary waja = SummarizeProgress(log, Award::Waja, QString(), false, ReferenceList::BuiltIn());
    EXPECT_EQ(waja.total(), 47);
    EXPECT_EQ(waja.rows.front().name, QStringLiteral("北海道"));
    // 1002 and 1017 both give 10, 1301 gives 13 even though it is deleted, and 4799 gives nothing,
    // so 3 confirmed and 47 - 3 = 44 left.
    EXPECT_EQ(waja.count(ReferenceState::Confirmed), 3); // 01, 10 and 13 from CNTY
    EXPECT_EQ(rowOf(waja, "10")->state, ReferenceState::Confirmed);
    EXPECT_EQ(SummaryClassLine(waja), QStringLiteral("47 都道府県中 3、あと 44"));

    // Only the added 01001 is a gun, so one of the 379 current guns is confirmed and 99 remain to
    // 100.
    const ProgressSummary jcg = SummarizeProgress(log, Award::Jcg, QString(), false, ReferenceList::BuiltIn());
    EXPECT_EQ(jcg.total(), 379);
    EXPECT_EQ(rowOf(jcg, "01001")->state, ReferenceState::Confirmed);
    EXPECT_EQ(SummaryClassLine(jcg), QStringLiteral("JCG 1、次の 100 まであと 99"));
}

// A log with `confirmed` different current references of the award, each confirmed.
ContactList logWith(Award award, int confirmed)
{
    // For WAJA it pushes one contact per prefecture number, 1 to `confirmed`, in the STATE field
    // with an empty county. Otherwise it walks the list in order, skipping deleted entries, wards,
    // and kinds of the wrong award (guns only for JCG, non-guns only for JCC). The size check
    // comes before each entry, so zero gives an empty log.
    ContactList log;
    const ReferenceList& list = ReferenceList::BuiltIn();
    if (award == Award::Waja) {
        for (int p = 1; p <= confirmed; ++p) {
            log.push_back(qso("JA1AAA", u"", "20230101", true));
            log.back().state = QString::number(p);
        }
        return log;
    }
    for (const ReferenceList::Entry& e : list.entries()) {
        if (int(log.size()) == confirmed)
            break;
        const bool gun = e.kind == ReferenceKind::Gun;
        if (e.deleted() || e.kind == ReferenceKind::Ku || gun != (award == Award::Jcg))
            continue;
        Contact c = qso("JA1AAA", u"", "20230101", true);
        c.county = list.number(e);
        log.push_back(c);
    }
    return log;
}

TEST(ProgressSummary, ClassReachedAndNext)
{
    // The cases cover the edges of each class step. For example, 149 confirmed reaches 100 with
    // 150 next, 1 away, and 815 stays at 800 with next 0 because there is no higher class. JCG
    // shows the count and the next hundred, while WAJA's only class is all 47.
    const struct {
        Award award;
        int confirmed;
        int reached;
        int next;
        const char16_t* line;
    } cases[] = {
        {Award::Jcc, 99, 0, 100, u"JCC-100 まであと 1"},
        {Award::Jcc, 100, 100, 150, u"JCC-100 達成、次の JCC-150 まであと 50"},
        {Award::Jcc, 149, 100, 150, u"JCC-100 達成、次の JCC-150 まであと 1"},
        {Award::Jcc, 150, 150, 200, u"JCC-150 達成、次の JCC-200 まであと 50"},
        {Award::Jcc, 799, 750, 800, u"JCC-750 達成、次の JCC-800 まであと 1"},
        {Award::Jcc, 800, 800, 0, u"JCC-800 達成 (最上位のクラス)"},
        {Award::Jcc, 815, 800, 0, u"JCC-800 達成 (最上位のクラス)"},
        {Award::Jcg, 0, 0, 100, u"JCG 0、次の 100 まであと 100"},
        {Award::Jcg, 100, 100, 200, u"JCG 100、次の 200 まであと 100"},
        {Award::Jcg, 250, 200, 300, u"JCG 250、次の 300 まであと 50"},
        {Award::Waja, 46, 0, 47, u"47 都道府県中 46、あと 1"},
        {Award::Waja, 47, 47, 0, u"WAJA 達成 (47 都道府県)"},
    };
    for (const auto& c : cases) {
        const ProgressSummary s = SummarizeProgress(logWith(c.award, c.confirmed), c.award, QString(), false,
                                                    ReferenceList::BuiltIn());
        // This is an ASSERT so that a log shorter than asked for stops before the class checks,
        // which would otherwise fail for the wrong reason.
        ASSERT_EQ(s.count(ReferenceState::Confirmed), c.confirmed) << AwardName(c.award).toStdString();
        EXPECT_EQ(s.classReached, c.reached) << AwardName(c.award).toStdString() << " " << c.confirmed;
        EXPECT_EQ(s.nextClass, c.next) << AwardName(c.award).toStdString() << " " << c.confirmed;
        EXPECT_EQ(SummaryClassLine(s), QString::fromUtf16(c.line));
    }
}

TEST(ProgressSummary, TextListsTotalsAndWhatIsMissing)
{
    const ProgressSummary s = SummarizeProgress(smallLog(), Award::Jcc, QString(), false, ReferenceList::BuiltIn());
    // Empty lines are dropped, so the indices count only text lines.
    const QStringList lines = SummaryText(s).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(lines[0], QStringLiteral("JCC 集計 (バンド: すべて、QSL の届いた交信だけ数える)"));
    EXPECT_EQ(lines[1], QStringLiteral("リスト: 内蔵の連盟リスト、2024-01-01 現在"));
    EXPECT_EQ(lines[2], QStringLiteral("確認済 2 / 交信済 1 / 未交信 813 (全 816)"));
    // With 2 confirmed against the first class, 100 - 2 = 98 are still needed.
    EXPECT_EQ(lines[3], QStringLiteral("JCC-100 まであと 98"));
    // The heading counts every reference not confirmed, 816 - 2 = 814, and one line per reference
    // follows it, worked ones included.
    EXPECT_EQ(lines[4], QStringLiteral("未確認の番号 (814):"));
    EXPECT_EQ(lines.size(), 5 + 814);
    EXPECT_TRUE(lines.contains(QStringLiteral("  1003  立川  東京都  交信済  JA1BBB 2023-01-02")));
    EXPECT_TRUE(lines.contains(QStringLiteral("  0101  札幌  北海道  未交信")));
    // A confirmed reference such as 1002 never appears among the missing.
    for (const QString& l : lines)
        EXPECT_FALSE(l.startsWith(QStringLiteral("  1002 ")));
}

TEST(ProgressSummary, CsvReadsBack)
{
    // The CSV is UTF-8 with a leading byte order mark and CRLF line ends, and it has a header plus
    // one line per row.
    const ProgressSummary s = SummarizeProgress(smallLog(), Award::Jcc, QString(), false, ReferenceList::BuiltIn());
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("jcc.csv"));
    QString error;
    ASSERT_TRUE(WriteSummaryCsv(s, path, &error)) << error.toStdString();

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), s.total() + 1);
    // There are eight columns, so every line has seven commas even when the trailing fields are
    // empty. The deletion date is written in ISO form.
    EXPECT_EQ(lines[0], QStringLiteral("番号,名称,都道府県,状態,コールサイン,日付,消滅日,申請日"));
    EXPECT_TRUE(lines.contains(QStringLiteral("1002,八王子,東京都,確認済,JA1AAA,2023-01-01,,")));
    EXPECT_TRUE(lines.contains(QStringLiteral("1301,浦和,埼玉県,確認済,JA1CCC,2000-01-01,2001-04-30,")));
    EXPECT_TRUE(lines.contains(QStringLiteral("0101,札幌,北海道,未交信,,,,")));
    for (qsizetype i = 1; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].count(QLatin1Char(',')), 7) << lines[i].toStdString();

    // Writing into a folder that does not exist fails and returns an error naming the path.
    const QString nowhere = folder.file(QStringLiteral("no-such-folder/jcc.csv"));
    EXPECT_FALSE(WriteSummaryCsv(s, nowhere, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("no-such-folder"))) << error.toStdString();
}

// ---- the window -------------------------------------------------------------

TEST(SummaryWindow, FiltersSortsAndShowsTotals)
{
    // The fake platform must exist before the window is built.
    FakePlatform fake;
    SummaryWindow w;
    w.setSummary(SummarizeProgress(smallLog(), Award::Jcc, QString(), false, ReferenceList::BuiltIn()));
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("集計 - JCC"));
    EXPECT_EQ(w.totalsLabel->text(), QStringLiteral("確認済 2 / 交信済 1 / 未交信 813 (全 816)"));
    EXPECT_EQ(w.classLabel->text(), QStringLiteral("JCC-100 まであと 98"));
    EXPECT_TRUE(w.listLabel->text().contains(QStringLiteral("2024-01-01")));

    QAbstractItemModel* shown = w.table->model();
    EXPECT_EQ(shown->rowCount(), 816);
    const auto cell = [&](int row, int column) { return shown->index(row, column).data().toString(); };
    EXPECT_EQ(cell(0, SummaryTableModel::Number), QStringLiteral("0101"));

    // Unchecking a state box filters the table at once. Without not-worked rows only 1002, 1003
    // and 1301 remain, and the label counts them against all 816.
    w.stateBoxes[size_t(ReferenceState::NotWorked)]->setChecked(false);
    EXPECT_EQ(shown->rowCount(), 3);
    EXPECT_EQ(w.shownLabel->text(), QStringLiteral("3 / 816 件を表示"));
    w.stateBoxes[size_t(ReferenceState::Confirmed)]->setChecked(false);
    ASSERT_EQ(shown->rowCount(), 1);
    EXPECT_EQ(cell(0, SummaryTableModel::Number), QStringLiteral("1003"));
    EXPECT_EQ(cell(0, SummaryTableModel::State), QStringLiteral("交信済"));
    w.stateBoxes[size_t(ReferenceState::Confirmed)]->setChecked(true);

    // Sorting by a column, both ways.
    w.table->sortByColumn(SummaryTableModel::Number, Qt::DescendingOrder);
    // Among the three shown rows, 1301 is the highest number.
    EXPECT_EQ(cell(0, SummaryTableModel::Number), QStringLiteral("1301"));
    w.table->sortByColumn(SummaryTableModel::Callsign, Qt::AscendingOrder);
    EXPECT_EQ(cell(0, SummaryTableModel::Callsign), QStringLiteral("JA1AAA"));
    EXPECT_EQ(cell(2, SummaryTableModel::Callsign), QStringLiteral("JA1CCC"));
    w.table->sortByColumn(SummaryTableModel::State, Qt::DescendingOrder);
    EXPECT_EQ(cell(0, SummaryTableModel::State), QStringLiteral("交信済"));
    // After the not-worked rows are shown again they lead the list, so the sort set before still
    // applies once the filter changes.
    w.stateBoxes[size_t(ReferenceState::NotWorked)]->setChecked(true);
    EXPECT_EQ(cell(0, SummaryTableModel::State), QStringLiteral("未交信"));
    EXPECT_EQ(shown->rowCount(), 816);
}

TEST(SummaryWindow, ExportsTheWholeTable)
{
    FakePlatform fake;
    TempFolder folder;
    SummaryWindow w;
    // The export writes from the summary itself, so the state filter set below has no effect on
    // the file.
    w.setSummary(SummarizeProgress(smallLog(), Award::Waja, QString(), false, ReferenceList::BuiltIn()));
    w.stateBoxes[size_t(ReferenceState::NotWorked)]->setChecked(false);

    const QString path = folder.file(QStringLiteral("waja.csv"));
    // The fake answers the save dialog with this path. It also records the dialog's title and the
    // suggested name, which is built from the award name.
    fake.answers << path;
    w.csvButton->click();
    EXPECT_EQ(fake.questions, QStringList{QStringLiteral("CSV に書き出す")});
    EXPECT_EQ(fake.suggestions, QStringList{QStringLiteral("WAJA集計.csv")});
    EXPECT_TRUE(fake.messages.empty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().count("\r\n"), 48); // header and every prefecture, not only the rows shown

    // An empty answer queue acts as a cancel, which returns false and shows no message.
    EXPECT_FALSE(w.exportCsv()); // cancelled: no answer left
    fake.answers << folder.file(QStringLiteral("missing/waja.csv"));
    // An unwritable path returns false and shows exactly one message naming the folder.
    EXPECT_FALSE(w.exportCsv());
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_TRUE(fake.messages[0].text.contains(QStringLiteral("missing")));
}
