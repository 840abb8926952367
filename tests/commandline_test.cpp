/*
 * Tests two entry points of the command line. `DetectStartMode` decides from the arguments, and
 * from the raw command line where given, whether the program was called by the family with an
 * environment file or runs standalone. `ParseCommandLine` turns arguments into options, applies
 * defaults and page ranges, and gives an error message naming the faulty word. Each test is a
 * table of cases run in a loop, with the arguments printed on failure.
 */
#include "cli/CommandLine.h"
#include "print/RunChoices.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

TEST(StartMode, TheFamilysCallIsToldApartFromEveryOther)
{
    TempFolder dir;
    // An existing file with no log suffix, used to show that a whole existing path counts as
    // standalone.
    const QString log = dir.write(QStringLiteral("mylog.txt"), "x");
    // Only the file's name and existence matter to start-up detection; its content is not read
    // here.
    const QString env = dir.write(QStringLiteral("ZAROZUV.ENV"), "#90,JA1XYZ\r\n");
    struct Case {
        QStringList args;
        StartMode mode;
    } cases[] = {
        {{}, StartMode::Standalone},
        {{QStringLiteral("@") + env}, StartMode::Family},
        {{QStringLiteral(" ") + env}, StartMode::Family},                 // a blank as the leading character
        {{QStringLiteral("@/no/such/ZAROZUV.ENV")}, StartMode::Family},    // start-up reports the missing file
        {{QStringLiteral("@/My"), QStringLiteral("Folder/ZAROZUV.ENV")}, StartMode::Family}, // a path with a blank, unquoted
        {{QStringLiteral("-/path/ZAROZUV.ENV")}, StartMode::Family},       // "-" as the leading character
        {{QStringLiteral("mylog.adi")}, StartMode::Standalone},            // a log, even one that is not there
        {{QStringLiteral("/x/LOG.ADIF")}, StartMode::Standalone},
        {{QStringLiteral("a.adx")}, StartMode::Standalone},
        {{log}, StartMode::Standalone},                                    // any existing file named whole
        {{QStringLiteral("--help")}, StartMode::Standalone},
        {{QStringLiteral("-h")}, StartMode::Standalone},
        {{QStringLiteral("--pdf"), QStringLiteral("out.pdf"), QStringLiteral("log.adi")}, StartMode::Standalone},
    };
    // Arguments are joined with `|` in the failure message, so cases split at a blank stay
    // readable.
    for (const Case& c : cases)
        EXPECT_EQ(DetectStartMode(c.args), c.mode) << c.args.join(QLatin1Char('|')).toStdString();

    // Where the raw command line is kept, a leading blank is the family's
    // leading character, even though the argument list lost it.
    EXPECT_EQ(DetectStartMode({env}, QStringLiteral(" ") + env), StartMode::Family);
    // The same argument without a blank in the raw line: nothing marks a family call, so
    // standalone.
    EXPECT_EQ(DetectStartMode({env}, env), StartMode::Standalone);
    // A path with a blank arrives split in two arguments; the raw line's leading blank still marks
    // it as a family call.
    EXPECT_EQ(DetectStartMode({QStringLiteral("C:\\My"), QStringLiteral("Folder\\ZAROZUV.ENV")}, QStringLiteral(" C:\\My Folder\\ZAROZUV.ENV")),
              StartMode::Family);
    // A launcher that writes two blanks after the program's name.
    EXPECT_EQ(DetectStartMode({QStringLiteral("--help")}, QStringLiteral(" --help")), StartMode::Standalone);
    // A leading blank in front of options and a log does not make a family call; only what follows
    // the blank decides.
    EXPECT_EQ(DetectStartMode({QStringLiteral("--pdf"), QStringLiteral("a.pdf"), QStringLiteral("b.adi")}, QStringLiteral(" --pdf a.pdf b.adi")),
              StartMode::Standalone);
    // A leading blank in front of a plain log path also stays standalone.
    EXPECT_EQ(DetectStartMode({QStringLiteral("C:\\logs\\my.adi")}, QStringLiteral(" C:\\logs\\my.adi")), StartMode::Standalone);
}

TEST(CommandLine, OptionsAreTaken)
{
    const CommandLineParse p = ParseCommandLine(
        {QStringLiteral("--award"), QStringLiteral("JCC"), QStringLiteral("--unconfirmed"), QStringLiteral("--band=7"),
         QStringLiteral("--format"), QStringLiteral("b"), QStringLiteral("--narrow"), QStringLiteral("--no-rules"),
         QStringLiteral("--no-certification"), QStringLiteral("--pages"), QStringLiteral("2-5"),
         QStringLiteral("--remark"), QStringLiteral("gl"), QStringLiteral("--callsign"), QStringLiteral("JA1XYZ"),
         QStringLiteral("--pdf"), QStringLiteral("out.pdf"), QStringLiteral("log.adi")});
    ASSERT_TRUE(p.ok) << p.error.toStdString();
    const CommandLineOptions& o = p.options;
    // The award name is stored in lower case, so `JCC` becomes `jcc`.
    EXPECT_EQ(o.award, QStringLiteral("jcc"));
    EXPECT_TRUE(o.unconfirmed);
    EXPECT_EQ(o.band, QStringLiteral("7"));
    EXPECT_EQ(o.format, FormatListB);
    EXPECT_TRUE(o.narrow);
    EXPECT_FALSE(o.rules);
    EXPECT_TRUE(o.certificationOff);
    // `2-5` gives first page 2 and last page 5.
    EXPECT_EQ(o.firstPage, 2);
    EXPECT_EQ(o.lastPage, 5);
    // The remark is stored in upper case, so `gl` becomes `GL`.
    EXPECT_EQ(o.remark, QStringLiteral("GL"));
    EXPECT_EQ(o.callsign, QStringLiteral("JA1XYZ"));
    EXPECT_EQ(o.pdfPath, QStringLiteral("out.pdf"));
    EXPECT_EQ(o.logPath, QStringLiteral("log.adi"));
    EXPECT_TRUE(o.batch());

    const CommandLineOptions d = ParseCommandLine({QStringLiteral("log.adi")}).options;
    // Defaults for a bare log: every award, the 40 format, rules printed, and pages from 1 with 0
    // as the last page, meaning no end.
    EXPECT_EQ(d.award, QStringLiteral("all"));
    EXPECT_EQ(d.format, Format40);
    EXPECT_TRUE(d.rules);
    EXPECT_EQ(d.firstPage, 1);
    EXPECT_EQ(d.lastPage, 0);
    // A log alone opens interactively; only an output option such as `--pdf` makes a batch run.
    EXPECT_FALSE(d.batch());
}

TEST(CommandLine, PageRanges)
{
    struct Case {
        const char* pages;
        int first, last;
    } cases[] = {{"3", 3, 3}, {"3-", 3, 0}, {" 2 - 4 ", 2, 4}, {"1-1", 1, 1}};
    for (const Case& c : cases) {
        const CommandLineParse p = ParseCommandLine({QStringLiteral("--pages"), QString::fromLatin1(c.pages), QStringLiteral("l.adi")});
        ASSERT_TRUE(p.ok) << c.pages;
        EXPECT_EQ(p.options.firstPage, c.first) << c.pages;
        EXPECT_EQ(p.options.lastPage, c.last) << c.pages;
    }
}

TEST(CommandLine, MistakesAreNamed)
{
    struct Case {
        QStringList args;
        const char* named;   // the message names this
    } cases[] = {
        {{QStringLiteral("--colour")}, "--colour"},
        {{QStringLiteral("--award"), QStringLiteral("dxcc"), QStringLiteral("l.adi")}, "dxcc"},
        {{QStringLiteral("--format"), QStringLiteral("60"), QStringLiteral("l.adi")}, "60"},
        {{QStringLiteral("--pages"), QStringLiteral("5-2"), QStringLiteral("l.adi")}, "5-2"},
        {{QStringLiteral("--pages"), QStringLiteral("0"), QStringLiteral("l.adi")}, "0"},
        {{QStringLiteral("--pages"), QStringLiteral("two"), QStringLiteral("l.adi")}, "two"},
        {{QStringLiteral("--remark"), QStringLiteral("Rmk3"), QStringLiteral("l.adi")}, "Rmk3"},
        {{QStringLiteral("--pdf"), QStringLiteral("o.pdf")}, "--pdf"},
        {{QStringLiteral("--pdf"), QStringLiteral("o.pdf"), QStringLiteral("--elog"), QStringLiteral("j.txt"), QStringLiteral("l.adi")}, "--elog"},
        {{QStringLiteral("a.adi"), QStringLiteral("b.adi")}, "b.adi"},
        {{QStringLiteral("--band")}, "--band"},
    };
    // Covers an unknown option, bad values, `--pdf` without a log, two outputs at once, two logs,
    // and a missing value; each error must contain the word shown.
    for (const Case& c : cases) {
        const CommandLineParse p = ParseCommandLine(c.args);
        EXPECT_FALSE(p.ok) << c.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(p.error.contains(QString::fromLatin1(c.named))) << p.error.toStdString();
    }
}
