#include "cli/CommandLine.h"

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

QString CommandLineUsage()
{
    return QStringLiteral(
        "使い方: award-log-print [オプション] [ログファイル]\n"
        "\n"
        "アワード申請用のログシート (A4) を印刷し、PDF ファイルや電子ログ JARL.txt を作ります。\n"
        "ログファイル: ADIF (.adi .adif .adx)、HAMLOG の CSV (.csv) または Work.Txt。\n"
        "--pdf も --elog もなければ、これらを選んだ状態でウィンドウを開きます。\n"
        "\n"
        "  --award all|jcc|jcg|waja|ajd|aja|aja-year|waca|waga\n"
        "                             交信の選択 (既定 all: 全交信、aja-year: 年間AJA)\n"
        "  --unconfirmed              QSL未着の交信も含める (年間AJA は QSL 不要)\n"
        "  --season YEAR              年間AJA の年度 (YEAR-04-01〜翌年 03-31、既定: ログの最新の年度)\n"
        "  --band B                   バンド (MHz, 例 7, 14, 430)\n"
        "  --mode M                   特記: モード (例 CW, SSB, FT8, FT4)\n"
        "  --qrp                      特記: QRP (TX_PWR が 5 W 以下の交信)\n"
        "  --satellite                特記: 衛星 (PROP_MODE が SAT の交信)\n"
        "  --dstar                    特記: D-STAR (MODE DIGITALVOICE、SUBMODE DSTAR の交信)\n"
        "                             特記はバンドを含めて 3 つまで\n"
        "  --format 40|80|B           リストA 40局 (既定), リストA 80局, リストB\n"
        "  --narrow                   罫線印刷の間隔を狭く\n"
        "  --no-rules                 罫線を印刷しない\n"
        "  --no-certification         証明欄を印刷しない\n"
        "  --pages N-M                印刷するページ (例 2-5, 3, 3-)\n"
        "  --remark ITEM              備考欄: Band Mode Qra Qth Rmk1 Rmk2 Jcc GL kousinbangou\n"
        "  --callsign CALL            申請者のコールサイン\n"
        "  --pdf FILE                 全ページを一つの PDF ファイルに書いて終了\n"
        "  --elog FILE                電子ログを FILE に書いて終了\n"
        "  --dates auto|utc|jst       印刷と電子ログの日付: auto 日本の局は日本時間、ほかは UTC (既定),\n"
        "                             utc すべて UTC, jst すべて日本時間\n"
        "  --summary                  --award の集計 (確認済・交信済・未交信の数と未確認の番号) を表示して終了\n"
        "                             (all のときは JCC)\n"
        "  --summary-csv FILE         集計の表を CSV (UTF-8) に書いて終了\n"
        "  --summary-map FILE         集計の地図を FILE (.svg か .png、PNG は幅 2000 ピクセル) に書いて終了\n"
        "  --exclude-mark C           QSL 欄の 1 文字目が C の交信を数えない (除外マーク)\n"
        "  --new-only                 前回までの申請分 (同じアワード・特記) を除く\n"
        "  --mark-applied             --pdf で書いた一覧を申請済みとして記録する\n"
        "  --help                     この説明\n"
        "  --version                  版\n"
        "\n"
        "コールサインは --callsign、なければ設定ファイル (~/.config/award-log-print/award.env) の #90、\n"
        "なければログの STATION_CALLSIGN (または OPERATOR) を使います。\n"
        "連盟のリストは内蔵のものか、~/.local/share/award-log-print/no_list.json があればそれを使います。\n"
        "リストにない番号などの注意は標準エラーに出します。\n"
        "Qt の内部のメッセージは、環境変数 AWARD_DEBUG=1 のときだけ標準エラーに出します。\n"
        "終了コード: 0 成功, 1 失敗, 2 指定の誤り\n");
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
            return fail(QStringLiteral("知らないオプションです: %1").arg(unknown.first().size() == 1 ? QStringLiteral("-") + unknown.first() : QStringLiteral("--") + unknown.first()));
        return fail(QStringLiteral("オプションの指定が正しくありません: %1").arg(parser.errorText()));
    }
    o.help = parser.isSet(help);
    o.version = parser.isSet(version);
    if (o.help || o.version) {
        result.ok = true;
        return result;
    }

    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1)
        return fail(QStringLiteral("ログファイルは一つだけ指定できます: %1").arg(positional.join(QLatin1Char(' '))));
    if (!positional.isEmpty())
        o.logPath = positional.first();

    if (parser.isSet(award)) {
        const std::optional<Award> a = ParseAward(parser.value(award));
        QStringList names;
        for (const AwardRules& r : AllAwardRules())
            names << QString::fromLatin1(r.name);
        if (!a)
            return fail(QStringLiteral("--award には %1 のどれかを指定してください: %2")
                            .arg(names.join(QStringLiteral(", ")), parser.value(award)));
        o.award = AwardName(*a);
    }
    if (parser.isSet(season)) {
        bool ok = false;
        o.season = parser.value(season).trimmed().toInt(&ok);
        if (!ok || o.season < kFirstAjaSeason || o.season > 9998)
            return fail(QStringLiteral("--season には %1 年以降の年度を数字で指定してください: %2")
                            .arg(kFirstAjaSeason)
                            .arg(parser.value(season)));
        if (!RulesOf(*ParseAward(o.award)).seasonal)
            return fail(QStringLiteral("--season は --award aja-year と一緒に指定してください"));
    }
    o.unconfirmed = parser.isSet(unconfirmed);
    o.band = parser.value(band).trimmed();
    if (parser.isSet(band) && o.band.isEmpty())
        return fail(QStringLiteral("--band にバンドを指定してください"));
    o.endorsements.mode = NormalMode(parser.value(mode));
    if (parser.isSet(mode) && o.endorsements.mode.isEmpty())
        return fail(QStringLiteral("--mode にモードを指定してください"));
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
            return fail(QStringLiteral("--format には 40, 80, B のどれかを指定してください: %1").arg(parser.value(format)));
    }
    o.narrow = parser.isSet(narrow);
    o.rules = !parser.isSet(noRules);
    o.certificationOff = parser.isSet(noCertification);
    if (parser.isSet(pages)) {
        static const QRegularExpression re(QStringLiteral("^\\s*(\\d{1,6})\\s*(?:(-)\\s*(\\d{1,6})?)?\\s*$"));
        const QRegularExpressionMatch m = re.match(parser.value(pages));
        if (!m.hasMatch())
            return fail(QStringLiteral("--pages はページ番号で N-M のように指定してください: %1").arg(parser.value(pages)));
        o.firstPage = m.captured(1).toInt();
        o.lastPage = m.captured(2).isEmpty() ? o.firstPage : (m.captured(3).isEmpty() ? 0 : m.captured(3).toInt());
        if (o.firstPage < 1 || (o.lastPage != 0 && o.lastPage < o.firstPage))
            return fail(QStringLiteral("--pages のページ番号が正しくありません: %1").arg(parser.value(pages)));
    }
    if (parser.isSet(remark)) {
        const QString r = parser.value(remark).trimmed();
        for (const QString& name : RemarkItemNames())
            if (name.compare(r, Qt::CaseInsensitive) == 0)
                o.remark = name;
        if (o.remark.isEmpty())
            return fail(QStringLiteral("--remark には %1 のどれかを指定してください: %2")
                            .arg(RemarkItemNames().join(QStringLiteral(", ")), r));
    }
    o.callsign = parser.value(callsign).trimmed();
    if (parser.isSet(callsign) && o.callsign.isEmpty())
        return fail(QStringLiteral("--callsign にコールサインを指定してください"));
    o.pdfPath = parser.value(pdf);
    o.elogPath = parser.value(elog);
    if ((parser.isSet(pdf) && o.pdfPath.isEmpty()) || (parser.isSet(elog) && o.elogPath.isEmpty()))
        return fail(QStringLiteral("--pdf と --elog にはファイル名を指定してください"));
    if (!o.pdfPath.isEmpty() && !o.elogPath.isEmpty())
        return fail(QStringLiteral("--pdf と --elog は一度に一つだけ指定できます"));
    if (parser.isSet(dates)) {
        const std::optional<DateChoice> d = ParseDateChoice(parser.value(dates));
        if (!d)
            return fail(QStringLiteral("--dates には %1, %2, %3 のどれかを指定してください: %4")
                            .arg(DateChoiceName(DateChoice::JapanForJapanese), DateChoiceName(DateChoice::Utc),
                                 DateChoiceName(DateChoice::Japan), parser.value(dates)));
        o.dates = *d;
    }
    o.summary = parser.isSet(summary);
    o.summaryCsvPath = parser.value(summaryCsv);
    if (parser.isSet(summaryCsv) && o.summaryCsvPath.isEmpty())
        return fail(QStringLiteral("--summary-csv にはファイル名を指定してください"));
    o.summaryMapPath = parser.value(summaryMap);
    if (parser.isSet(summaryMap) && !IsMapFileName(o.summaryMapPath))
        return fail(QStringLiteral("--summary-map には .svg か .png で終わるファイル名を指定してください: %1")
                        .arg(o.summaryMapPath));
    if (o.batch() && o.logPath.isEmpty())
        return fail(QStringLiteral("--pdf、--elog、--summary、--summary-csv、--summary-map にはログファイルを指定してください"));

    o.excludeMarkGiven = parser.isSet(excludeMark);
    if (o.excludeMarkGiven) {
        const QString mark = parser.value(excludeMark).trimmed();
        if (mark.size() > 1)
            return fail(QStringLiteral("--exclude-mark には 1 文字を指定してください: %1").arg(mark));
        o.excludeMark = mark.isEmpty() ? QChar() : mark.front();
    }
    o.newOnly = parser.isSet(newOnly);
    o.markApplied = parser.isSet(markApplied);
    if (o.markApplied && o.pdfPath.isEmpty())
        return fail(QStringLiteral("--mark-applied は --pdf と一緒に指定してください"));
    if ((o.newOnly || o.markApplied) && (o.award == QLatin1String("all")))
        return fail(QStringLiteral("--new-only と --mark-applied には --award で all 以外のアワードを指定してください"));
    result.ok = true;
    return result;
}
