/*
 * Runs the window-less actions: it reads a log into an AppModel, writes summaries, and drives a
 * PrintRun whose host, CommandLineHost, answers every question from choices fixed before the run
 * starts. openLog reads the log and sets the choices every action shares: dates, award,
 * endorsements, season, exclusion mark and new-only. It writes the reader's notes to err. prepare
 * must come after it, because it reads the model's list and scan to fill the host's RunChoices,
 * page count, corrections and callsign, and it stops on an empty choice, a remark not offered, a
 * page out of range or an unknown callsign. RunCommandLine then sends the run to an ElogWriter
 * (through a printer whose pages are not kept) or to a PdfDocumentPrinter. PrintCommandLinePages
 * does the same onto a printer the caller gives.
 */
#include "cli/CommandLineRun.h"
#include "cli/CommandLineTexts.h"

#include "model/AppModel.h"
#include "records/UserSettings.h"
#include "elog/ElogWriter.h"
#include "logread/LogReader.h"
#include "map/MapFile.h"
#include "platform/ConsolePlatform.h"
#include "platform/PdfDocumentPrinter.h"
#include "platform/RecordingPrinter.h"
#include "print/PrintRun.h"
#include "print/PrintTexts.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <limits>

namespace {

// Paths in messages use the platform's separators, so on Windows they show with backslashes.
QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// The command line as the print run's host: every choice fixed for the run.
class CommandLineHost : public PrintRunHost {
public:
    // Filled by prepare(); runChoices() hands the run a copy each time it asks.
    RunChoices choices;
    QString callsign;
    QString commonMode;
    // Pages of the whole list in the chosen format, from PagesFor; zero until prepare() sets it.
    int pageCount = 0;
    // The user's print corrections, read from the settings in prepare() and handed to the run by
    // beginRun().
    float vertical = 0;
    float horizontal = 0;
    // Not owned; set in prepare() and read by openContacts() and contactsName() while the run goes
    // on, so the model must outlive the run.
    const AppModel* model = nullptr;
    QString listBand; // the band asked for: the page header may name the one all share
    // Made by RunCommandLine only for --elog, before the run starts; elogWrite and elogFinish use
    // it directly.
    std::unique_ptr<ElogWriter> elog;
    // Set once a failure has been shown, so that elogFinish does not show a second box for the
    // same writer.
    bool elogFailed = false;
    // Starts as NothingWritten, so a run that never reaches elogFinish is not taken as Complete by
    // RunCommandLine.
    ElogWriter::Finish elogResult = ElogWriter::Finish::NothingWritten;

    RunChoices runChoices() const override { return choices; }
    QString applicantCallsign() const override { return callsign; }
    QString sharedMode() const override { return commonMode; }
    int pagesInRun() const override { return pageCount; }
    // Always agrees to start: the corrections were settled in prepare() and there is no dialog to
    // cancel.
    bool beginRun(float& v, float& h) override
    {
        v = vertical;
        h = horizontal;
        return true;
    }
    // The band asked for on the command line chooses the contacts, not the shared band that the
    // header may show.
    std::unique_ptr<ContactSource> openContacts() override { return model->openContacts(listBand); }
    QString contactsName() const override { return model->contactsName(); }
    // Once it has started, a run is not stopped from the command line; showPage and setBusy have
    // no window to update.
    bool stopAsked() const override { return false; }
    void showPage(int) override {}
    void setBusy(bool) override {}
    // When a record fails, the writer's reason goes to the platform's message box and false tells
    // the run to stop.
    bool elogWrite(const Record& record) override
    {
        if (elog->ElogWriteRecord(record))
            return true;
        platform().messageBox(elog->errorString());
        elogFailed = true;
        return false;
    }
    void elogFinish() override
    {
        elogResult = elog->ElogFinish();
        // A failure already shown by elogWrite is not shown again; only a failure that first
        // appears at finish is reported here.
        if (elogResult == ElogWriter::Finish::Failed && !elogFailed) {
            platform().messageBox(elog->errorString());
            elogFailed = true;
        }
    }
    void runFinished() override {}
};

// The exclusion mark (the option's, else the settings file's) and the new-only
// list; false when the application history cannot be read.
bool applyTopUpOptions(const CommandLineOptions& o, AppModel& model, QTextStream& err)
{
    const QString settings = model.settingsPath();
    // An --exclude-mark that was given wins over the mark saved in the settings file; otherwise
    // the saved mark applies.
    model.setExcludeMark(o.excludeMarkGiven ? o.excludeMark : UserSettings::excludeMark(settings));
    if (!o.newOnly)
        return true;
    // The history is the applicant's: the callsign must be known first.
    model.setCallsignOption(o.callsign);
    model.readStartupSettings();
    // setNewOnly fails when the application history cannot be read; the model's error text is
    // reported and the command stops.
    if (model.setNewOnly(true))
        return true;
    err << "award-log-print: " << model.historyError() << Qt::endl;
    return false;
}

void tell(QTextStream& err, const QString& text)
{
    // Every message starts with the program name, and Qt::endl flushes it, so each line reaches
    // err at once.
    err << "award-log-print: " << text << Qt::endl;
}

// Reads the log and makes the choices every action shares (award, dates);
// what the reader and the League's lists found goes to err. False when the
// command must stop.
bool openLog(const CommandLineOptions& o, AppModel& model, QTextStream& err)
{
    // A damaged list of references is only reported; the log is still read.
    if (const QString damaged = model.referencesMessage(); !damaged.isEmpty())
        tell(err, damaged);
    LogReadResult read;
    // A log that cannot be read stops the command, with read.error as the reason.
    if (!model.openLog(o.logPath, read)) {
        tell(err, read.error);
        return false;
    }
    const QString summary = read.summary();
    if (!summary.isEmpty())
        tell(err, native(o.logPath) + QStringLiteral(": ") + summary);
    const AwardList& list = model.list();
    const std::optional<Award> award = ParseAward(o.award);
    // A fixed-order file lists every contact as it stands, so a specific --award is ignored and
    // the user is told so.
    if (list.fixedOrder() && award && *award != Award::All)
        tell(err, CommandLineTexts::WorkFileInOrder);
    model.chooseDates(o.dates);
    // With no --award, or one that ParseAward does not know, all contacts are chosen.
    model.chooseAward(award.value_or(Award::All), o.unconfirmed);
    model.chooseEndorsements(o.endorsements, o.band); // their number is checked with the options
    if (o.season)
        model.chooseSeason(o.season);
    if (!applyTopUpOptions(o, model, err))
        return false;
    // zerosRestored counts the JCC numbers that were given a leading zero, as the message says.
    if (list.zerosRestored() > 0)
        tell(err, CommandLineTexts::ZerosRestored.arg(list.zerosRestored()));
    // Every contact, not the window's first thirty: standard error can be kept.
    // Written as they come, as tell() would write them joined: a large log
    // has tens of thousands.
    bool first = true;
    // INT_MAX asks for every note. The first line gets the program name and the log path; later
    // lines each start on a new line. For example, three notes give one prefixed line followed by
    // two bare lines.
    model.listNotes(std::numeric_limits<int>::max(), [&](const QString& line) {
        if (first)
            err << "award-log-print: " << native(o.logPath) << ": ";
        else
            err << '\n';
        err << line;
        first = false;
    });
    // If first is still true there were no notes, and nothing is written, not even a newline.
    if (!first)
        err << Qt::endl;
    return true;
}

// Settles every choice of a print run on the open log; false when the
// command must stop (the reason is on err).
bool prepare(const CommandLineOptions& o, AppModel& model, CommandLineHost& host, QTextStream& err)
{
    // Reports the reason and returns false, so each check below stops prepare in one line.
    auto fail = [&](const QString& text) {
        tell(err, text);
        return false;
    };
    const AwardList& list = model.list();

    const WorkFileScan& scan = model.scan();
    host.model = &model;
    RunChoices& c = host.choices;
    // An --elog path makes the run's format the electronic log, whatever --format says.
    const bool elog = !o.elogPath.isEmpty();
    c.format = elog ? FormatElog : o.format;
    c.rules = o.rules;
    c.certificationOff = o.certificationOff;
    c.narrowPitch = o.narrow;
    c.bandFilter = o.band;
    host.listBand = o.band;
    c.fitToColumns = true;
    // With no band, element 0 of the scan's band counts is used; with a band, the list's count for
    // that band.
    const int listed = o.band.isEmpty() ? scan.bandCounts[0] : list.listedCount(o.band);
    // An empty choice stops here, before any output file is made. A fixed-order file is named as
    // All, because --award was ignored for it.
    if (listed == 0) {
        const Award chosen = list.fixedOrder() ? Award::All : list.award();
        QString text = o.band.isEmpty()
            ? CommandLineTexts::NothingChosen.arg(native(o.logPath), AwardCaption(chosen))
            : CommandLineTexts::NothingChosenOnBand.arg(native(o.logPath), o.band, AwardCaption(chosen));
        // An award list that comes out empty most often means the log lacks the field it counts by.
        if (o.newOnly && chosen != Award::All)
            text += QLatin1Char('\n') + CommandLineTexts::NothingNew.arg(native(model.historyPath()));
        else if (chosen != Award::All)
            text += QLatin1Char('\n') + AwardNeeds(chosen) + (o.unconfirmed ? QString() : CommandLineTexts::AddUnconfirmed);
        return fail(text);
    }
    // The mode and band the page header shows are those all listed contacts share.
    const bool oneBand = !scan.commonBand.isEmpty() && scan.commonBand != QLatin1String("NON");
    // A --band that was given is kept; otherwise the band all listed contacts share goes into the
    // header.
    if (c.bandFilter.isEmpty() && oneBand)
        c.bandFilter = scan.commonBand;
    host.commonMode = scan.commonMode == QLatin1String("NON") ? QString() : scan.commonMode;

    if (!o.remark.isEmpty()) {
        // Which remark items are offered depends on the format and on whether a band and a mode
        // are shown, so this check must come after the two steps above.
        const RemarkItems offer = OfferedRemarks(c.format, !c.bandFilter.isEmpty(), !host.commonMode.isEmpty());
        if (!RemarkItemChecked(offer, o.remark))
            return fail(CommandLineTexts::RemarkNotOffered.arg(o.remark, FormatName(c.format)));
        c.remarks = RemarkItemsNamed(o.remark);
    }

    // PagesFor turns the listed count into pages for the format. The electronic log has no pages
    // to choose, so it skips the page check.
    host.pageCount = PagesFor(listed, c.format);
    if (!elog && o.firstPage > host.pageCount)
        return fail(CommandLineTexts::NoSuchPage.arg(o.firstPage).arg(host.pageCount));
    c.startPage = QString::number(o.firstPage);
    // A lastPage of 0 means open-ended, as with --pages 3-, and the run goes to the last page.
    c.endPage = QString::number(o.lastPage > 0 ? o.lastPage : host.pageCount);

    // The user's own settings: corrections and callsign, when saved.
    const AppModel::Corrections settings = model.readCorrections();
    // A bad entry in the settings stops the command, naming both the entry and the settings file.
    if (settings.status == AppModel::Corrections::Status::BadEntry)
        return fail(PrintTexts::BadCorrection.arg(settings.badEntry) + QStringLiteral("\n") + native(model.settingsPath()));
    host.vertical = model.verticalCorrection();
    host.horizontal = model.horizontalCorrection();
    // The option is set before the applicant's callsign is asked for, so that it takes precedence
    // as the help text describes.
    model.setCallsignOption(o.callsign);
    host.callsign = model.applicantCallsign();
    if (host.callsign.isEmpty())
        return fail(CommandLineTexts::CallsignUnknown
                        .arg(native(model.settingsPath())));
    return true;
}

} // namespace

bool PrintCommandLinePages(const CommandLineOptions& o, PrinterObject& printer, QTextStream& err)
{
    // A fresh model for each call, so nothing is shared with a window or an earlier run.
    AppModel model(AppModel::Start::CommandLine, QString(), QStringList());
    CommandLineHost host;
    if (!openLog(o, model, err) || !prepare(o, model, host, err))
        return false;
    // Made before the run and kept in scope until exec() returns, with err for its messages.
    ConsolePlatform console(printer, err);
    PrintRun run(host, printer);
    // Only Done counts as success; any other result returns false.
    return run.exec() == PrintRun::Result::Done;
}

int RunCommandLine(const CommandLineOptions& o, QTextStream& out, QTextStream& err)
{
    AppModel model(AppModel::Start::CommandLine, QString(), QStringList());
    if (!openLog(o, model, err))
        return ExitFailed;
    auto fail = [&](const QString& text) {
        tell(err, text);
        return int(ExitFailed);
    };

    if (o.summaryAsked()) {
        // A fixed-order work file is not summed, so its status is not Ready.
        if (model.summaryStatus() != AppModel::SummaryStatus::Ready)
            return fail(CommandLineTexts::WorkFileNotSummed.arg(native(o.logPath)));
        const ProgressSummary summary = model.summary(o.band);
        // The text, the CSV and the map are each written only when asked for; any write error
        // stops the command before a PDF or electronic log is made.
        if (o.summary)
            out << SummaryText(summary) << Qt::flush;
        if (!o.summaryCsvPath.isEmpty()) {
            QString error;
            if (!WriteSummaryCsv(summary, o.summaryCsvPath, &error))
                return fail(error);
            out << CommandLineTexts::CsvWritten.arg(native(o.summaryCsvPath)).arg(summary.total()) << Qt::endl;
        }
        if (!o.summaryMapPath.isEmpty()) {
            QString error;
            if (!WriteMapFile(BuildSummaryMap(summary), o.summaryMapPath, &error))
                return fail(error);
            out << CommandLineTexts::MapWritten.arg(native(o.summaryMapPath)) << Qt::endl;
        }
    }
    // A summary-only command ends here, successfully.
    if (o.pdfPath.isEmpty() && o.elogPath.isEmpty())
        return ExitOk;

    CommandLineHost host;
    // This comes after the summaries, so they are already written even when prepare then fails,
    // for example on an unknown callsign.
    if (!prepare(o, model, host, err))
        return ExitFailed;
    const bool elog = !o.elogPath.isEmpty();
    const RunChoices& c = host.choices;

    if (elog) {
        // The writer reads the remark items through the lambda when it writes, not as a copy. The
        // host owns the writer, so the captured host outlives it.
        host.elog = std::make_unique<ElogWriter>(ElogWriter::LogFile{o.elogPath}, host.callsign,
                                              [&host] { return host.choices.remarks; });
        RecordingPrinter unused; // the electronic log prints nothing
        ConsolePlatform console(unused, err);
        PrintRun run(host, unused);
        const PrintRun::Result result = run.exec();
        // All three must hold: the run finished, no record failed, and the writer reports
        // Complete. NothingWritten also fails.
        if (result != PrintRun::Result::Done || host.elogFailed || host.elogResult != ElogWriter::Finish::Complete)
            return ExitFailed;
        out << CommandLineTexts::ElogWritten.arg(native(o.elogPath)).arg(host.elog->elogLineCount()) << Qt::endl;
        return ExitOk;
    }

    // The PDF title comes from the format and the band asked for.
    PdfDocumentPrinter pdf(o.pdfPath, model.pdfTitle(c.format, o.band));
    ConsolePlatform console(pdf, err);
    PrintRun run(host, pdf);
    const PrintRun::Result result = run.exec();
    if (result != PrintRun::Result::Done) {
        // A run that stopped or failed discards the partial PDF.
        pdf.discard();
        return ExitFailed;
    }
    // The PDF is only complete after finish(), and its error text is reported when that fails.
    if (!pdf.finish())
        return fail(pdf.errorString());
    out << CommandLineTexts::PdfWritten.arg(native(o.pdfPath)).arg(pdf.pagesWritten()) << Qt::endl;
    if (o.markApplied) {
        // Counted before markApplied records the list in the history; this count is the number the
        // message reports.
        const int references = model.list().listedCount(o.band);
        // Marked with today's local date. If the history cannot be written, the exit status is a
        // failure even though the PDF was written.
        if (!model.markApplied(o.band, QDate::currentDate()))
            return fail(model.historyError());
        out << CommandLineTexts::ApplicationRecorded
                   .arg(native(model.historyPath()))
                   .arg(references)
            << Qt::endl;
    }
    return ExitOk;
}
