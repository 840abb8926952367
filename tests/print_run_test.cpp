/*
 * Runs whole print jobs through MainWindow against a FakePlatform. Its recorder keeps every
 * document begun and ended and every mark drawn, and its messages, started processes and
 * endProcessCalls show how a run finished. The PrintRunTest fixture writes an environment file and
 * a work file into a TempFolder, builds the window with "@" plus the environment path as its
 * argument, and loads it. Tests then choose a format, pages or options through the window's
 * controls and call startPrint. Each page of rows goes to its own recorder document, numbered from
 * 1, and rows are recognised by callsigns starting with Q. Stops, option changes and printer
 * failures are injected through onDoEvents, failure counters on the recorder, or a slow printer.
 */
#include "ui/MainWindow.h"
#include "support/MainWindowControls.h"
#include "ui/MainWindowTexts.h"
#include "support/FakePlatform.h"
#include "support/TempFolder.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using Mark = RecordingPrinter::Mark;

// Makes n work lines with callsigns Q0001 upward, zero-padded to four digits. Bands repeat in
// turn, so contact i takes bands[(i − 1) mod size]; with {7, 14}, odd contacts are on 7 and even
// ones on 14. Every contact has Jcc 1001 and remark 1 R1, so remark tests can count " R1".
QStringList contacts(int n, const QStringList& bands = {QStringLiteral("7")})
{
    QStringList lines;
    for (int i = 1; i <= n; ++i) {
        WorkContact c;
        c.callsign = QStringLiteral("Q%1").arg(i, 4, 10, QLatin1Char('0'));
        c.band = bands[(i - 1) % bands.size()];
        c.jcc = QStringLiteral("1001");
        c.remark1 = QStringLiteral("R1");
        lines << workLine(c);
    }
    return lines;
}

// Builds an environment file. #90 holds the callsign printed in the page header, #91 the vertical
// correction and #92 the horizontal one, as the correction tests show by the way the marks move.
QStringList envLines(const QString& vertical = QStringLiteral("0"), const QString& horizontal = QStringLiteral("0"))
{
    return {QStringLiteral("[ZAROZUV]"), QStringLiteral("#90,JA1XYZ"), QStringLiteral("#91,") + vertical,
            QStringLiteral("#92,") + horizontal};
}

class PrintRunTest : public ::testing::Test {
protected:
    // Recreates the window on every call, so a test may reload with new data. Messages raised
    // while loading are cleared so that assertions see only those of the run. The recorder is not
    // reset here, which is why looping tests reset it themselves.
    void load(const QStringList& work, const QStringList& env = envLines())
    {
        envPath = folder.writeLines(QStringLiteral("ZAROZUV.ENV"), env);
        folder.writeLines(QStringLiteral("data/Work.Txt"), work);
        folder.addMenuProgram();
        form = std::make_unique<MainWindow>(folder.path(), QStringList{QStringLiteral("@") + envPath});
        ASSERT_TRUE(form->load());
        fake.messages.clear();
    }

    // Ticks the radio button and also calls formatChosen, so the visible button and the window's
    // choice agree.
    void choose(FormatCode format)
    {
        ui(*form).formatButtons[format]->setChecked(true);
        form->formatChosen(format);
    }

    // Sets the page boxes as raw text; the run reads them as leading numbers, so 2ページ counts as 2.
    void pages(const QString& start, const QString& end)
    {
        ui(*form).startPageEdit->setText(start);
        ui(*form).endPageEdit->setText(end);
    }

    // Callsigns of the rows, by document.
    std::vector<QStringList> rowsByDocument() const
    {
        // One list per begun document. A mark's document number starts at 1, hence the −1.
        std::vector<QStringList> docs(fake.recorder.documentsBegun);
        for (const Mark& m : fake.recorder.texts())
            if (m.text.startsWith(QLatin1Char('Q')))
                docs[m.document - 1] << m.text;
        return docs;
    }

    static QStringList callsigns(int first, int last)
    {
        QStringList out;
        for (int i = first; i <= last; ++i)
            out << QStringLiteral("Q%1").arg(i, 4, 10, QLatin1Char('0'));
        return out;
    }

    // Finds the first text mark equal to t in the given document, or in any document when document
    // is 0.
    const Mark* text(const QString& t, int document = 0) const
    {
        for (const Mark& m : fake.recorder.marks)
            if (m.kind == Mark::Text && m.text == t && (document == 0 || m.document == document))
                return &m;
        return nullptr;
    }

    FakePlatform fake;
    TempFolder folder;
    QString envPath;
    std::unique_ptr<MainWindow> form;
};

} // namespace

// Two ticked remark items are refused with RemarksTooMany for format 40 and for the electronic log
// alike. Nothing is printed, the start button stays usable, and the window does not end its
// process.
TEST_F(PrintRunTest, TwoRemarksItemsAreRefusedBeforeAnythingHappens)
{
    load(contacts(3));
    for (FormatCode format : {Format40, FormatElog}) {
        choose(format);
        ui(*form).Qth->setChecked(true);
        ui(*form).Rmk1->setChecked(true);
        form->startPrint();
        EXPECT_EQ(fake.messageTexts(), QStringList{MainWindowTexts::RemarksTooMany});
        EXPECT_TRUE(ui(*form).startButton->isEnabled());
        EXPECT_EQ(fake.recorder.documentsBegun, 0);
        EXPECT_EQ(fake.endProcessCalls, 0);
        fake.messages.clear();
    }
}

// With the default format and one remark item, each of the two rows gets " R1" once.
TEST_F(PrintRunTest, OneRemarksItemPrintsItInEveryRow)
{
    load(contacts(2));
    ui(*form).Rmk1->setChecked(true);
    form->startPrint();
    EXPECT_TRUE(fake.messages.empty());
    int remarks = 0;
    for (const Mark& m : fake.recorder.texts())
        remarks += m.text == QStringLiteral(" R1");
    EXPECT_EQ(remarks, 2);
}

// A page holds 40 rows in the default format, so contact 41 opens a second document, and every
// document is ended. The run then calls endProcess once and starts one process with the same @
// argument the window received, and the start button is usable again.
TEST_F(PrintRunTest, FortyOneContactsMakeTwoDocuments)
{
    load(contacts(41));
    form->startPrint();
    const auto docs = rowsByDocument();
    ASSERT_EQ(docs.size(), 2u);
    EXPECT_EQ(docs[0], callsigns(1, 40));
    EXPECT_EQ(docs[1], callsigns(41, 41));
    EXPECT_EQ(fake.recorder.documentsEnded, 2);
    EXPECT_FALSE(fake.recorder.documentOpen());
    // The page texts of each document: its own number and the page count.
    EXPECT_NE(text(QStringLiteral(" 1"), 1), nullptr);
    EXPECT_NE(text(QStringLiteral(" 2"), 2), nullptr);
    // The header callsign comes from #90 of the environment file.
    EXPECT_NE(text(QStringLiteral("JA1XYZ"), 2), nullptr);
    EXPECT_EQ(fake.endProcessCalls, 1);
    ASSERT_EQ(fake.started.size(), 1u);
    EXPECT_EQ(fake.started[0].arguments, QStringList{QStringLiteral("@") + envPath});
    EXPECT_TRUE(ui(*form).startButton->isEnabled());
}

// Pages hold 80 rows in Format80 and 160 in FormatListB, so one contact past two full pages makes
// a third document with a single row.
TEST_F(PrintRunTest, PagesOfEightyAndOneHundredSixty)
{
    struct Case {
        FormatCode format;
        int contacts;
        std::vector<int> rowsPerDocument;
    } cases[] = {{Format80, 161, {80, 80, 1}}, {FormatListB, 321, {160, 160, 1}}};
    for (const Case& c : cases) {
        // load does not clear the recorder, so each case resets it before reloading.
        fake.recorder.reset();
        load(contacts(c.contacts));
        choose(c.format);
        form->startPrint();
        const auto docs = rowsByDocument();
        ASSERT_EQ(docs.size(), c.rowsPerDocument.size());
        for (size_t i = 0; i < docs.size(); ++i)
            EXPECT_EQ(docs[i].size(), c.rowsPerDocument[i]);
        EXPECT_EQ(fake.recorder.documentsEnded, int(c.rowsPerDocument.size()));
    }
}

// The run prints from the start page to the end page, 40 contacts per page. pageCounter shows the
// page of the contact that ended the run: for pages 2 to 3 of 200 contacts it prints 41 to 120 and
// stops on contact 121, which is on page 4. A start past the end page, a start beyond the file, or
// an end page of 0 prints nothing. An empty start reads as 0 and printing still begins at page 1.
TEST_F(PrintRunTest, PageRange)
{
    struct Case {
        const char* start;
        const char* end;
        int contacts;
        int firstPrinted, lastPrinted; // 0 = nothing
        int documents;
        const char* lastPage;          // pageCounter at the end
    } cases[] = {
        {"2", "3", 200, 41, 120, 2, "4"},   // ends at contact 121
        {" 2", "3 ", 200, 41, 120, 2, "4"}, // blanks ignored
        {"2ページ", "3x", 200, 41, 120, 2, "4"},
        {"3", "2", 200, 0, 0, 0, "3"},      // ends at the first contact of page 3
        {"5", "9", 100, 0, 0, 0, "3"},      // start beyond the file: ends at its end
        {"1", "", 100, 0, 0, 0, "1"},       // empty end page: the first contact passes it
        {"1", "0", 100, 0, 0, 0, "1"},
        {"", "1", 50, 1, 40, 1, "2"},       // empty start page reads as 0
        {"1", "9", 85, 1, 85, 3, "3"},
    };
    for (const Case& c : cases) {
        // The fixture keeps one FakePlatform across cases, so every counter the assertions read is
        // cleared here.
        fake.recorder.reset();
        fake.started.clear();
        fake.endProcessCalls = 0;
        load(contacts(c.contacts));
        pages(QString::fromUtf8(c.start), QString::fromUtf8(c.end));
        form->startPrint();
        QStringList printed;
        for (const QStringList& d : rowsByDocument())
            printed << d;
        EXPECT_EQ(printed, c.firstPrinted ? callsigns(c.firstPrinted, c.lastPrinted) : QStringList())
            << c.start << "-" << c.end;
        EXPECT_EQ(fake.recorder.documentsEnded, c.documents) << c.start << "-" << c.end;
        EXPECT_EQ(ui(*form).pageCounter->text(), QString::fromLatin1(c.lastPage)) << c.start << "-" << c.end;
        // Every case ends the process exactly once, whether or not it printed.
        EXPECT_EQ(fake.endProcessCalls, 1);
    }
}

// Index 0 of the band box is the all-bands entry, so a found band must have an index above 0.
// bandChosen makes the chosen band the run's filter.
TEST_F(PrintRunTest, BandFilterKeepsOnlyTheChosenBand)
{
    load(contacts(6, {QStringLiteral("7"), QStringLiteral("14")}));
    const int seven = ui(*form).bandBox->findText(QStringLiteral("7"));
    ASSERT_GT(seven, 0);
    ui(*form).bandBox->setCurrentIndex(seven);
    form->bandChosen();
    ASSERT_EQ(form->runChoices().bandFilter, QStringLiteral("7"));
    form->startPrint();
    const auto docs = rowsByDocument();
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(docs[0], (QStringList{QStringLiteral("Q0001"), QStringLiteral("Q0003"), QStringLiteral("Q0005")}));
    // Kept contacts take consecutive rows.
    EXPECT_NEAR(text(QStringLiteral("Q0003"))->y, 44.5 + 5.25, 1e-4);

    // A fresh window starts with no band filter, so all six contacts print.
    fake.recorder.reset();
    load(contacts(6, {QStringLiteral("7"), QStringLiteral("14")}));
    form->startPrint(); // ALL
    EXPECT_EQ(rowsByDocument().at(0), callsigns(1, 6));
}

// The environment file is rewritten after load and the new corrections 1.5 and −0.5 still apply,
// so the run rereads the file when it starts. Narrow rows give pitch 5.1, which puts row 40 at
// 44.5 + 39 × 5.1 + 1.5 = 244.9 and the footer at 254 + 1.5.
TEST_F(PrintRunTest, CorrectionsAndPitchAreTakenWhenTheRunStarts)
{
    load(contacts(40));
    // Saved by the position dialog after start-up.
    folder.writeLines(QStringLiteral("ZAROZUV.ENV"), envLines(QStringLiteral("1.5"), QStringLiteral("-0.5")));
    ui(*form).narrowRowsAction->setChecked(true);
    form->startPrint();
    EXPECT_FLOAT_EQ(form->rowPitch(), 5.1f);
    const Mark* last = text(QStringLiteral("Q0040"));
    ASSERT_NE(last, nullptr);
    EXPECT_NEAR(last->y, 243.4 + 1.5, 1e-4);
    EXPECT_NEAR(last->x, 18 + 28 - 0.5, 1e-4);
    EXPECT_NEAR(text(QStringLiteral("Printed by VIZER"))->y, 254 + 1.5, 1e-4);
}

// A #91 value that is not a number stops the run with one message naming the key, before any
// document begins. Unlike a missing file, it leaves the window usable for another try and does not
// end the process.
TEST_F(PrintRunTest, UnreadableCorrectionStopsBeforePrinting)
{
    load(contacts(3));
    folder.writeLines(QStringLiteral("ZAROZUV.ENV"), envLines(QStringLiteral("abc")));
    form->startPrint();
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_TRUE(fake.messages[0].text.contains(QStringLiteral("#91")));
    EXPECT_EQ(fake.messages[0].title, MainWindowTexts::TitleRavo);
    EXPECT_EQ(fake.recorder.documentsBegun, 0);
    EXPECT_TRUE(ui(*form).startButton->isEnabled());
    EXPECT_EQ(fake.endProcessCalls, 0);
}

// Without the environment file, the run reports EnvFileMissing and ends the process.
TEST_F(PrintRunTest, MissingEnvironmentFileReturnsToTheMenu)
{
    load(contacts(3));
    QFile::remove(envPath);
    form->startPrint();
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, MainWindowTexts::EnvFileMissing);
    EXPECT_EQ(fake.messages[0].title, MainWindowTexts::TitleRavo);
    EXPECT_EQ(fake.recorder.documentsBegun, 0);
    EXPECT_EQ(fake.endProcessCalls, 1);
}

// Removing the work file after load brings error 04 with the file's path in native separators, for
// both format 40 and the electronic log. No document is begun and the process ends.
TEST_F(PrintRunTest, MissingWorkFileIsReportedAndNeverRead)
{
    for (FormatCode format : {Format40, FormatElog}) {
        // The count is reset for each format, since the platform is shared across the loop.
        fake.endProcessCalls = 0;
        load(contacts(3));
        choose(format);
        const QString work = form->model().workFilePath();
        ASSERT_TRUE(QFile::remove(work));
        form->startPrint();
        ASSERT_EQ(fake.messages.size(), 1u);
        EXPECT_EQ(fake.messages[0].text,
                  QStringLiteral("エラー番号 04番 ファイルが見つからない \n") + QDir::toNativeSeparators(work));
        EXPECT_EQ(fake.recorder.documentsBegun, 0);
        EXPECT_EQ(fake.endProcessCalls, 1);
    }
}

// An empty work file is not an error: no page, no message, and the process still ends once.
TEST_F(PrintRunTest, EmptyWorkFileEndsWithoutAPage)
{
    load({});
    form->startPrint();
    EXPECT_EQ(fake.recorder.documentsBegun, 0);
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(fake.endProcessCalls, 1);
}

// The third line has only seven quoted fields. Its values must print without quotes or replacement
// characters, with SSB on the third row at 44.5 + 2 × 5.25 = 55.
TEST_F(PrintRunTest, ShortLastRecordPrintsWhatItHas)
{
    QStringList work = contacts(2);
    work << QStringLiteral("\"3\",\"\",\"\",\"2001\",\"\",\"7\",\"SSB\"");
    load(work);
    form->startPrint();
    EXPECT_EQ(fake.recorder.documentsEnded, 1);
    const Mark* band = nullptr;
    const auto texts = fake.recorder.texts();
    for (const Mark& m : texts) {
        EXPECT_FALSE(m.text.contains(QLatin1Char('"'))) << m.text.toStdString();
        EXPECT_FALSE(m.text.contains(QChar(0xFFFD))) << m.text.toStdString();
        if (m.text == QStringLiteral("SSB"))
            band = &m;
    }
    ASSERT_NE(band, nullptr);
    EXPECT_NEAR(band->y, 44.5 + 2 * 5.25, 1e-4) << "third row";
    EXPECT_NE(text(QStringLiteral("2001")), nullptr);
    EXPECT_EQ(fake.endProcessCalls, 1);
}

// The electronic log format prints no pages and leaves pageCounter at its initial text, yet still
// ends the process.
TEST_F(PrintRunTest, ElectronicLogPrintsNothing)
{
    load(contacts(45));
    choose(FormatElog);
    form->startPrint();
    EXPECT_EQ(fake.recorder.documentsBegun, 0);
    EXPECT_EQ(ui(*form).pageCounter->text(), MainWindowTexts::PageCounter);
    EXPECT_EQ(fake.endProcessCalls, 1);
}

// onDoEvents runs each time the run lets the window handle events, and while printing the start
// button and the ruled test print must stay disabled. The stop comes once the first document has
// ended, so only page 1, with contacts 1 to 40, exists. The run reports StoppedOddly and ends the
// process once.
TEST_F(PrintRunTest, StopEndsTheRunWithoutFurtherOutput)
{
    load(contacts(200));
    bool stopped = false;
    fake.onDoEvents = [&] {
        EXPECT_FALSE(ui(*form).startButton->isEnabled());
        EXPECT_FALSE(ui(*form).ruledTestAction->isEnabled()) << "no test print in the middle of a page";
        if (fake.recorder.documentsEnded == 1 && !stopped) {
            stopped = true;
            form->stop();
        }
    };
    form->startPrint();
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(form->stopRequested());
    EXPECT_EQ(fake.messageTexts(), QStringList{MainWindowTexts::StoppedOddly});
    EXPECT_EQ(fake.recorder.documentsBegun, 1);
    EXPECT_EQ(rowsByDocument().at(0), callsigns(1, 40));
    EXPECT_EQ(fake.endProcessCalls, 1);
}

// Remark 1 is ticked only after the first document ends. Page 1 must have no remark texts and all
// 40 rows of page 2 one each, so the option is picked up in the middle of the run.
TEST_F(PrintRunTest, OptionsChangedDuringTheRunApplyFromTheNextRecord)
{
    load(contacts(80));
    ui(*form).rulesCheck->setChecked(false);
    fake.onDoEvents = [&] {
        if (fake.recorder.documentsEnded == 1)
            ui(*form).Rmk1->setChecked(true);
    };
    form->startPrint();
    // Indexed by document number, 1 and 2, so slot 0 stays unused.
    int remarksOnPage[3] = {};
    for (const Mark& m : fake.recorder.texts())
        if (m.text == QStringLiteral(" R1"))
            ++remarksOnPage[m.document];
    EXPECT_EQ(remarksOnPage[1], 0);
    EXPECT_EQ(remarksOnPage[2], 40);
}

// When ending the second document fails, the message names page 2 and page 1 stays printed. No
// third document begins, and the window is usable again without ending the process. A failure when
// the first document begins names page 1 instead.
TEST_F(PrintRunTest, PrinterFailureIsReportedAndEarlierPagesStay)
{
    load(contacts(120));
    fake.recorder.failEndOfDocument = 2;
    form->startPrint();
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].title, MainWindowTexts::TitleRavo);
    EXPECT_TRUE(fake.messages[0].text.contains(QStringLiteral("2 ページ目"))) << fake.messages[0].text.toStdString();
    EXPECT_EQ(fake.recorder.documentsBegun, 2) << "nothing after the failure";
    EXPECT_FALSE(fake.recorder.failed());
    EXPECT_FALSE(fake.recorder.documentOpen());
    EXPECT_TRUE(ui(*form).startButton->isEnabled());
    EXPECT_TRUE(ui(*form).ruledTestAction->isEnabled());
    EXPECT_EQ(fake.endProcessCalls, 0);

    fake.recorder.reset();
    fake.messages.clear();
    fake.recorder.failBeginOfDocument = 1;
    form->startPrint();
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_TRUE(fake.messages[0].text.contains(QStringLiteral("1 ページ目")));
    EXPECT_EQ(fake.recorder.documentsBegun, 1);
    EXPECT_TRUE(ui(*form).startButton->isEnabled());
}

namespace {

// Takes its time over one text, as a slow printer driver would, so that the
// run looks at the window in the middle of that text's page.
class SlowPrinter : public RecordingPrinter {
public:
    // The text after whose drawing this printer sleeps.
    QString slowText;

protected:
    // Records the mark first, so the text is already there when the run next looks at the window,
    // and only then sleeps.
    void drawText(double x, double y, const QString& text) override
    {
        RecordingPrinter::drawText(x, y, text);
        if (text == slowText)
            QThread::msleep(30); // longer than the run goes without looking
    }
};

class SlowPlatform : public FakePlatform {
public:
    // Gives the run the slow printer instead of the fake's own recorder, so this test reads its
    // marks from plat.slow.
    PrinterObject& printer() override { return slow; }
    SlowPrinter slow;
};

} // namespace

// Each way of stopping, the stop button or closing the window, must end the half-printed page 2,
// set paper size back to 9 and orientation to 1, print nothing more and report StoppedOddly. The
// slow drawing of Q0045 makes the run look at the window after that row is recorded, and the
// handler stops the run there.
TEST(PrintRunStop, StopInTheMiddleOfAPageEndsThatPageAndPrintsNothingAfter)
{
    struct Case {
        const char* name;
        std::function<void(MainWindow&)> stop;
    } cases[] = {
        {"中止", [](MainWindow& f) { ui(f).stopButton->click(); }},
        {"the window's close box", [](MainWindow& f) { f.close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SlowPlatform plat;
        TempFolder folder;
        const QString env = folder.writeLines(QStringLiteral("ZAROZUV.ENV"), envLines());
        folder.writeLines(QStringLiteral("data/Work.Txt"), contacts(200));
        folder.addMenuProgram();
        MainWindow form(folder.path(), {QStringLiteral("@") + env});
        ASSERT_TRUE(form.load());
        form.show();
        plat.messages.clear();

        // Page 2 has five of its rows when the user stops the run.
        plat.slow.slowText = QStringLiteral("Q0045");
        // The mark count at the moment of the stop; the final count must match it.
        size_t marksAtStop = 0;
        bool stopped = false;
        plat.onDoEvents = [&] {
            const auto texts = plat.slow.texts();
            if (stopped || std::none_of(texts.begin(), texts.end(), [](const Mark& m) { return m.text == QStringLiteral("Q0045"); }))
                return;
            stopped = true;
            // Whatever the page left set, the stop must reset it.
            plat.slow.PaperSize = 8;
            plat.slow.Orientation = 2;
            c.stop(form);
            marksAtStop = plat.slow.marks.size();
        };
        form.startPrint();

        ASSERT_TRUE(stopped) << "the run looked at the window in the middle of page 2";
        EXPECT_EQ(plat.messageTexts(), QStringList{MainWindowTexts::StoppedOddly});
        EXPECT_EQ(plat.slow.documentsBegun, 2);
        EXPECT_EQ(plat.slow.documentsEnded, 2) << "the half-printed page was ended";
        EXPECT_FALSE(plat.slow.documentOpen());
        EXPECT_EQ(plat.slow.PaperSize, 9);
        EXPECT_EQ(plat.slow.Orientation, 1);
        EXPECT_EQ(plat.slow.marks.size(), marksAtStop) << "nothing printed after the stop";
        QStringList page2;
        // Collects page 2's rows to show that it holds exactly contacts 41 to 45.
        for (const Mark& m : plat.slow.marksOfDocument(2))
            if (m.kind == Mark::Text && m.text.startsWith(QLatin1Char('Q')))
                page2 << m.text;
        EXPECT_EQ(page2, (QStringList{QStringLiteral("Q0041"), QStringLiteral("Q0042"), QStringLiteral("Q0043"),
                                      QStringLiteral("Q0044"), QStringLiteral("Q0045")}));
        EXPECT_EQ(plat.endProcessCalls, 1);
        EXPECT_EQ(plat.started.size(), 1u);
    }
}

// 130 contacts make four pages. Each document's header has its page number at x 163 and the page
// count at x 180, both at y 11 and ten points. They are found by position because their texts are
// bare numbers.
TEST_F(PrintRunTest, EveryPageCarriesItsOwnNumberAndThePageCount)
{
    struct Case {
        const char* start;
        const char* end;
        std::vector<int> pages; // printed, in order
    } cases[] = {
        {"1", "4", {1, 2, 3, 4}},
        {"3", "9", {3, 4}}, // the count stays the file's, whatever the end page says
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << "-" << c.end);
        fake.recorder.reset();
        load(contacts(130)); // 40 + 40 + 40 + 10
        ASSERT_EQ(form->pageCount(), 4);
        pages(QString::fromLatin1(c.start), QString::fromLatin1(c.end));
        form->startPrint();
        ASSERT_EQ(fake.recorder.documentsEnded, int(c.pages.size()));
        for (size_t d = 0; d < c.pages.size(); ++d) {
            QString number, count;
            for (const Mark& m : fake.recorder.marksOfDocument(int(d) + 1)) {
                if (m.kind != Mark::Text || m.y != 11 || m.size != 10)
                    continue;
                if (m.x == 163)
                    number = m.text;
                if (m.x == 180)
                    count = m.text;
            }
            EXPECT_EQ(number, QStringLiteral(" %1").arg(c.pages[d])) << "document " << d + 1;
            EXPECT_EQ(count, QStringLiteral(" 4")) << "document " << d + 1;
        }
    }
}

// With a remark item on in the 40, 80 and list B formats, every text after the six-point footer
// must be at ten points. 170 contacts give at least two pages even at 160 rows, so pages that
// follow another page are checked too.
TEST_F(PrintRunTest, RowsAfterThePageTextsOfSixPointsAreAtTenPoints)
{
    struct Case {
        FormatCode format;
        QCheckBox* MainWindowControls::*item;
    } cases[] = {{Format40, &MainWindowControls::Rmk1}, {Format80, &MainWindowControls::Rmk1}, {FormatListB, &MainWindowControls::Jcc}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "format " << c.format);
        fake.recorder.reset();
        load(contacts(170));
        choose(c.format);
        (ui(*form).*c.item)->setChecked(true);
        form->startPrint();
        ASSERT_GE(fake.recorder.documentsEnded, 2);
        for (int d = 1; d <= fake.recorder.documentsEnded; ++d) {
            const auto marks = fake.recorder.marksOfDocument(d);
            auto footer = std::find_if(marks.begin(), marks.end(),
                                       [](const Mark& m) { return m.text == QStringLiteral("Printed by VIZER"); });
            ASSERT_NE(footer, marks.end()) << "document " << d;
            EXPECT_EQ(footer->size, 6);
            int rows = 0;
            for (auto m = footer + 1; m != marks.end(); ++m) {
                if (m->kind != Mark::Text)
                    continue;
                EXPECT_EQ(m->size, 10) << "document " << d << " " << m->text.toStdString();
                rows += m->text.startsWith(QLatin1Char('Q'));
            }
            EXPECT_GT(rows, 0) << "document " << d;
        }
    }
}

TEST_F(PrintRunTest, BandFilterIsExactAndTellsCaseApart)
{
    const QStringList bands{QStringLiteral("14"), QStringLiteral("14.0"), QStringLiteral("144"),
                            QStringLiteral("1.2G"), QStringLiteral("1.2g"), QStringLiteral("14")};
    struct Case {
        const char* band;
        QStringList printed;
    } cases[] = {
        {"14", {QStringLiteral("Q0001"), QStringLiteral("Q0006")}},
        {"14.0", {QStringLiteral("Q0002")}},
        {"144", {QStringLiteral("Q0003")}},
        {"1.2G", {QStringLiteral("Q0004")}},
        {"1.2g", {QStringLiteral("Q0005")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.band);
        fake.recorder.reset();
        load(contacts(6, bands));
        const int index = ui(*form).bandBox->findText(QString::fromLatin1(c.band), Qt::MatchExactly | Qt::MatchCaseSensitive);
        ASSERT_GT(index, 0);
        ui(*form).bandBox->setCurrentIndex(index);
        form->bandChosen();
        ASSERT_EQ(form->runChoices().bandFilter, QString::fromLatin1(c.band));
        form->startPrint();
        QStringList printed;
        for (const QStringList& d : rowsByDocument())
            printed << d;
        EXPECT_EQ(printed, c.printed);
    }
}
