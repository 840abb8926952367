// The model's award rules without a window: the date printed for each choice,
// the list's notes on the open log, the summary of the award, band and
// confirmation chosen, and another list of the League taking effect.

#include "model/AppModel.h"
#include "award/ReferenceList.h"
#include "logread/LogReader.h"
#include "records/ContactSource.h"
#include "support/TempFolder.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// The source-directory macros are joined to the paths by string literal concatenation, so the
// tests read a sample log and a fixture from the source tree.
const QString kSample = QStringLiteral(AWARD_SOURCE_DIR "/tools/demo/sample.adi");
const QString kMistyped = QStringLiteral(AWARD_FIXTURES "/award/mistyped.adi");

// A Japanese and a foreign station at 15:30 UTC: already the next day in Japan.
const QByteArray kLateContacts =
    "<EOH>\n"
    "<CALL:6>JA1ABC <QSO_DATE:8>20230415 <TIME_ON:4>1530 <BAND:3>40m <MODE:2>CW <DXCC:3>339 <CNTY:4>1002 <QSL_RCVD:1>Y <EOR>\n"
    "<CALL:4>W1AW <QSO_DATE:8>20230415 <TIME_ON:4>1530 <BAND:3>40m <MODE:2>CW <DXCC:3>291 <QSL_RCVD:1>Y <EOR>\n";

// Reads every record of the model's contact source, opened with an empty argument, into "callsign
// date" lines. If no source opens, the list is empty.
QStringList listedDates(const AppModel& model)
{
    QStringList dates;
    std::unique_ptr<ContactSource> source = model.openContacts(QString());
    Record r;
    while (source && source->next(r))
        dates << r[WorkField::Callsign] + QLatin1Char(' ') + r[WorkField::Date];
    return dates;
}

} // namespace

TEST(AppModelAward, TheDateChoiceSetsTheDatePrintedForEachStation)
{
    TempFolder dir;
    AppModel model(AppModel::Start::Standalone, dir.path(), {});
    LogReadResult read;
    // 15:30 UTC plus Japan's nine hours passes midnight, so the Japan date of both contacts is a
    // day after their UTC date.
    ASSERT_TRUE(model.openLog(dir.write(QStringLiteral("late.adi"), kLateContacts), read));
    // By default, Japanese stations take the Japan date and foreign ones the UTC date.
    EXPECT_EQ(model.dateChoice(), DateChoice::JapanForJapanese) << "the League's rule unless chosen";
    struct Case {
        DateChoice choice;
        QStringList dates;
    } cases[] = {
        {DateChoice::JapanForJapanese, {QStringLiteral("JA1ABC 20230416"), QStringLiteral("W1AW 20230415")}},
        {DateChoice::Utc, {QStringLiteral("JA1ABC 20230415"), QStringLiteral("W1AW 20230415")}},
        {DateChoice::Japan, {QStringLiteral("JA1ABC 20230416"), QStringLiteral("W1AW 20230416")}},
    };
    // Each date choice is checked under both the all-contacts list and the JCC list.
    for (Award award : {Award::All, Award::Jcc}) {
        model.chooseAward(award, false);
        // Under Award::Jcc only the Japanese contact is listed, so mid(0, 1) keeps its line alone.
        for (const Case& c : cases) {
            SCOPED_TRACE(DateChoiceName(c.choice).toStdString() + " " + AwardCaption(award).toStdString());
            model.chooseDates(c.choice);
            EXPECT_EQ(model.dateChoice(), c.choice);
            // JCC lists the Japanese station alone.
            EXPECT_EQ(listedDates(model), award == Award::All ? c.dates : c.dates.mid(0, 1));
        }
    }

    // The family's work file keeps its dates and has nothing to report on them.
    WorkContact w;
    w.callsign = QStringLiteral("JA1ABC");
    w.date = QStringLiteral("20230415");
    // A work file opened as a log keeps its dates as written, even under the Japan choice, and
    // gives no notes.
    ASSERT_TRUE(model.openLog(dir.writeLines(QStringLiteral("Work.Txt"), {workLine(w)}), read));
    model.chooseDates(DateChoice::Japan);
    EXPECT_EQ(listedDates(model), QStringList{QStringLiteral("JA1ABC 20230415")});
    EXPECT_TRUE(model.listNotes().isEmpty());
}

TEST(AppModelAward, TheListsNotesFollowTheLogAndTheAwardChosen)
{
    TempFolder dir;
    AppModel model(AppModel::Start::Standalone, dir.path(), {});
    EXPECT_TRUE(model.listNotes().isEmpty()) << "no log";
    LogReadResult read;
    // With every contact listed, no reference number is checked, so even the mistyped log gives no
    // notes.
    ASSERT_TRUE(model.openLog(kMistyped, read));
    EXPECT_TRUE(model.listNotes().isEmpty()) << "every contact, no number checked";

    // Under JCC each contact's number is checked against the list. A number not on the list is
    // noted, and so is one that has ceased; a correct contact is not.
    model.chooseAward(Award::Jcc, false);
    const QString notes = model.listNotes();
    EXPECT_TRUE(notes.contains(QStringLiteral("JA1BBB  2023-04-15  1992  連盟のリストにありません"))) << notes.toStdString();
    EXPECT_TRUE(notes.contains(QStringLiteral("JA7CCC  2010-01-01  0306  2006-02-19 に消滅"))) << notes.toStdString();
    EXPECT_FALSE(notes.contains(QStringLiteral("JA1AAA")));
    // Counting newlines pins the number of lines in the notes.
    EXPECT_EQ(notes.count(QLatin1Char('\n')), 2) << "a heading and a line a contact";
    // With a limit of 1, the notes show one contact and then a line counting the rest, which keeps
    // the same count of newlines.
    EXPECT_EQ(model.listNotes(1).count(QLatin1Char('\n')), 2) << "one contact, then the count of the rest";
}

TEST(AppModelAward, TheSummaryIsOfTheAwardBandAndConfirmationChosen)
{
    TempFolder dir;
    AppModel model(AppModel::Start::Standalone, dir.path(), {});
    // NoLog before any log is open, Ready once one is.
    EXPECT_EQ(model.summaryStatus(), AppModel::SummaryStatus::NoLog);
    LogReadResult read;
    ASSERT_TRUE(model.openLog(kSample, read));
    EXPECT_EQ(model.summaryStatus(), AppModel::SummaryStatus::Ready);

    // Every contact listed: the summary counts JCC.
    const ProgressSummary all = model.summary(QStringLiteral("ALL"));
    // With every contact listed, the summary is of JCC with no band.
    EXPECT_EQ(all.award, Award::Jcc);
    EXPECT_TRUE(all.band.isEmpty());
    EXPECT_GT(all.count(ReferenceState::Confirmed), 0);
    // With nothing applied for, the three states add up to the total.
    EXPECT_EQ(all.total(), all.count(ReferenceState::Confirmed) + all.count(ReferenceState::Worked)
                               + all.count(ReferenceState::NotWorked));
    // The summary names the reference list it was counted against.
    EXPECT_EQ(all.listDescription, model.references().description());

    model.chooseAward(Award::Jcc, false);
    const ProgressSummary jcc = model.summary(QString());
    // Choosing JCC explicitly gives the same confirmed count. That count equals the contacts the
    // JCC list prints for ALL, and the same holds for band 7 below.
    EXPECT_EQ(jcc.count(ReferenceState::Confirmed), all.count(ReferenceState::Confirmed));
    // Confirmed references are those the JCC list prints.
    EXPECT_EQ(jcc.count(ReferenceState::Confirmed), model.list().listedCount(QStringLiteral("ALL")));
    const ProgressSummary on7 = model.summary(QStringLiteral("7"));
    EXPECT_EQ(on7.band, QStringLiteral("7"));
    EXPECT_EQ(on7.count(ReferenceState::Confirmed), model.list().listedCount(QStringLiteral("7")));
    // In this sample, one band confirms fewer references than all bands together.
    EXPECT_LT(on7.count(ReferenceState::Confirmed), jcc.count(ReferenceState::Confirmed));

    // The second argument counts unconfirmed contacts too, which raises the confirmed count.
    model.chooseAward(Award::Jcc, true);
    const ProgressSummary unconfirmed = model.summary(QString());
    EXPECT_TRUE(unconfirmed.includeUnconfirmed);
    EXPECT_GT(unconfirmed.count(ReferenceState::Confirmed), jcc.count(ReferenceState::Confirmed));

    model.chooseAward(Award::Waja, false);
    const ProgressSummary waja = model.summary(QString());
    EXPECT_EQ(waja.award, Award::Waja);
    // WAJA is counted over 47 references.
    EXPECT_EQ(waja.total(), 47);

    // A work file opened on its own is no log to count.
    WorkContact w;
    w.callsign = QStringLiteral("JA1ABC");
    // A work file opened directly gives status WorkFile and nothing confirmed.
    ASSERT_TRUE(model.openLog(dir.writeLines(QStringLiteral("Work.Txt"), {workLine(w)}), read));
    EXPECT_EQ(model.summaryStatus(), AppModel::SummaryStatus::WorkFile);
    EXPECT_EQ(model.summary(QString()).count(ReferenceState::Confirmed), 0);
    // A Family start is summarised as a work file without any log being opened.
    AppModel family(AppModel::Start::Family, dir.path(), {QStringLiteral("@x")});
    EXPECT_EQ(family.summaryStatus(), AppModel::SummaryStatus::WorkFile);
}

TEST(AppModelAward, AnotherListOfTheLeagueCountsInTheNotesAndTheSummary)
{
    TempFolder dir;
    // The built-in list with 1992 added, as the League might publish it.
    QFile builtIn(QStringLiteral(AWARD_SOURCE_DIR "/data/jarl-refs/no_list.json"));
    ASSERT_TRUE(builtIn.open(QIODevice::ReadOnly));
    QJsonObject root = QJsonDocument::fromJson(builtIn.readAll()).object();
    // Entry 1992 is a copy of 1002 under a new name. The changed list therefore differs from the
    // built-in one only by that number and its _meta.
    QJsonObject entry = root.value(QStringLiteral("1002")).toObject();
    entry.insert(QStringLiteral("ja_name"), QStringLiteral("新市"));
    root.insert(QStringLiteral("1992"), entry);
    root.insert(QStringLiteral("_meta"), QJsonObject{{QStringLiteral("last_update"), QStringLiteral("2031-04-01")}});
    dir.write(QStringLiteral("newer/no_list.json"), QJsonDocument(root).toJson());
    const ReferenceList newer = ReferenceList::Load(dir.file(QStringLiteral("newer")));
    // An empty message means the file loaded without complaint.
    ASSERT_TRUE(newer.message().isEmpty()) << newer.message().toStdString();

    AppModel model(AppModel::Start::Standalone, dir.path(), {});
    LogReadResult read;
    ASSERT_TRUE(model.openLog(kMistyped, read));
    model.chooseAward(Award::Jcc, false);
    const int confirmed = model.summary(QString()).count(ReferenceState::Confirmed);
    // With the built-in list, 1992 is noted as not on the League's list.
    EXPECT_TRUE(model.listNotes().contains(QStringLiteral("1992")));

    // Once the newer list is set, 1992 is valid: no note appears and one more reference is
    // confirmed.
    model.setReferences(&newer);
    EXPECT_FALSE(model.listNotes().contains(QStringLiteral("1992")));
    EXPECT_TRUE(model.referencesMessage().isEmpty());
    const ProgressSummary s = model.summary(QString());
    EXPECT_EQ(s.count(ReferenceState::Confirmed), confirmed + 1);
    // The description carries the last_update value written into _meta.
    EXPECT_TRUE(s.listDescription.contains(QStringLiteral("2031-04-01"))) << s.listDescription.toStdString();

    // A damaged one: said, and the built-in list counts.
    dir.write(QStringLiteral("damaged/no_list.json"), "{\"_meta\": ");
    // The file ends in the middle of an object, so it cannot parse.
    const ReferenceList damaged = ReferenceList::Load(dir.file(QStringLiteral("damaged")));
    model.setReferences(&damaged);
    // The message names the file, and both notes and counts fall back to the built-in list.
    EXPECT_TRUE(model.referencesMessage().contains(QStringLiteral("no_list.json"))) << model.referencesMessage().toStdString();
    EXPECT_TRUE(model.listNotes().contains(QStringLiteral("1992")));
    EXPECT_EQ(model.summary(QString()).count(ReferenceState::Confirmed), confirmed);
}

TEST(AppModelAward, TheSummaryShowsWhatWasAppliedForWithItsDate)
{
    TempFolder dir;
    AppModel model(AppModel::Start::Standalone, dir.path(), {});
    // A standalone data folder, a settings path with no file behind it, and a callsign option, all
    // set before the log opens.
    model.setStandalone(dir.file(QStringLiteral("data")));
    model.setSettingsPath(dir.file(QStringLiteral("none.env")));
    model.setCallsignOption(QStringLiteral("JA1XYZ"));
    LogReadResult read;
    ASSERT_TRUE(model.openLog(kSample, read));
    model.chooseAward(Award::Jcc, false);
    const int listed = model.list().listedCount(QStringLiteral("ALL"));
    const ProgressSummary before = model.summary(QString());
    // Nothing has been applied for yet.
    EXPECT_EQ(before.count(ReferenceState::Applied), 0);

    const QDate day(2026, 12, 1);
    // historyError explains a failed markApplied.
    ASSERT_TRUE(model.markApplied(QStringLiteral("ALL"), day)) << model.historyError().toStdString();
    const ProgressSummary after = model.summary(QString());
    // Every reference the list printed for ALL is now Applied and none stays Confirmed.
    EXPECT_EQ(after.count(ReferenceState::Applied), listed);
    EXPECT_EQ(after.count(ReferenceState::Confirmed), 0) << "every confirmed one was applied for";
    // The total is unchanged: references move between states but none is added or dropped.
    EXPECT_EQ(after.total(), before.total());
    // Counts Applied rows that carry the given day, adding each comparison as 0 or 1.
    int dated = 0;
    for (const SummaryRow& r : after.rows)
        if (r.state == ReferenceState::Applied)
            dated += r.appliedDate == day;
    EXPECT_EQ(dated, listed);

    // Taking back the last application returns every reference from Applied.
    ASSERT_TRUE(model.takeBackLastApplication(nullptr));
    EXPECT_EQ(model.summary(QString()).count(ReferenceState::Applied), 0);
}
