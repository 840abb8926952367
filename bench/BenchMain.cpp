// Benchmarks of the start-up scan, the time to the shown main window, the print
// run and the electronic log. Each case runs in a process of its own so that
// the peak memory it reports is the case's own; tools/bench.sh drives them.
//
//   award-bench make DIR CONTACTS        lays out a program folder with a work file
//   award-bench scan DIR [REPS]          start-up scan of DIR/data/Work.Txt
//   award-bench window DIR [REPS]        process start to main window painted
//   award-bench print DIR FORMAT [REPS]  print run to PDF, sheet drawn; FORMAT 40, 80 or B
//   award-bench elog DIR [REPS]          electronic-log run, and the writer alone
//   award-bench award-select CONTACTS [REPS]  award selection and band table, contacts made in memory
//   award-bench refs-load REPS           the League's built-in lists read into their table
//   award-bench award-summary CONTACTS [REPS]  progress summaries of a log of the list's numbers
//   award-bench league-awards CONTACTS [REPS]  every League award's choice, band table and summary
//   award-bench adif-make FILE CONTACTS  writes an ADIF export (.adi) of realistic contacts
//   award-bench adif-open FILE [REPS]    reads it into contacts (ReadLogFile)
//   award-bench summary-map FILE [REPS]  after the log is open: summary and map file (SVG, PNG) of JCC and WAJA
//   award-bench hamlog-make BASE CONTACTS writes the same contacts as BASE.csv (HAMLOG) and BASE.adi
//   award-bench hamlog-open FILE [REPS]  reads the CSV into contacts (ReadLogFile)
//   award-bench pdf-one DIR [REPS]       every page of the 40-station run into one PDF file (PDFファイルに保存)
//   award-bench preview DIR [REPS]       印刷プレビュー to its first page shown, then to its last page

#include "ui/MainWindow.h"
#include "support/MainWindowControls.h"
#include "records/WorkFile.h"
#include "award/AwardSelection.h"
#include "award/ProgressSummary.h"
#include "award/ReferenceList.h"
#include "bench/BenchAdif.h"
#include "bench/BenchFolder.h"
#include "bench/BenchHamlog.h"
#include "bench/BenchPlatform.h"
#include "elog/ElogWriter.h"
#include "logread/LogReader.h"
#include "map/MapFile.h"
#include "platform/Fonts.h"
#include "desktop/QtPrinter.h"
#include "platform/RecordingPrinter.h"
#include "ui/PreviewWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QProcess>
#include <QBuffer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

namespace {

using Clock = std::chrono::steady_clock;

qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

double peakMiB()
{
#ifdef Q_OS_UNIX
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0; // KiB on Linux
#else
    return 0.0;
#endif
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Processor time of the whole process (every thread), in ms.
double cpuMs()
{
#ifdef Q_OS_UNIX
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
#else
    return 0.0;
#endif
}

// Processor time of the runs of the last timeRuns(): on a busy machine the
// elapsed time also holds the waits for a processor.
std::vector<double> lastCpu;

// Runs body reps times and returns the milliseconds of each run.
std::vector<double> timeRuns(int reps, const std::function<void()>& body)
{
    std::vector<double> ms;
    lastCpu.clear();
    for (int i = 0; i < reps; ++i) {
        QElapsedTimer t;
        const double cpu = cpuMs();
        t.start();
        body();
        ms.push_back(t.nsecsElapsed() / 1e6);
        lastCpu.push_back(cpuMs() - cpu);
    }
    return ms;
}

void report(const char* what, int contacts, int pages, const std::vector<double>& ms)
{
    const double m = median(ms);
    const double lo = *std::min_element(ms.begin(), ms.end());
    const double hi = *std::max_element(ms.begin(), ms.end());
    std::printf("%-14s %6d contacts %4d pages  median %9.2f ms (min %.2f, max %.2f, %zu runs)  %7.3f us/contact",
                what, contacts, pages, m, lo, hi, ms.size(), m * 1000.0 / std::max(contacts, 1));
    if (pages > 0)
        std::printf("  %6.2f ms/page", m / pages);
    if (!lastCpu.empty())
        std::printf("  cpu %.2f ms", median(lastCpu));
    std::printf("  peak %.1f MiB\n", peakMiB());
    std::fflush(stdout);
}

int usage()
{
    std::fprintf(stderr, "usage: award-bench make DIR CONTACTS | scan DIR [REPS] | window DIR [REPS]\n"
                         "                   | print DIR 40|80|B [REPS] | elog DIR [REPS]\n"
                         "                   | award-select CONTACTS [REPS] | refs-load REPS\n"
                         "                   | award-summary CONTACTS [REPS] | league-awards CONTACTS [REPS]\n"
                         "                   | adif-make FILE CONTACTS | adif-open FILE [REPS]\n"
                         "                   | summary-map FILE [REPS]\n"
                         "                   | hamlog-make BASE CONTACTS | hamlog-open FILE [REPS]\n"
                         "                   | pdf-one DIR [REPS] | preview DIR [REPS]\n");
    return 2;
}

int contactsIn(const QString& folder)
{
    return ScanWorkFile(QDir(folder).filePath(QStringLiteral("data/Work.Txt"))).bandCounts[0];
}

int runScan(const QString& folder, int reps)
{
    const QString path = QDir(folder).filePath(QStringLiteral("data/Work.Txt"));
    int contacts = 0;
    const auto ms = timeRuns(reps, [&] { contacts = ScanWorkFile(path).bandCounts[0]; });
    report("scan", contacts, 0, ms);
    return 0;
}

// Parent side: starts this program as the child below and takes the time from
// just before the start to the child's first painted main window.
int runWindow(const QString& folder, int reps)
{
    std::vector<double> total, load, paint;
    for (int i = 0; i < reps; ++i) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(env);
        const qint64 t0 = nowNs();
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("window-child"), folder, QString::number(t0)});
        if (!child.waitForFinished(60000) || child.exitCode() != 0) {
            std::fprintf(stderr, "window child failed\n");
            return 1;
        }
        // "<entered> <loaded> <painted>" in ns of the steady clock
        const QList<QByteArray> parts = child.readAllStandardOutput().trimmed().split(' ');
        if (parts.size() != 3)
            return 1;
        total.push_back((parts[2].toLongLong() - t0) / 1e6);
        load.push_back((parts[1].toLongLong() - parts[0].toLongLong()) / 1e6);
        paint.push_back((parts[2].toLongLong() - parts[1].toLongLong()) / 1e6);
    }
    const int contacts = contactsIn(folder);
    lastCpu.clear();
    report("window shown", contacts, 0, total);
    std::printf("%-14s main() to load done: median %.2f ms; then show to first paint: median %.2f ms\n",
                "", median(load), median(paint));
    return 0;
}

// Child side: what main() does, in the bench folder, until the window is painted.
int runWindowChild(int argc, char* argv[], const QString& folder)
{
    const qint64 entered = nowNs();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("award-log-print"));
    installFontSubstitutions();
    BenchPlatform platform(std::make_unique<QtPrinter>(folder));
    setPlatform(&platform);

    MainWindow form(folder, {QStringLiteral("@") + QDir(folder).filePath(QStringLiteral("ZAROZUV.ENV"))});
    if (!form.load())
        return 1;
    const qint64 loaded = nowNs();

    struct PaintWatch : QObject {
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint && !seen) {
                seen = true;
                // Once this paint and its flush are done.
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            }
            return false;
        }
        bool seen = false;
    } watch;
    form.installEventFilter(&watch);
    form.show();
    app.exec();
    const qint64 painted = nowNs();
    std::printf("%lld %lld %lld\n", (long long)entered, (long long)loaded, (long long)painted);
    return platform.messages ? 1 : 0;
}

// A main window loaded as at start-up, on the bench platform.
struct LoadedForm {
    explicit LoadedForm(const QString& folder)
        : form(folder, {QStringLiteral("@") + QDir(folder).filePath(QStringLiteral("ZAROZUV.ENV"))})
    {
        loaded = form.load();
    }
    MainWindow form;
    bool loaded = false;
};

int pdfFilesIn(const QString& folder)
{
    return int(QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files).size());
}

void clearPdfFolder(const QString& folder)
{
    QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.pdf")}, QDir::Files))
        dir.remove(name);
}

int runPrint(const QString& folder, const QByteArray& format, int reps)
{
    auto* printer = new QtPrinter(folder);
    printer->setDestination(QtPrinter::Destination::PdfFolder);
    BenchPlatform platform{std::unique_ptr<PrinterObject>(printer)};
    setPlatform(&platform);
    LoadedForm lf(folder);
    if (!lf.loaded)
        return 1;
    MainWindow& f = lf.form;
    const int code = format == "80" ? Format80 : format == "B" ? FormatListB : Format40;
    ui(f).formatButtons[code]->setChecked(true);
    f.formatChosen(code);
    ui(f).rulesCheck->setChecked(true); // the sheet is drawn
    const int contacts = f.model().scan().bandCounts[0];
    const int pages = f.pageCount();

    const QString pdf = printer->pdfFolder();
    int files = 0;
    const auto ms = timeRuns(reps, [&] {
        clearPdfFolder(pdf);
        ui(f).startPageEdit->setText(QStringLiteral("1"));
        ui(f).endPageEdit->setText(QString::number(pages));
        f.startPrint();
        files = pdfFilesIn(pdf);
    });
    if (files != pages || platform.messages) {
        std::fprintf(stderr, "print run made %d files for %d pages\n", files, pages);
        return 1;
    }
    qint64 bytes = 0;
    for (const QFileInfo& fi : QDir(pdf).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files))
        bytes += fi.size();
    const QByteArray what = "print " + (format == "B" ? QByteArray("List B") : format + "st.");
    report(what.constData(), contacts, pages, ms);
    std::printf("%-14s %d PDF files, %.1f KiB a page\n", "", files, bytes / 1024.0 / std::max(files, 1));
    clearPdfFolder(pdf);
    return 0;
}

int runElog(const QString& folder, int reps)
{
    BenchPlatform platform(std::make_unique<RecordingPrinter>());
    setPlatform(&platform);
    LoadedForm lf(folder);
    if (!lf.loaded)
        return 1;
    MainWindow& f = lf.form;
    ui(f).formatButtons[FormatElog]->setChecked(true);
    f.formatChosen(FormatElog);
    const int contacts = f.model().scan().bandCounts[0];
    const QString log = ElogFilePath(folder);

    // The whole run: reading the work file and writing the log.
    const auto run = timeRuns(reps, [&] { f.startPrint(); });
    if (platform.messages || !QFileInfo::exists(log)) {
        std::fprintf(stderr, "electronic log not written\n");
        return 1;
    }
    report("elog run", contacts, 0, run);

    // The writer alone, on records read beforehand.
    std::vector<Record> records;
    {
        QFile work(f.model().workFilePath());
        work.open(QIODevice::ReadOnly);
        RecordReader reader(&work);
        Record r;
        while (reader.next(r))
            records.push_back(r);
    }
    const auto write = timeRuns(reps, [&] {
        ElogWriter m(folder, f.model().applicantCallsign(), [] { return ElogRemarks{}; });
        for (const Record& r : records)
            m.ElogWriteRecord(r);
        m.ElogFinish();
    });
    report("elog writer", contacts, 0, write);
    std::printf("%-14s (the writer case holds every record in memory; its peak is the benchmark's)\n", "");
    return 0;
}

// A log as an award applicant has it: mostly confirmed Japanese stations, city
// numbers with some wards, gun numbers and numbers that lost their zero.
ContactList awardLog(int count)
{
    std::mt19937 rng(20240101);
    auto num = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    static const char* const bands[] = {"7", "7", "7", "14", "14", "21", "21", "3.5", "10", "18",
                                        "24", "28", "50", "50", "144", "430", "1.9", "1200"};
    static const char* const modes[] = {"CW", "CW", "SSB", "SSB", "FT8", "FT8", "FM", "RTTY"};
    ContactList log;
    log.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        Contact c;
        QString county;
        switch (num(0, 9)) {
        case 0: county = QStringLiteral("%1").arg(num(1, 47) * 100 + num(1, 60), 4, 10, QLatin1Char('0')) + QStringLiteral("%1").arg(num(1, 30), 2, 10, QLatin1Char('0')); break;
        case 1: county = QStringLiteral("%1").arg(num(101, 999)); break;
        case 2: case 3: county = QStringLiteral("%1").arg(num(1, 47) * 1000 + num(1, 40), 5, 10, QLatin1Char('0')) + (num(0, 1) ? QStringLiteral("A") : QString()); break;
        case 4: break;
        default: county = QStringLiteral("%1").arg(num(1, 47) * 100 + num(1, 60), 4, 10, QLatin1Char('0'));
        }
        c.county = county;
        c.state = QString::number(num(1, 47));
        c.record[WorkField::Jcc] = county;
        c.record[WorkField::Band] = QString::fromLatin1(bands[num(0, 17)]);
        c.record[WorkField::Mode] = QString::fromLatin1(modes[num(0, 7)]);
        c.record[WorkField::Date] = QStringLiteral("%1%2%3").arg(num(2015, 2024)).arg(num(1, 12), 2, 10, QLatin1Char('0')).arg(num(1, 28), 2, 10, QLatin1Char('0'));
        c.record[WorkField::Callsign] = (num(0, 9) ? QStringLiteral("JA%1ABC") : QStringLiteral("W%1AW")).arg(num(0, 9));
        c.setTimeOn(QStringLiteral("%1").arg(num(0, 23) * 100 + num(0, 59), 4, 10, QLatin1Char('0')));
        c.dxcc = num(0, 4) ? (c.record[WorkField::Callsign].startsWith(u'J') ? 339 : 291) : -1;
        c.confirmed = num(0, 9) < 7;
        log.push_back(std::move(c));
    }
    return log;
}

int runAwardSelect(int count, int reps)
{
    const ContactList log = awardLog(count);
    for (Award award : {Award::All, Award::Jcc, Award::Jcg, Award::Waja}) {
        const QByteArray name = AwardName(award).toLatin1();
        size_t picks = 0;
        auto ms = timeRuns(reps, [&] { picks = SelectContacts(log, {award, false, QString()}).picks.size(); });
        report(("select " + name).constData(), count, 0, ms);
        ms = timeRuns(reps, [&] { SelectContacts(log, {award, false, QStringLiteral("7")}); });
        report(("select " + name + " 7").constData(), count, 0, ms);
        int listed = 0;
        ms = timeRuns(reps, [&] { listed = ScanSelection(log, award, false).bandCounts[0]; });
        report(("bands " + name).constData(), count, 0, ms);
        std::printf("%-14s %zu listed (band table says %d)\n", "", picks, listed);
    }
    return 0;
}

int runRefsLoad(int reps)
{
    // The first use in a process, as the program meets it (resource opened, table built).
    QElapsedTimer first;
    first.start();
    const size_t entries = ReferenceList::BuiltIn().entries().size();
    std::printf("%-14s %zu entries  first use %.2f ms\n", "refs first", entries, first.nsecsElapsed() / 1e6);
    const auto ms = timeRuns(reps, [&] {
        ReferenceList list;
        QString error;
        if (!ReferenceList::LoadFiles(QStringLiteral(":/jarl-refs/no_list.json"),
                                      QStringLiteral(":/jarl-refs/pref_list.json"), list, &error))
            std::fprintf(stderr, "%s\n", qPrintable(error));
    });
    report("refs load", int(entries), 0, ms);
    return 0;
}

// A log whose numbers come from the League's list (current and deleted, as a
// long-kept log has them), with one in fifty mistyped.
ContactList summaryLog(int count)
{
    ContactList log = awardLog(count);
    const ReferenceList& list = ReferenceList::BuiltIn();
    std::mt19937 rng(11);
    auto num = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const int n = int(list.entries().size());
    for (Contact& c : log) {
        if (num(0, 49) == 0)
            continue; // keeps awardLog's made-up number
        const ReferenceList::Entry& e = list.entries()[size_t(num(0, n - 1))];
        QString county = list.number(e);
        if (e.kind == ReferenceKind::Gun && num(0, 3) == 0)
            county += QLatin1Char('B');
        c.county = county;
        c.record[WorkField::Jcc] = county;
        c.state = num(0, 2) ? county.left(2) : QString();
    }
    return log;
}

int runAwardSummary(int count, int reps)
{
    const ContactList log = summaryLog(count);
    const ReferenceList& list = ReferenceList::BuiltIn();
    for (Award award : {Award::Jcc, Award::Jcg, Award::Waja}) {
        const QByteArray name = AwardName(award).toLatin1();
        ProgressSummary s;
        auto ms = timeRuns(reps, [&] { s = SummarizeProgress(log, award, QString(), false, list); });
        report(("summary " + name).constData(), count, 0, ms);
        std::printf("%-14s %s, %zu notes\n", "", qPrintable(SummaryTotalsLine(s)), s.notes.size());
        ms = timeRuns(reps, [&] { s = SummarizeProgress(log, award, QStringLiteral("7"), false, list); });
        report(("summary " + name + " 7").constData(), count, 0, ms);
    }
    return 0;
}

// summaryLog's contacts with the stations a long-kept log meets: a pool of
// 20,000 calls, some portable, some worked from many places, and the power
// and propagation the endorsements read.
ContactList leagueLog(int count)
{
    ContactList log = summaryLog(count);
    std::mt19937 rng(26);
    auto num = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const char* prefixes[] = {"JA", "JH", "JR", "JE", "JF", "JG", "JI", "JJ", "JK", "JL", "JM", "JN", "JO", "JP", "JQ", "JS", "7K", "7L", "7M", "7N"};
    for (Contact& c : log) {
        const int station = num(0, 19999);
        QString call = QStringLiteral("%1%2%3").arg(QLatin1String(prefixes[station % 20])).arg(station / 20 % 10)
                           .arg(QChar(u'A' + station / 200 % 26)) + QStringLiteral("%1").arg(QChar(u'A' + station % 26));
        if (num(0, 9) == 0)
            call += QStringLiteral("/%1").arg(num(0, 9));
        c.record[WorkField::Callsign] = call;
        c.dxcc = 339;
        c.txPower = num(0, 3) ? float(num(1, 100)) : -1;
        c.setPropMode(num(0, 49) ? QString() : QStringLiteral("SAT"));
        c.setMode(c.record[WorkField::Mode]);
    }
    return log;
}

int runLeagueAwards(int count, int reps)
{
    const ContactList log = leagueLog(count);
    const ReferenceList& list = ReferenceList::BuiltIn();
    const std::vector<int> seasons = SeasonsInLog(log);
    for (const AwardRules& rules : AllAwardRules()) {
        if (rules.award == Award::All)
            continue;
        const QByteArray name = AwardName(rules.award).toLatin1();
        SelectionOptions o;
        o.award = rules.award;
        o.references = &list;
        o.season = seasons.empty() ? 0 : seasons.back(); // the log runs from 2015: the first season it has
        if (rules.seasonal)
            o.season = 2020;
        size_t picks = 0;
        auto ms = timeRuns(reps, [&] { picks = SelectContacts(log, o).picks.size(); });
        report(("choice " + name).constData(), count, 0, ms);
        ms = timeRuns(reps, [&] { ScanSelection(log, o); });
        report(("bands " + name).constData(), count, 0, ms);
        ProgressSummary s;
        ms = timeRuns(reps, [&] { s = SummarizeProgress(log, o, list); });
        report(("summary " + name).constData(), count, 0, ms);
        o.endorsements = {.mode = QStringLiteral("CW"), .qrp = true};
        ms = timeRuns(reps, [&] { SelectContacts(log, o); });
        report(("choice " + name + " CW QRP").constData(), count, 0, ms);
        std::printf("%-14s %zu listed; %s\n", "", picks, qPrintable(SummaryTotalsLine(s)));
    }
    return 0;
}

// From the open log to the map file written, as --summary-map runs: the
// summary, the map's figures, the drawing and the file. The first run also
// reads the outlines (once a process); it is reported apart.
int runSummaryMap(const QString& path, int reps)
{
    const LogReadResult r = ReadLogFile(path);
    if (r.contacts.empty()) {
        std::fprintf(stderr, "%s: no contacts\n", qPrintable(path));
        return 1;
    }
    const int contacts = int(r.contacts.size());
    const ReferenceList& list = ReferenceList::BuiltIn();
    QTemporaryDir dir;
    for (const char* suffix : {"svg", "png"}) {
        for (Award award : {Award::Jcc, Award::Waja}) {
            const QString file = dir.filePath(QStringLiteral("map.") + QLatin1String(suffix));
            bool ok = true;
            const auto body = [&] {
                const ProgressSummary s = SummarizeProgress(r.contacts, award, QString(), false, list);
                QString error;
                ok = ok && WriteMapFile(BuildSummaryMap(s), file, &error);
            };
            static bool first = true;
            if (first) {
                first = false;
                report("map first run", contacts, 0, timeRuns(1, body));
            }
            const QByteArray what = "map " + AwardName(award).toLatin1() + " " + suffix;
            report(what.constData(), contacts, 0, timeRuns(reps, body));
            if (!ok) {
                std::fprintf(stderr, "%s: not written\n", qPrintable(file));
                return 1;
            }
            std::printf("%-14s %.1f KiB file\n", "", QFileInfo(file).size() / 1024.0);
        }
    }
    // Where the time of a PNG goes.
    ProgressSummary s;
    SummaryMap map;
    MapScene scene;
    report("  summary jcc", contacts, 0, timeRuns(reps, [&] { s = SummarizeProgress(r.contacts, Award::Jcc, QString(), false, list); }));
    report("  figures", contacts, 0, timeRuns(reps, [&] { map = BuildSummaryMap(s); }));
    report("  layout", contacts, 0, timeRuns(reps, [&] { scene = LayOutMap(map); }));
    report("  svg text", contacts, 0, timeRuns(reps, [&] { (void)MapSvg(map, scene); }));
    report("  png drawn", contacts, 0, timeRuns(reps, [&] { (void)MapImage(scene); }));
    report("  png whole", contacts, 0, timeRuns(reps, [&] { (void)MapPng(scene); }));
    return 0;
}

// Each run's contacts are gone before the next starts, so the peak is one run's.
int runLogOpen(const char* what, const QString& path, int reps)
{
    int contacts = 0;
    qint64 problems = 0;
    const auto ms = timeRuns(reps, [&] {
        const LogReadResult r = ReadLogFile(path);
        contacts = int(r.contacts.size());
        problems = r.problemCount;
    });
    if (contacts == 0 || problems) {
        std::fprintf(stderr, "%s: %d contacts, %lld problems\n", what, contacts, (long long)problems);
        return 1;
    }
    report(what, contacts, 0, ms);
    std::printf("%-14s %.1f MiB file\n", "", QFileInfo(path).size() / 1048576.0);
    return 0;
}

} // namespace

int runPdfOne(const QString& folder, int reps)
{
    BenchPlatform platform(std::make_unique<RecordingPrinter>());
    setPlatform(&platform);
    LoadedForm lf(folder);
    if (!lf.loaded)
        return 1;
    MainWindow& f = lf.form;
    ui(f).rulesCheck->setChecked(true); // the sheet is drawn
    const QString path = QDir(folder).filePath(QStringLiteral("all-pages.pdf"));
    platform.saveAs = path;
    const auto ms = timeRuns(reps, [&] {
        QFile::remove(path);
        f.savePdf();
    });
    if (platform.messages != reps) { // one "saved" message a run, nothing else
        std::fprintf(stderr, "saving the PDF file said %d things\n", platform.messages);
        return 1;
    }
    report("one PDF file", f.model().scan().bandCounts[0], f.pageCount(), ms);
    std::printf("%-14s %.1f MiB, %.1f KiB a page\n", "", QFileInfo(path).size() / 1048576.0,
                QFileInfo(path).size() / 1024.0 / std::max(f.pageCount(), 1));
    QFile::remove(path);
    return 0;
}

int runPreview(const QString& folder, int reps)
{
    BenchPlatform platform(std::make_unique<RecordingPrinter>());
    setPlatform(&platform);
    LoadedForm lf(folder);
    if (!lf.loaded)
        return 1;
    MainWindow& f = lf.form;
    ui(f).rulesCheck->setChecked(true);
    std::vector<double> toLast;
    platform.onModal = [&](QDialog& d) {
        // The window comes up with its first page drawn; the last page is the
        // farthest the user can go.
        auto* w = qobject_cast<PreviewWindow*>(&d);
        if (!w || w->pageImage().isNull())
            std::fprintf(stderr, "no page shown\n");
        QElapsedTimer t;
        t.start();
        if (w)
            w->lastPage();
        toLast.push_back(t.nsecsElapsed() / 1e6);
    };
    std::vector<double> toFirst;
    for (int i = 0; i < reps; ++i) {
        std::vector<double> once = timeRuns(1, [&] { f.showPreview(); });
        toFirst.push_back(once[0] - toLast.back());
    }
    lastCpu.clear();
    report("preview first", f.model().scan().bandCounts[0], f.pageCount(), toFirst);
    report("then last page", f.model().scan().bandCounts[0], 1, toLast);
    return platform.modals == reps ? 0 : 1;
}

int main(int argc, char* argv[])
{
    if (argc < 3)
        return usage();
    const QByteArray mode = argv[1];
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const int reps = argc > 3 ? std::max(1, atoi(argv[3])) : 5;

    if (mode == "window-child")
        return runWindowChild(argc, argv, folder);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("award-bench"));
    installFontSubstitutions();

    if (mode == "award-select")
        return runAwardSelect(std::max(1, atoi(argv[2])), reps);
    if (mode == "refs-load")
        return runRefsLoad(std::max(1, atoi(argv[2])));
    if (mode == "award-summary")
        return runAwardSummary(std::max(1, atoi(argv[2])), reps);
    if (mode == "league-awards")
        return runLeagueAwards(std::max(1, atoi(argv[2])), reps);
    if (mode == "make") {
        if (argc < 4)
            return usage();
        QString error;
        if (!MakeBenchFolder(folder, atoi(argv[3]), &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        return 0;
    }
    if (mode == "adif-make") {
        QString error;
        if (argc < 4 || !MakeBenchAdif(folder, atoi(argv[3]), &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        return 0;
    }
    if (mode == "adif-open")
        return runLogOpen("adif open", folder, reps);
    if (mode == "summary-map")
        return runSummaryMap(folder, reps);
    if (mode == "hamlog-make") {
        QString error;
        if (argc < 4 || !MakeBenchHamlogPair(folder, atoi(argv[3]), &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        return 0;
    }
    if (mode == "hamlog-open")
        return runLogOpen("hamlog open", folder, reps);
    if (mode == "scan")
        return runScan(folder, reps);
    if (mode == "window")
        return runWindow(folder, reps);
    if (mode == "print" && argc > 3)
        return runPrint(folder, argv[3], argc > 4 ? std::max(1, atoi(argv[4])) : 3);
    if (mode == "elog")
        return runElog(folder, reps);
    if (mode == "pdf-one")
        return runPdfOne(folder, reps);
    if (mode == "preview")
        return runPreview(folder, reps);
    return usage();
}
