// --pdf and --elog from a logger's ADIF log: what they write, their exit
// status and messages, and that --pdf prints the pages the window's run prints.

#include "cli/CommandLine.h"
#include "cli/CommandLineRun.h"
#include "cli/QtMessages.h"
#include "ui/MainWindow.h"
#include "ui/StandaloneSession.h"
#include "platform/Ansi.h"
#include "support/FakePlatform.h"
#include "support/TempFolder.h"
#include "support/Tool.h"
#include "support/CommandLineCall.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// The demo log most runs here read; the expected "1 ページ" and "40 件" come from its contents.
const QString kSample = QStringLiteral(AWARD_SOURCE_DIR "/tools/demo/sample.adi");

// The user's folders live in the test's own folder.
class CommandLineRunTest : public CommandLineTest {
protected:
    // Writes the given ADIF text as log.adi in the test's folder and returns the path written.
    QString adi(const QByteArray& body)
    {
        return dir.write(QStringLiteral("log.adi"), body);
    }

};

} // namespace

TEST_F(CommandLineRunTest, ExitStatusAndMessageForEachOutcome)
{
    // A single record with no station callsign: a PDF run from it fails and asks for --callsign
    // until one is given.
    const QString noStation = adi("<CALL:6>JA1ABC<QSO_DATE:8>20230415<BAND:3>40m<MODE:2>CW<EOR>\n");
    struct Case {
        QStringList args;
        int status;
        const char* said;     // on standard error (or standard output for success)
    } cases[] = {
        {{QStringLiteral("--pdf"), dir.file(QStringLiteral("a.pdf")), kSample}, ExitOk, "1 ページ"},
        {{QStringLiteral("--elog"), dir.file(QStringLiteral("j.txt")), kSample}, ExitOk, "40 件"},
        {{QStringLiteral("--pdf"), dir.file(QStringLiteral("b.pdf")), dir.file(QStringLiteral("none.adi"))}, ExitFailed, "none.adi"},
        {{QStringLiteral("--band"), QStringLiteral("5600"), QStringLiteral("--pdf"), dir.file(QStringLiteral("c.pdf")), kSample}, ExitFailed, "5600"},
        {{QStringLiteral("--pdf"), dir.file(QStringLiteral("d.pdf")), noStation}, ExitFailed, "--callsign"},
        {{QStringLiteral("--callsign"), QStringLiteral("JA9ZZZ"), QStringLiteral("--pdf"), dir.file(QStringLiteral("e.pdf")), noStation}, ExitOk, "1 ページ"},
        {{QStringLiteral("--remark"), QStringLiteral("Mode"), QStringLiteral("--pdf"), dir.file(QStringLiteral("f.pdf")), kSample}, ExitFailed, "Mode"},
        {{QStringLiteral("--pages"), QStringLiteral("3"), QStringLiteral("--pdf"), dir.file(QStringLiteral("g.pdf")), kSample}, ExitFailed, "3 ページ目"},
        // 430: contacts, but none confirmed
        {{QStringLiteral("--award"), QStringLiteral("waja"), QStringLiteral("--band"), QStringLiteral("430"), QStringLiteral("--pdf"), dir.file(QStringLiteral("h.pdf")), kSample}, ExitFailed, "430"},
        {{QStringLiteral("--pdf"), dir.file(QStringLiteral("nofolder/i.pdf")), kSample}, ExitFailed, "nofolder"},
        {{QStringLiteral("--format"), QStringLiteral("A"), QStringLiteral("l.adi")}, ExitUsage, ""},
    };
    // Each case checks the exit status, and that its fragment appears on standard output for
    // success or on standard error otherwise. An empty fragment always matches, so the usage case
    // checks only the status.
    for (const Case& c : cases) {
        const int status = run(c.args);
        const QString what = c.args.join(QLatin1Char(' '));
        EXPECT_EQ(status, c.status) << what.toStdString() << "\n" << err.toStdString();
        EXPECT_TRUE((status == ExitOk ? out : err).contains(QString::fromUtf8(c.said)))
            << what.toStdString() << "\nout: " << out.toStdString() << "\nerr: " << err.toStdString();
    }
    // A failed --pdf leaves no file behind.
    for (const char* name : {"b.pdf", "c.pdf", "d.pdf", "f.pdf", "g.pdf", "h.pdf", "nofolder/i.pdf"})
        EXPECT_FALSE(QFileInfo::exists(dir.file(QString::fromLatin1(name)))) << name;
}

// Runs the built binary as a process of its own, with its configuration and data folders inside
// the test's folder, so the status checked is the process's real exit code.
TEST_F(CommandLineRunTest, TheProgramItselfAnswersWithItsExitStatus)
{
    struct Case {
        QStringList args;
        int status;
        const char* said;
    } cases[] = {
        {{QStringLiteral("--help")}, 0, "--award all|jcc|jcg|waja"},
        {{QStringLiteral("--version")}, 0, "award-log-print 4.6"},
        {{QStringLiteral("--no-such-option")}, 2, "--no-such-option"},
        {{QStringLiteral("--award"), QStringLiteral("jcc"), QStringLiteral("--pdf"), dir.file(QStringLiteral("p.pdf")), kSample}, 0, "p.pdf"},
    };
    for (const Case& c : cases) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.file(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), dir.file(QStringLiteral("data")));
        // Windows needs no display; wine, which plays it here, draws on X.
#if !defined(Q_OS_WIN)
        env.remove(QStringLiteral("DISPLAY"));
#endif
        env.remove(QStringLiteral("QT_QPA_PLATFORM")); // it must not need a display
        p.setProcessEnvironment(env);
        // Waits up to a minute, and the ASSERT stops the test if the binary does not end in that
        // time.
        p.start(QStringLiteral(AWARD_BINARY), c.args);
        ASSERT_TRUE(p.waitForFinished(60000));
        // Standard output and standard error are joined, because the expected text may appear on
        // either stream.
        const QString all = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
        EXPECT_EQ(p.exitCode(), c.status) << c.args.join(QLatin1Char(' ')).toStdString() << "\n" << all.toStdString();
        EXPECT_TRUE(all.contains(QString::fromUtf8(c.said))) << all.toStdString();
    }
    // The jcc case wrote p.pdf, and pdfinfo must report exactly one page for it.
    EXPECT_TRUE(tool(QStringLiteral("pdfinfo"), {dir.file(QStringLiteral("p.pdf"))}).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
}

// The PDF holds, page for page, every text the print run puts on the printer,
// where the run puts it (the position correction included).
TEST_F(CommandLineRunTest, PdfPagesAreThePagesTheRunPrintsMarkForMark)
{
    // The settings file is written before either run, so the PDF and the recorded run read the
    // same settings, the position correction included.
    dir.write(QStringLiteral("config/award-log-print/award.env"), "#90,JA1XYZ\r\n#91,1.5\r\n#92,-0.5\r\n");
    const QStringList args{QStringLiteral("--award"), QStringLiteral("all"), QStringLiteral("--format"), QStringLiteral("B"),
                           QStringLiteral("--remark"), QStringLiteral("Jcc"), QStringLiteral("--pdf"),
                           dir.file(QStringLiteral("run.pdf")), kSample};
    ASSERT_EQ(run(args), ExitOk) << err.toStdString();

    // RecordingPrinter keeps each text with its place in millimetres, the unit the PDF's word
    // boxes are turned into below.
    RecordingPrinter recorder;
    QString e;
    QTextStream es(&e);
    ASSERT_TRUE(PrintCommandLinePages(ParseCommandLine(args).options, recorder, es)) << e.toStdString();
    // The whole run must print as a single document.
    ASSERT_EQ(recorder.documentsBegun, 1);

    // pdftotext -bbox lists each word with its box in points; the pattern takes the left edge, the
    // top edge and the text. 25.4/72 turns points into millimetres, so 72 pt becomes 25.4 mm.
    const QString bbox = tool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), dir.file(QStringLiteral("run.pdf")), QStringLiteral("-")});
    struct Word {
        QString text;
        double x, y;
    };
    std::vector<Word> words;
    static const QRegularExpression re(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    for (auto it = re.globalMatch(bbox); it.hasNext();) {
        const auto m = it.next();
        words.push_back({m.captured(3), m.captured(1).toDouble() * 25.4 / 72, m.captured(2).toDouble() * 25.4 / 72});
    }
    int checked = 0;
    for (const RecordingPrinter::Mark& m : recorder.texts()) {
        static const QRegularExpression blanks(QStringLiteral("[ \\x{3000}]+"));
        // Only the first word of each mark is looked for, split at ASCII and ideographic blanks.
        const QString first = m.text.trimmed().split(blanks).first();
        // Texts with & or < are skipped because pdftotext writes them escaped in its XML, so they
        // would never match.
        if (first.isEmpty() || first.contains(QLatin1Char('&')) || first.contains(QLatin1Char('<')))
            continue;
        // The word's box starts at the text's first ink, right of the cell's corner by its leading blanks.
        const double lead = m.text.size() - m.text.trimmed().size() > 0 && m.text.startsWith(QLatin1Char(' ')) ? 3.0 : 0.6;
        const bool found = std::any_of(words.begin(), words.end(), [&](const Word& w) {
            return w.text == first && w.x >= m.x - 0.2 && w.x <= m.x + lead && std::abs(w.y - m.y) < 2.5;
        });
        EXPECT_TRUE(found) << first.toStdString() << " at " << m.x << "," << m.y;
        ++checked;
    }
    // More than 60 marks must be found, so a run that skipped most of its texts cannot pass.
    EXPECT_GT(checked, 40 + 20);
}

// The window, given the same log and choices, prints exactly what --pdf prints.
TEST_F(CommandLineRunTest, TheWindowsRunPrintsWhatTheCommandLinePrints)
{
    // These options are read once for the command-line run; the window is then given the same
    // choices by hand below.
    const QStringList args{QStringLiteral("--award"), QStringLiteral("jcc"), QStringLiteral("--unconfirmed"),
                           QStringLiteral("--format"), QStringLiteral("80"), QStringLiteral("--remark"),
                           QStringLiteral("Qth"), QStringLiteral("--narrow"), QStringLiteral("--callsign"),
                           QStringLiteral("JA1XYZ"), QStringLiteral("--pdf"), QStringLiteral("x.pdf"), kSample};
    const CommandLineOptions o = ParseCommandLine(args).options;
    RecordingPrinter cli;
    QString e;
    QTextStream es(&e);
    ASSERT_TRUE(PrintCommandLinePages(o, cli, es)) << e.toStdString();

    // The fake platform's recorder collects what the window prints, and its endProcessCalls and
    // started record any attempt to end the program or start another.
    FakePlatform fake;
    MainWindow form(dir.path(), QStringList());
    StandaloneSession session(form);
    form.setStandalone(dir.file(QStringLiteral("data")));
    form.model().setCallsignOption(o.callsign);
    ASSERT_TRUE(form.load());
    session.attach();
    ASSERT_TRUE(session.openLog(kSample));
    session.chooseAward(Award::Jcc, true);
    RunChoices c;
    c.format = Format80;
    c.remarks.Qth = true;
    c.narrowPitch = true;
    form.applyChoices(c);
    // startPrint prints the pages synchronously, so the recorder holds every mark once it returns.
    form.startPrint();

    const auto a = cli.marks;
    const auto b = fake.recorder.marks;
    // The two mark lists must agree in length and order, and each pair in text, exact position,
    // font, size, stretch and weight.
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].text, b[i].text) << i;
        EXPECT_DOUBLE_EQ(a[i].x, b[i].x) << i;
        EXPECT_DOUBLE_EQ(a[i].y, b[i].y) << i;
        EXPECT_EQ(a[i].font, b[i].font) << i;
        EXPECT_EQ(a[i].size, b[i].size) << i;
        EXPECT_EQ(a[i].stretch, b[i].stretch) << i;
        EXPECT_EQ(a[i].weight, b[i].weight) << i;
    }
    EXPECT_EQ(fake.endProcessCalls, 0) << "the window stays for the next list";
    EXPECT_TRUE(fake.started.empty());
}

TEST_F(CommandLineRunTest, ElogHoldsTheSelectionWithTheReferenceInItsNumberColumn)
{
    // The WAJA selection is written as an electronic log.
    ASSERT_EQ(run({QStringLiteral("--award"), QStringLiteral("waja"), QStringLiteral("--elog"), dir.file(QStringLiteral("JARL.txt")), kSample}), ExitOk) << err.toStdString();
    // The file is read back through fromAnsi and split at CRLF, with empty lines dropped.
    const QStringList lines = fromAnsi(dir.read(QStringLiteral("JARL.txt"))).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // The first three lines are a header, the second of them carrying the callsign, and the
    // contact lines follow.
    ASSERT_GE(lines.size(), 4);
    EXPECT_TRUE(lines[1].contains(QStringLiteral("JA1XYZ")));
    // One line a prefecture, in number order, the prefecture in the number column.
    QStringList prefectures;
    // The second tab-separated field is the number column, which here holds the prefecture's
    // reference.
    for (const QString& l : lines.mid(3))
        prefectures << l.section(QLatin1Char('\t'), 1, 1);
    QStringList sorted = prefectures;
    sorted.sort();
    EXPECT_EQ(prefectures, sorted);
    // removeDuplicates returns how many entries it removed, so 0 means every prefecture has
    // exactly one line.
    EXPECT_EQ(prefectures.removeDuplicates(), 0);
    EXPECT_EQ(prefectures.first(), QStringLiteral("01"));
}

// A script that reads standard error sees the program's lines and nothing of
// Qt's own, where Qt has something to say (no XDG_RUNTIME_DIR: cron, root in a
// container); AWARD_DEBUG lets Qt's through.
TEST_F(CommandLineRunTest, StandardErrorHoldsOnlyTheProgramsOwnLines)
{
#if defined(Q_OS_WIN)
    GTEST_SKIP() << "Qt's runtime-folder warning is the freedesktop one's; under wine standard error "
                    "carries wine's own lines too";
#else
    const QStringList noted{QStringLiteral("--award"), QStringLiteral("jcc"), QStringLiteral("--pdf"),
                            dir.file(QStringLiteral("noted.pdf")), kSample};
    const QStringList unreadable{QStringLiteral("--pdf"), dir.file(QStringLiteral("none.pdf")),
                                 dir.file(QStringLiteral("none.adi"))};
    const QStringList mistaken{QStringLiteral("--format"), QStringLiteral("A"), kSample};
    // What the program says, from the same runs in this process.
    run(noted);
    const QString notedSays = err;
    run(unreadable);
    const QString unreadableSays = err;
    // The usage mistake's text is built from ParseCommandLine's error plus the hint to --help.
    const QString mistakenSays = QStringLiteral("award-log-print: %1\n使い方は award-log-print --help で表示します\n")
                                     .arg(ParseCommandLine(mistaken).error);
    ASSERT_TRUE(notedSays.startsWith(QStringLiteral("award-log-print: "))) << "the sample's note";
    ASSERT_FALSE(unreadableSays.isEmpty());

    struct Case {
        const char* name;
        QStringList args;
        int status;
        QString programSays;
        bool qtStarts; // else the program ends before Qt has anything to say
    } cases[] = {
        {"a PDF written, with a note on the log", noted, ExitOk, notedSays, true},
        {"a log that cannot be read", unreadable, ExitFailed, unreadableSays, true},
        {"a mistake in the options", mistaken, ExitUsage, mistakenSays, true},
        // Qt would end it saying only that its platform plugin failed.
        {"the window, with no screen", {kSample}, ExitFailed,
         QStringLiteral("award-log-print: %1\n").arg(NoDisplayText()), false},
    };
    // Every case runs twice, first without AWARD_DEBUG and then with it.
    for (const bool debug : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (debug ? ", AWARD_DEBUG=1" : ""));
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.file(QStringLiteral("config")));
            env.insert(QStringLiteral("XDG_DATA_HOME"), dir.file(QStringLiteral("data")));
            // Without XDG_RUNTIME_DIR Qt warns as it starts, and with every display variable
            // removed there is no screen.
            env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
            env.remove(QStringLiteral("DISPLAY"));
            env.remove(QStringLiteral("WAYLAND_DISPLAY"));
            env.remove(QStringLiteral("QT_QPA_PLATFORM"));
            env.remove(QStringLiteral("AWARD_DEBUG"));
            if (debug)
                env.insert(QStringLiteral("AWARD_DEBUG"), QStringLiteral("1"));
            QProcess p;
            p.setProcessEnvironment(env);
            // In the language of the texts this process holds, whatever the locale.
            p.start(QStringLiteral(AWARD_BINARY), QStringList{QStringLiteral("--lang"), QStringLiteral("ja")} + c.args);
            ASSERT_TRUE(p.waitForFinished(60000));
            const QString said = QString::fromUtf8(p.readAllStandardError());
            EXPECT_EQ(p.exitCode(), c.status) << said.toStdString();
            // With AWARD_DEBUG, Qt's warning about the runtime folder must get through next to the
            // program's own lines. In every other run standard error must be exactly the program's
            // text. The window case expects the same in both modes, since it ends before Qt says
            // anything.
            if (debug && c.qtStarts) {
                EXPECT_TRUE(said.contains(QStringLiteral("XDG_RUNTIME_DIR"))) << said.toStdString();
                EXPECT_TRUE(said.contains(c.programSays)) << said.toStdString();
            } else {
                EXPECT_EQ(said, c.programSays);
            }
        }
    }
#endif
}
