// The electronic log written by a whole run from the main window.

#include "ui/MainWindow.h"
#include "support/MainWindowControls.h"
#include "ui/MainWindowTexts.h"
#include "elog/ElogTexts.h"
#include "support/FakePlatform.h"
#include "support/TempFolder.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Relative path of the log inside the temporary program folder; the checks in this file read it
// back from there.
const QString kLog = QStringLiteral("Log/JARL.txt");

// Each test builds a program folder holding a settings file, a Work.Txt and the menu program, and
// opens the main window on it with the electronic log chosen. FakePlatform records the modal
// windows, messages, print marks and process-end calls that the tests check.
class ElogWholeRun : public ::testing::Test {
protected:
    // Contacts Q01.. on the bands given, one each.
    void load(const QStringList& bands)
    {
        // Callsigns are numbered from 1 and padded to two digits. For example, bands {"7", "14"}
        // give Q01 on band 7 and Q02 on band 14.
        QStringList work;
        for (int i = 1; i <= bands.size(); ++i)
            work << workLine({.callsign = QStringLiteral("Q%1").arg(i, 2, 10, QLatin1Char('0')),
                              .band = bands[i - 1]});
        // The settings file is passed to the window as "@" plus its path. It holds the own
        // callsign JA1XYZ.
        const QString env = folder.writeLines(QStringLiteral("ZAROZUV.ENV"),
                                              {QStringLiteral("[ZAROZUV]"), QStringLiteral("#90,JA1XYZ")});
        folder.writeLines(QStringLiteral("data/Work.Txt"), work);
        folder.addMenuProgram();
        form = std::make_unique<MainWindow>(folder.path(), QStringList{QStringLiteral("@") + env});
        // The window must have loaded before the format is chosen. The messages are then cleared
        // so that each test sees only those from its own run.
        ASSERT_TRUE(form->load());
        ui(*form).formatButtons[FormatElog]->setChecked(true);
        form->formatChosen(FormatElog);
        fake.messages.clear();
    }

    // Empty when there is no log file, so tests can also check that no file was made.
    QByteArray log() const
    {
        return QFileInfo(folder.file(kLog)).isFile() ? folder.read(kLog) : QByteArray();
    }

    // Expected data line: number, an empty Jcc column, the callsign padded to 8, the date, band,
    // CW and an empty remarks column. For example, line(2, "Q03", "7") gives "2\t\tQ03     \t11
    // Dec.'22\t7\tCW\t\r\n".
    static QByteArray line(int number, const char* callsign, const char* band)
    {
        return QByteArray::number(number) + "\t\t" + QByteArray(callsign).leftJustified(8) + "\t11 Dec.'22\t"
             + band + "\tCW\t\r\n";
    }

    // Members are destroyed in reverse order, so the window goes before the folder and the fake
    // platform that it uses.
    FakePlatform fake;
    TempFolder folder;
    std::unique_ptr<MainWindow> form;
};

} // namespace

// With band 7 chosen, only Q01, Q03 and Q05 are written, numbered 1 to 3 with no gaps. The page
// range 3 to 0 has no effect, nothing reaches the printer, and the process ends once.
TEST_F(ElogWholeRun, KeepsTheBandFilterIgnoresThePageRangeAndPrintsNothing)
{
    load({"7", "14", "7", "14", "7"});
    ui(*form).bandBox->setCurrentIndex(ui(*form).bandBox->findText(QStringLiteral("7")));
    form->bandChosen();
    ui(*form).startPageEdit->setText(QStringLiteral("3"));
    ui(*form).endPageEdit->setText(QStringLiteral("0"));

    QByteArray whenShown;
    // The log is captured while the explanation window is up, which proves that it is already
    // complete when the user sees it.
    fake.onModal = [&](QDialog&) { whenShown = log(); };
    form->startPrint();

    EXPECT_EQ(fake.modalShown, QStringList{ElogTexts::ExplanationCaption});
    EXPECT_TRUE(whenShown.endsWith("Remarks\t\r\n" + line(1, "Q01", "7") + line(2, "Q03", "7") + line(3, "Q05", "7")))
        << whenShown.toStdString();
    EXPECT_EQ(fake.recorder.documentsBegun, 0);
    EXPECT_TRUE(fake.recorder.marks.empty());
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(fake.endProcessCalls, 1);
}

// The window stays after a failed log (the run stops there), and the log
// written later is whole.
TEST_F(ElogWholeRun, AFailedLogStopsTheRunAndTheNextRunWritesItWhole)
{
    load({"7", "7"});
    // A plain file named Log blocks the log folder from being made.
    folder.write(QStringLiteral("Log"), "in the way");
    form->startPrint();
    ASSERT_EQ(fake.messages.size(), 1u);
    // Only the first line of the message is compared, because the lines after it carry the path.
    EXPECT_TRUE(fake.messages[0].text.startsWith(ElogTexts::LogFolderIsFile.toString().section(QLatin1Char('\n'), 0, 0)));
    EXPECT_TRUE(fake.modalShown.isEmpty());
    // Neither is the process ended nor is the start button disabled, so the user can run again.
    EXPECT_EQ(fake.endProcessCalls, 0);
    EXPECT_TRUE(ui(*form).startButton->isEnabled());

    ASSERT_TRUE(QFile::remove(folder.file(QStringLiteral("Log"))));
    form->startPrint();
    EXPECT_EQ(fake.modalShown.size(), 1);
    EXPECT_TRUE(log().endsWith("Remarks\t\r\n" + line(1, "Q01", "7") + line(2, "Q02", "7"))) << log().toStdString();
    EXPECT_EQ(fake.endProcessCalls, 1);
}

TEST_F(ElogWholeRun, ABandWithoutContactsWritesNoFile)
{
    load({"7", "14"});
    folder.write(kLog, "old\r\n");
    // Band 21 has no contacts, so the filtered run selects no record.
    ui(*form).bandBox->setEditText(QStringLiteral("21"));
    form->bandChosen();
    form->startPrint();
    EXPECT_TRUE(fake.modalShown.isEmpty());
    EXPECT_EQ(fake.messageTexts(), QStringList{ElogTexts::NothingWritten});
    // The old log stays byte for byte, because no file is opened when there is no record.
    EXPECT_EQ(log(), "old\r\n");
    EXPECT_EQ(fake.endProcessCalls, 1);
}
