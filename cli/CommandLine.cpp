#include "cli/CommandLine.h"
#include "cli/CommandLineTexts.h"

#include "award/Award.h"
#include "award/AwardSelection.h"
#include "award/AwardTexts.h"
#include "map/MapFile.h"
#include "print/RunChoices.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <array>

namespace {

bool isOption(const QString& a)
{
    return a.startsWith(QLatin1String("--")) || (a.size() >= 2 && a[0] == QLatin1Char('-') && a[1].isLetter());
}

bool namedAsLog(const QString& a)
{
    static const QRegularExpression ext(QStringLiteral("\\.(adi|adif|adx|csv)$"), QRegularExpression::CaseInsensitiveOption);
    return ext.match(a).hasMatch();
}

bool looksLikeLog(const QString& a)
{
    if (namedAsLog(a))
        return true;
    // The family's environment file named after its leading character wins.
    return QFileInfo(a).isFile() && !QFileInfo(a.mid(1)).isFile();
}

} // namespace

StartMode DetectStartMode(const QStringList& arguments, const QString& rawCommandLine)
{
    if (rawCommandLine.startsWith(QLatin1Char(' ')) || rawCommandLine.startsWith(QLatin1Char('\t'))) {
        // Some launchers (Qt's QProcess among them) put two blanks after the
        // program's name: an option or a log named whole is not the family's call.
        const bool option = std::any_of(arguments.begin(), arguments.end(), isOption);
        if (!option && !(arguments.size() == 1 && namedAsLog(arguments.first())))
            return StartMode::Family;
        return StartMode::Standalone;
    }
    if (arguments.isEmpty())
        return StartMode::Standalone;
    for (const QString& a : arguments)
        if (isOption(a))
            return StartMode::Standalone;
    // The family's path may hold blanks and come as several arguments; a
    // single log file is not the family's call.
    if (arguments.size() == 1 && looksLikeLog(arguments.first()))
        return StartMode::Standalone;
    return StartMode::Family;
}

const QStringList& RemarkItemNames()
{
    static const QStringList names{QStringLiteral("Band"), QStringLiteral("Mode"), QStringLiteral("Qra"),
                                   QStringLiteral("Qth"),  QStringLiteral("Rmk1"), QStringLiteral("Rmk2"),
                                   QStringLiteral("Jcc"),  QStringLiteral("GL"),   QStringLiteral("kousinbangou")};
    return names;
}

namespace {
// In the order of RemarkItemNames().
std::array<bool*, 9> remarkFields(RemarkItems& r)
{
    return {&r.Band, &r.Mode, &r.Qra, &r.Qth, &r.Rmk1, &r.Rmk2, &r.Jcc, &r.GL, &r.contactNumber};
}
} // namespace

RemarkItems RemarkItemsNamed(const QString& name)
{
    RemarkItems r;
    if (const int i = RemarkItemNames().indexOf(name); i >= 0)
        *remarkFields(r)[size_t(i)] = true;
    return r;
}

bool RemarkItemChecked(const RemarkItems& items, const QString& name)
{
    RemarkItems copy = items;
    const int i = RemarkItemNames().indexOf(name);
    return i >= 0 && *remarkFields(copy)[size_t(i)];
}

QString LanguageAsked(const QStringList& arguments)
{
    QString code;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if ((a == QLatin1String("--lang") || a == QLatin1String("-lang")) && i + 1 < arguments.size())
            code = arguments[++i];
        else if (a.startsWith(QLatin1String("--lang=")) || a.startsWith(QLatin1String("-lang=")))
            code = a.section(QLatin1Char('='), 1);
    }
    return code.trimmed();
}

Language StartLanguage(StartMode mode, const QStringList& arguments, const QString& saved,
                       const QStringList& uiLanguages)
{
    if (mode == StartMode::Family)
        return Language::Japanese;
    return ChooseLanguage(LanguageAsked(arguments), saved, uiLanguages);
}

QString CommandLineUsage()
{
    return CommandLineTexts::Usage;
}

CommandLineParse ParseCommandLine(const QStringList& arguments)
{
    CommandLineParse result;
    CommandLineOptions& o = result.options;

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption award(QStringLiteral("award"), QString(), QStringLiteral("A"));
    const QCommandLineOption unconfirmed(QStringLiteral("unconfirmed"));
    const QCommandLineOption band(QStringLiteral("band"), QString(), QStringLiteral("B"));
    const QCommandLineOption format(QStringLiteral("format"), QString(), QStringLiteral("F"));
    const QCommandLineOption narrow(QStringLiteral("narrow"));
    const QCommandLineOption noRules(QStringLiteral("no-rules"));
    const QCommandLineOption noCertification(QStringLiteral("no-certification"));
    const QCommandLineOption pages(QStringLiteral("pages"), QString(), QStringLiteral("N-M"));
    const QCommandLineOption remark(QStringLiteral("remark"), QString(), QStringLiteral("ITEM"));
    const QCommandLineOption callsign(QStringLiteral("callsign"), QString(), QStringLiteral("CALL"));
    const QCommandLineOption pdf(QStringLiteral("pdf"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption elog(QStringLiteral("elog"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption dates(QStringLiteral("dates"), QString(), QStringLiteral("D"));
    const QCommandLineOption summary(QStringLiteral("summary"));
    const QCommandLineOption summaryCsv(QStringLiteral("summary-csv"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption summaryMap(QStringLiteral("summary-map"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption help(QStringList{QStringLiteral("help"), QStringLiteral("h")});
    const QCommandLineOption version(QStringList{QStringLiteral("version"), QStringLiteral("v")});
    parser.addOptions({award, unconfirmed, band, format, narrow, noRules, noCertification, pages, remark, callsign,
                       pdf, elog, dates, summary, summaryCsv, help, version});
    const QCommandLineOption excludeMark(QStringLiteral("exclude-mark"), QString(), QStringLiteral("C"));
    const QCommandLineOption newOnly(QStringLiteral("new-only"));
    const QCommandLineOption markApplied(QStringLiteral("mark-applied"));
    parser.addOptions({excludeMark, newOnly, markApplied, summaryMap});
    const QCommandLineOption season(QStringLiteral("season"), QString(), QStringLiteral("YEAR"));
    const QCommandLineOption mode(QStringLiteral("mode"), QString(), QStringLiteral("M"));
    const QCommandLineOption qrp(QStringLiteral("qrp"));
    const QCommandLineOption satellite(QStringLiteral("satellite"));
    const QCommandLineOption dstar(QStringLiteral("dstar"));
    parser.addOptions({season, mode, qrp, satellite, dstar});
    const QCommandLineOption lang(QStringLiteral("lang"), QString(), QStringLiteral("L"));
    parser.addOption(lang);
    parser.addPositionalArgument(QStringLiteral("log"), QString());

    auto fail = [&](const QString& text) {
        result.ok = false;
        result.error = text;
        return result;
    };

    // QCommandLineParser wants the program's name first.
    if (!parser.parse(QStringList{QStringLiteral("award-log-print")} + arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            return fail(CommandLineTexts::UnknownOption.arg(unknown.first().size() == 1 ? QStringLiteral("-") + unknown.first() : QStringLiteral("--") + unknown.first()));
        return fail(CommandLineTexts::BadOptions.arg(parser.errorText()));
    }
    // Before --help: the language it is shown in.
    if (parser.isSet(lang)) {
        o.language = parser.value(lang).trimmed().toLower();
        if (!ParseLanguage(o.language))
            return fail(CommandLineTexts::BadLanguage.arg(parser.value(lang)));
    }
    o.help = parser.isSet(help);
    o.version = parser.isSet(version);
    if (o.help || o.version) {
        result.ok = true;
        return result;
    }

    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1)
        return fail(CommandLineTexts::OneLogOnly.arg(positional.join(QLatin1Char(' '))));
    if (!positional.isEmpty())
        o.logPath = positional.first();

    if (parser.isSet(award)) {
        const std::optional<Award> a = ParseAward(parser.value(award));
        QStringList names;
        for (const AwardRules& r : AllAwardRules())
            names << QString::fromLatin1(r.name);
        if (!a)
            return fail(CommandLineTexts::BadAward
                            .arg(names.join(QStringLiteral(", ")), parser.value(award)));
        o.award = AwardName(*a);
    }
    if (parser.isSet(season)) {
        bool ok = false;
        o.season = parser.value(season).trimmed().toInt(&ok);
        if (!ok || o.season < kFirstAjaSeason || o.season > 9998)
            return fail(CommandLineTexts::BadSeason
                            .arg(kFirstAjaSeason)
                            .arg(parser.value(season)));
        if (!RulesOf(*ParseAward(o.award)).seasonal)
            return fail(CommandLineTexts::SeasonWithoutYearlyAja);
    }
    o.unconfirmed = parser.isSet(unconfirmed);
    o.band = parser.value(band).trimmed();
    if (parser.isSet(band) && o.band.isEmpty())
        return fail(CommandLineTexts::NoBand);
    o.endorsements.mode = NormalMode(parser.value(mode));
    if (parser.isSet(mode) && o.endorsements.mode.isEmpty())
        return fail(CommandLineTexts::NoMode);
    o.endorsements.qrp = parser.isSet(qrp);
    o.endorsements.satellite = parser.isSet(satellite);
    o.endorsements.dstar = parser.isSet(dstar);
    if (o.endorsements.count(o.band) > kMaxEndorsements)
        return fail(EndorsementTexts::TooMany(EndorsementCaption(o.band, o.endorsements)));
    if (parser.isSet(format)) {
        const QString f = parser.value(format).trimmed().toUpper();
        if (f == QLatin1String("40"))
            o.format = Format40;
        else if (f == QLatin1String("80"))
            o.format = Format80;
        else if (f == QLatin1String("B"))
            o.format = FormatListB;
        else
            return fail(CommandLineTexts::BadFormat.arg(parser.value(format)));
    }
    o.narrow = parser.isSet(narrow);
    o.rules = !parser.isSet(noRules);
    o.certificationOff = parser.isSet(noCertification);
    if (parser.isSet(pages)) {
        static const QRegularExpression re(QStringLiteral("^\\s*(\\d{1,6})\\s*(?:(-)\\s*(\\d{1,6})?)?\\s*$"));
        const QRegularExpressionMatch m = re.match(parser.value(pages));
        if (!m.hasMatch())
            return fail(CommandLineTexts::PagesNotNM.arg(parser.value(pages)));
        o.firstPage = m.captured(1).toInt();
        o.lastPage = m.captured(2).isEmpty() ? o.firstPage : (m.captured(3).isEmpty() ? 0 : m.captured(3).toInt());
        if (o.firstPage < 1 || (o.lastPage != 0 && o.lastPage < o.firstPage))
            return fail(CommandLineTexts::BadPages.arg(parser.value(pages)));
    }
    if (parser.isSet(remark)) {
        const QString r = parser.value(remark).trimmed();
        for (const QString& name : RemarkItemNames())
            if (name.compare(r, Qt::CaseInsensitive) == 0)
                o.remark = name;
        if (o.remark.isEmpty())
            return fail(CommandLineTexts::BadRemark
                            .arg(RemarkItemNames().join(QStringLiteral(", ")), r));
    }
    o.callsign = parser.value(callsign).trimmed();
    if (parser.isSet(callsign) && o.callsign.isEmpty())
        return fail(CommandLineTexts::NoCallsign);
    o.pdfPath = parser.value(pdf);
    o.elogPath = parser.value(elog);
    if ((parser.isSet(pdf) && o.pdfPath.isEmpty()) || (parser.isSet(elog) && o.elogPath.isEmpty()))
        return fail(CommandLineTexts::NoOutputName);
    if (!o.pdfPath.isEmpty() && !o.elogPath.isEmpty())
        return fail(CommandLineTexts::PdfOrElog);
    if (parser.isSet(dates)) {
        const std::optional<DateChoice> d = ParseDateChoice(parser.value(dates));
        if (!d)
            return fail(CommandLineTexts::BadDates
                            .arg(DateChoiceName(DateChoice::JapanForJapanese), DateChoiceName(DateChoice::Utc),
                                 DateChoiceName(DateChoice::Japan), parser.value(dates)));
        o.dates = *d;
    }
    o.summary = parser.isSet(summary);
    o.summaryCsvPath = parser.value(summaryCsv);
    if (parser.isSet(summaryCsv) && o.summaryCsvPath.isEmpty())
        return fail(CommandLineTexts::NoCsvName);
    o.summaryMapPath = parser.value(summaryMap);
    if (parser.isSet(summaryMap) && !IsMapFileName(o.summaryMapPath))
        return fail(CommandLineTexts::BadMapName
                        .arg(o.summaryMapPath));
    if (o.batch() && o.logPath.isEmpty())
        return fail(CommandLineTexts::NoLog);

    o.excludeMarkGiven = parser.isSet(excludeMark);
    if (o.excludeMarkGiven) {
        const QString mark = parser.value(excludeMark).trimmed();
        if (mark.size() > 1)
            return fail(CommandLineTexts::BadExcludeMark.arg(mark));
        o.excludeMark = mark.isEmpty() ? QChar() : mark.front();
    }
    o.newOnly = parser.isSet(newOnly);
    o.markApplied = parser.isSet(markApplied);
    if (o.markApplied && o.pdfPath.isEmpty())
        return fail(CommandLineTexts::MarkAppliedWithoutPdf);
    if ((o.newOnly || o.markApplied) && (o.award == QLatin1String("all")))
        return fail(CommandLineTexts::TopUpWithoutAward);
    result.ok = true;
    return result;
}
