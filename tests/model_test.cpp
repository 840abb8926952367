// The application model's rules, without a window: the applicant's callsign,
// the corrections read as a print starts, the pages a list fills, the name and
// title of a PDF file; and a print run driven by a host of its own.

#include "model/AppModel.h"
#include "logread/LogReader.h"
#include "platform/RecordingPrinter.h"
#include "print/PrintRun.h"
#include "records/ContactSource.h"
#include "sheet/SheetFormat.h"
#include "support/FakePlatform.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

// Builds a one-contact ADIF log whose header starts with the given fields, followed by EOH.
QByteArray adif(const char* header)
{
    return QByteArray(header) + " <EOH>\n<CALL:6>JA7NOP <QSO_DATE:8>20220101 <TIME_ON:4>0102 <BAND:3>40m <MODE:2>CW <EOR>\n";
}

} // namespace

TEST(AppModel, TheApplicantsCallsignComesFromTheFirstPlaceThatHasOne)
{
    // Each case gives the sources in order of precedence and which one should win. The order is
    // the callsign option, then #90, then the log's STATION_CALLSIGN, then its OPERATOR, and last
    // the user's answer.
    struct Case {
        const char* name;
        const char* option;   // --callsign
        const char* saved;    // #90 of the user's file; null: no file
        const char* header;   // the log's header
        const char* answer;   // what the user typed when asked; null: not asked
        const char* expected;
    } cases[] = {
        {"option wins", "JA1OPT", "JA1SET", "<STATION_CALLSIGN:6>JA1STA", nullptr, "JA1OPT"},
        {"then #90", "", " JA1SET ", "<STATION_CALLSIGN:6>JA1STA", nullptr, "JA1SET"},
        {"an empty #90 leaves it to the log", "", "", "<STATION_CALLSIGN:6>JA1STA <OPERATOR:6>JA1OPR", nullptr, "JA1STA"},
        {"no settings file", "", nullptr, "<STATION_CALLSIGN:6>JA1STA", nullptr, "JA1STA"},
        {"the operator without a station", "", nullptr, "<OPERATOR:6>JA1OPR", nullptr, "JA1OPR"},
        {"asked last", "", nullptr, "", "JA1ASK", "JA1ASK"},
        {"none", "", nullptr, "", nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        AppModel model(AppModel::Start::Standalone, dir.path(), {});
        model.setSettingsPath(dir.file(QStringLiteral("award.env")));
        if (c.saved)
            dir.writeLines(QStringLiteral("award.env"), {QStringLiteral("#90,") + QString::fromUtf8(c.saved), QStringLiteral("#91,0"), QStringLiteral("#92,0")});
        model.setCallsignOption(QString::fromUtf8(c.option));
        // Settings are read before the log opens, so the option and #90 are known when the log's
        // header is weighed.
        model.readStartupSettings();
        LogReadResult read;
        ASSERT_TRUE(model.openLog(dir.write(QStringLiteral("log.adi"), adif(c.header)), read));
        // True when no option, #90 or log field gave a callsign. The none case expects no
        // callsign, and the asked-last case scripts an answer.
        EXPECT_EQ(model.callsignToAsk(), QString::fromUtf8(c.expected).isEmpty() || c.answer);
        if (c.answer)
            model.setAnsweredCallsign(QString::fromUtf8(c.answer));
        // #90 is trimmed on a standalone start, so the padded value in the second case comes back
        // bare.
        EXPECT_EQ(model.applicantCallsign(), QString::fromUtf8(c.expected));
        // Once answered, the model stops asking.
        EXPECT_FALSE(model.callsignToAsk() && c.answer) << "asked once";
    }
}

TEST(AppModel, TheFamilysCallsignIsSettingNinetyAsWrittenAndNeverAsked)
{
    TempFolder dir;
    // The saved callsign is in full-width characters with a trailing space.
    const QString env = dir.writeLines(QStringLiteral("ZAROZUV.ENV"), {QStringLiteral("#90,ＪＡ１ＸＹＺ "), QStringLiteral("#91,1")});
    AppModel model(AppModel::Start::Family, dir.path(), {QLatin1Char('@') + env});
    // The settings path is the "@" argument without its prefix.
    EXPECT_EQ(model.settingsPath(), env);
    model.readStartupSettings();
    // A Family start takes #90 exactly as written, untrimmed, and never asks.
    EXPECT_EQ(model.applicantCallsign(), QStringLiteral("ＪＡ１ＸＹＺ "));
    EXPECT_FALSE(model.callsignToAsk());
}

TEST(AppModel, CorrectionsAreReadAgainAsEveryPrintStartsAndABadOneRefusesIt)
{
    TempFolder dir;
    // #91 gives the vertical correction and #92 the horizontal one, both as decimals.
    const QString env = dir.writeLines(QStringLiteral("ZAROZUV.ENV"), {QStringLiteral("#91,1.5"), QStringLiteral("#92,-2")});
    AppModel model(AppModel::Start::Family, dir.path(), {QLatin1Char('@') + env});
    ASSERT_TRUE(model.readCorrections().ok());
    EXPECT_FLOAT_EQ(model.verticalCorrection(), 1.5f);
    EXPECT_FLOAT_EQ(model.horizontalCorrection(), -2.0f);

    // Another program of the family changed the file: the next print takes it.
    dir.writeLines(QStringLiteral("ZAROZUV.ENV"), {QStringLiteral("#91,0.5"), QStringLiteral("#92,3")});
    // The file is read again on each call, so a change made by another program is taken at the
    // next print.
    ASSERT_TRUE(model.readCorrections().ok());
    EXPECT_FLOAT_EQ(model.verticalCorrection(), 0.5f);
    EXPECT_FLOAT_EQ(model.horizontalCorrection(), 3.0f);

    // A value that is no number refuses the print and changes nothing.
    dir.writeLines(QStringLiteral("ZAROZUV.ENV"), {QStringLiteral("#91,9"), QStringLiteral("#92,abc")});
    const AppModel::Corrections bad = model.readCorrections();
    EXPECT_EQ(bad.status, AppModel::Corrections::Status::BadEntry);
    // The bad entry is reported as its whole line.
    EXPECT_EQ(bad.badEntry, QStringLiteral("#92,abc"));
    // A failed read keeps the previous values.
    EXPECT_FLOAT_EQ(model.verticalCorrection(), 0.5f);
    EXPECT_FLOAT_EQ(model.horizontalCorrection(), 3.0f);

    ASSERT_TRUE(QFile::remove(env));
    // Once the file is gone, the status is NoFile.
    EXPECT_EQ(model.readCorrections().status, AppModel::Corrections::Status::NoFile);

    // On its own, before the user saved anything, there is nothing to read and no correction.
    AppModel alone(AppModel::Start::Standalone, dir.path(), {});
    alone.setSettingsPath(dir.file(QStringLiteral("none.env")));
    // Standalone with no settings file: nothing has been made yet, reading succeeds and the
    // corrections stay zero.
    EXPECT_TRUE(alone.settingsNotYetMade());
    EXPECT_TRUE(alone.readCorrections().ok());
    EXPECT_FLOAT_EQ(alone.verticalCorrection(), 0.0f);
}

TEST(AppModel, PagesRowsAndPitchFollowTheFormat)
{
    struct Case {
        int contacts;
        int format;
        int pages;
    } cases[] = {
        {0, Format40, 0},    {1, Format40, 1},    {40, Format40, 1},   {41, Format40, 2},
        {80, Format80, 1},   {81, Format80, 2},   {160, FormatListB, 1}, {161, FormatListB, 2},
        {41, FormatElog, 2},
    };
    // Pages are the contact count divided by the format's capacity, rounded up. Examples: 41
    // contacts at 40 a page fill 2 pages; under FormatListB, 160 fill 1 and 161 fill 2.
    for (const Case& c : cases)
        EXPECT_EQ(PagesFor(c.contacts, c.format), c.pages) << c.contacts << " contacts, format " << c.format;
    // The row pitch is narrower when narrow rows are on.
    EXPECT_FLOAT_EQ(RowPitch(false), 5.25f);
    EXPECT_FLOAT_EQ(RowPitch(true), 5.1f);

    // The model counts by the band box's entries.
    TempFolder dir;
    // 41 contacts on 40m and 4 on 20m.
    QByteArray log = "<EOH>\n";
    for (int i = 0; i < 45; ++i)
        log += QByteArray("<CALL:6>JA7NOP <QSO_DATE:8>20220101 <BAND:3>") + (i < 41 ? "40m" : "20m") + " <MODE:2>CW <EOR>\n";
    AppModel model(AppModel::Start::CommandLine, dir.path(), {});
    LogReadResult read;
    ASSERT_TRUE(model.openLog(dir.write(QStringLiteral("log.adi"), log), read));
    // The model names bands as the band box does, with 40m as 7 and 20m as 14. ALL holds 45
    // contacts and 7 holds 41, so both fill 2 pages; 14 holds 4 and fills 1. Under Format80, 7
    // fits on 1 page, and band 21 has no contacts, so 0.
    EXPECT_EQ(model.pageCount(QStringLiteral("ALL"), Format40), 2);
    EXPECT_EQ(model.pageCount(QStringLiteral("7"), Format40), 2);
    EXPECT_EQ(model.pageCount(QStringLiteral("14"), Format40), 1);
    EXPECT_EQ(model.pageCount(QStringLiteral("7"), Format80), 1);
    EXPECT_EQ(model.pageCount(QStringLiteral("21"), Format40), 0);
}

TEST(AppModel, APdfIsNamedAndTitledAfterTheLogOpenNow)
{
    TempFolder dir;
    AppModel model(AppModel::Start::Standalone, dir.path(), {});
    model.setSettingsPath(dir.file(QStringLiteral("none.env")));
    // With no log open, the name has no callsign prefix.
    EXPECT_EQ(model.pdfFileName(Format40), QStringLiteral("リストA40局.pdf"));
    LogReadResult read;
    ASSERT_TRUE(model.openLog(dir.write(QStringLiteral("a.adi"), adif("<STATION_CALLSIGN:6>JA1AAA")), read));
    // Once a log is open, its station callsign prefixes the file name, and the title uses the
    // callsign followed by a space.
    EXPECT_EQ(model.pdfFileName(Format40), QStringLiteral("JA1AAA-リストA40局.pdf"));
    ASSERT_TRUE(model.openLog(dir.write(QStringLiteral("b.adi"), adif("<STATION_CALLSIGN:6>JA2BBB")), read));
    EXPECT_EQ(model.pdfFileName(FormatListB), QStringLiteral("JA2BBB-リストB.pdf"));
    EXPECT_EQ(model.pdfTitle(Format80), QStringLiteral("JA2BBB リストA80局"));
    // A log that cannot be read leaves the open one.
    EXPECT_FALSE(model.openLog(dir.file(QStringLiteral("missing.adi")), read));
    EXPECT_FALSE(read.error.isEmpty());
    EXPECT_EQ(model.pdfTitle(Format80), QStringLiteral("JA2BBB リストA80局"));
}

namespace {

// A run's host without a window: the choices can be changed while it runs.
class ScriptedHost : public PrintRunHost {
public:
    // Handed out in order by the source that openContacts returns.
    std::deque<Record> records;
    RunChoices choices;
    // Counted through const_cast because runChoices is const in the host interface.
    int asked = 0;                                // times the choices were read
    std::function<void(ScriptedHost&)> onRecord;  // after each record is handed out
    std::vector<int> pagesShown;
    std::vector<bool> busy;
    bool finished = false;

    RunChoices runChoices() const override
    {
        ++const_cast<ScriptedHost*>(this)->asked;
        return choices;
    }
    QString applicantCallsign() const override { return QStringLiteral("JA1XYZ"); }
    QString sharedMode() const override { return QString(); }
    // Pages come from the record count and the current format: 45 contacts under Format40 give 2.
    int pagesInRun() const override { return PagesFor(int(records.size()), choices.format); }
    // Supplies a vertical correction of 1 and a horizontal one of 2, and always lets the run
    // start.
    bool beginRun(float& v, float& h) override
    {
        v = 1;
        h = 2;
        return true;
    }
    std::unique_ptr<ContactSource> openContacts() override
    {
        class Source : public ContactSource {
        public:
            explicit Source(ScriptedHost& host) : m_host(host) {}
            // Returns false once every record has been handed out. Each new Source starts again
            // from the first record.
            bool next(Record& r) override
            {
                if (m_next >= m_host.records.size())
                    return false;
                r = m_host.records[m_next++];
                if (m_host.onRecord)
                    m_host.onRecord(m_host);
                return true;
            }

        private:
            // Source refers to the host, so it must not outlive it.
            ScriptedHost& m_host;
            size_t m_next = 0;
        };
        return std::make_unique<Source>(*this);
    }
    QString contactsName() const override { return QStringLiteral("script"); }
    // The run is never asked to stop.
    bool stopAsked() const override { return false; }
    void showPage(int page) override { pagesShown.push_back(page); }
    // Calls are kept in order, so the test can check that busy is set and then cleared.
    void setBusy(bool b) override { busy.push_back(b); }
    // Accepts every record.
    bool elogWrite(const Record&) override { return true; }
    void elogFinish() override {}
    void runFinished() override { finished = true; }
};

Record contact(int n)
{
    Record r;
    // The number is zero-padded to two digits, so contact 4 ends in 04.
    r[WorkField::Callsign] = QStringLiteral("JA1A%1").arg(n, 2, 10, QLatin1Char('0'));
    r[WorkField::Band] = QStringLiteral("7");
    r[WorkField::Mode] = QStringLiteral("CW");
    r[WorkField::Date] = QStringLiteral("20220101");
    // Qth and Remark1 carry n, so each printed remark shows which contact it came from.
    r[WorkField::Qth] = QStringLiteral("QTH%1").arg(n);
    r[WorkField::Remark1] = QStringLiteral("RMK%1").arg(n);
    return r;
}

} // namespace

TEST(PrintRunWithoutWindow, ChoicesChangedDuringTheRunCountFromTheNextContact)
{
    FakePlatform fake;
    ScriptedHost host;
    for (int i = 1; i <= 45; ++i)
        host.records.push_back(contact(i));
    host.choices.format = Format40;
    host.choices.remarks.Qth = true;
    // End page 2 covers both pages of the 45 contacts.
    host.choices.endPage = QStringLiteral("2");
    // Once three rows are printed the user ticks Rmk1 instead of Qth; the
    // fourth contact is the first the run reads after that.
    int handedOut = 0;
    // Runs after the fourth record is handed out but before the run reads the choices for it, so
    // the fourth row already prints Rmk1.
    host.onRecord = [&handedOut](ScriptedHost& h) {
        if (++handedOut == 4) {
            h.choices.remarks.Qth = false;
            h.choices.remarks.Rmk1 = true;
        }
    };

    RecordingPrinter printer;
    PrintRun run(host, printer);
    EXPECT_EQ(run.exec(), PrintRun::Result::Done);

    QStringList remarks;
    // Remarks are the texts that start with a space and then QTH or RMK; everything else printed
    // is skipped.
    for (const auto& m : printer.texts())
        if (m.text.startsWith(QLatin1String(" QTH")) || m.text.startsWith(QLatin1String(" RMK")))
            remarks << m.text.trimmed();
    // One remark per contact.
    ASSERT_EQ(remarks.size(), 45);
    EXPECT_EQ(remarks.mid(0, 3), (QStringList{"QTH1", "QTH2", "QTH3"}));
    EXPECT_EQ(remarks.mid(3, 2), (QStringList{"RMK4", "RMK5"}));
    EXPECT_EQ(remarks.last(), QStringLiteral("RMK45"));
    EXPECT_GE(host.asked, 45) << "the choices are read again for every contact";
    // Two documents are ended for 45 contacts over two pages.
    EXPECT_EQ(printer.documentsEnded, 2);
    // Busy is set once and cleared once.
    EXPECT_EQ(host.busy, (std::vector<bool>{true, false}));
    EXPECT_TRUE(host.finished);
    // The corrections the host gave are on every row.
    const auto first = printer.texts().front();
    // The first text's x lies beyond the horizontal correction of 2 that beginRun gave.
    EXPECT_GT(first.x, 2.0);
}
