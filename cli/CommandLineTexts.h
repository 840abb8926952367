/*
 * Holds every text the command line shows users, as Text constants made by AWARD_TEXT under the
 * CommandLineTexts context, written in Japanese. Each %N marker is filled in by arg() where the
 * text is used; for example, NoSuchPage.arg(first).arg(count) names the page asked for and the
 * page total. Usage is the whole --help text and lists the options, the help and the exit codes 0,
 * 1 and 2. The other texts are errors in the options, and the reports openLog, prepare and
 * RunCommandLine write to err or out.
 */
#pragma once
// Texts of the command line that users see: the errors of the options, what a run tells.

#include "platform/Text.h"

namespace CommandLineTexts {
// --help.
inline constexpr Text Usage = AWARD_TEXT("CommandLineTexts",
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
        "  --lang ja|en               表示の言語 (既定: 利用者の言語の設定、日本語でなければ英語)\n"
        "  --help                     この説明\n"
        "  --version                  版\n"
        "\n"
        "コールサインは --callsign、なければ設定ファイル (~/.config/award-log-print/award.env) の #90、\n"
        "なければログの STATION_CALLSIGN (または OPERATOR) を使います。\n"
        "連盟のリストは内蔵のものか、~/.local/share/award-log-print/no_list.json があればそれを使います。\n"
        "リストにない番号などの注意は標準エラーに出します。\n"
        "Qt の内部のメッセージは、環境変数 AWARD_DEBUG=1 のときだけ標準エラーに出します。\n"
        "終了コード: 0 成功, 1 失敗, 2 指定の誤り\n");
// Started for a window where there is no screen (told before Qt starts).
inline constexpr Text NoDisplay = AWARD_TEXT("CommandLineTexts",
    "ウィンドウを表示する画面がありません (DISPLAY も WAYLAND_DISPLAY も設定されていません)。\n"
    "画面なしで使えるのは --pdf、--elog、--summary、--summary-csv です。");
// After an error in the options.
inline constexpr Text SeeHelp = AWARD_TEXT("CommandLineTexts", "使い方は award-log-print --help で表示します");
// %1 is the value given; only ja and en are accepted, as Usage lists.
inline constexpr Text BadLanguage = AWARD_TEXT("CommandLineTexts", "--lang には ja か en を指定してください: %1");
// %1 the settings file.
inline constexpr Text CallsignUnknown = AWARD_TEXT("CommandLineTexts",
    "申請者のコールサインがわかりません。--callsign で指定するか、設定ファイル %1 に「#90,コールサイン」の行を書いてください "
    "(ログに STATION_CALLSIGN か OPERATOR があればそれを使います)");
// %1 is the option as it was typed.
inline constexpr Text UnknownOption = AWARD_TEXT("CommandLineTexts", "知らないオプションです: %1");
// %1 is the reason the option parser gave.
inline constexpr Text BadOptions = AWARD_TEXT("CommandLineTexts", "オプションの指定が正しくありません: %1");
// %1 is the second log named; only one log file may be given.
inline constexpr Text OneLogOnly = AWARD_TEXT("CommandLineTexts", "ログファイルは一つだけ指定できます: %1");
// %1 lists the accepted award names and %2 is the value given.
inline constexpr Text BadAward = AWARD_TEXT("CommandLineTexts", "--award には %1 のどれかを指定してください: %2");
// %1 is the earliest accepted year and %2 the value given; a season runs from April 1 to March 31
// of the next year, as Usage says.
inline constexpr Text BadSeason = AWARD_TEXT("CommandLineTexts", "--season には %1 年以降の年度を数字で指定してください: %2");
// --season is accepted only together with --award aja-year.
inline constexpr Text SeasonWithoutYearlyAja = AWARD_TEXT("CommandLineTexts", "--season は --award aja-year と一緒に指定してください");
inline constexpr Text NoBand = AWARD_TEXT("CommandLineTexts", "--band にバンドを指定してください");
inline constexpr Text NoMode = AWARD_TEXT("CommandLineTexts", "--mode にモードを指定してください");
// %1 is the value given; 40, 80 and B are the only formats.
inline constexpr Text BadFormat = AWARD_TEXT("CommandLineTexts", "--format には 40, 80, B のどれかを指定してください: %1");
// Used when the value is not in the N-M form, such as 2-5, 3 or 3-; %1 is the value.
inline constexpr Text PagesNotNM = AWARD_TEXT("CommandLineTexts", "--pages はページ番号で N-M のように指定してください: %1");
// Used when the form is right but the page numbers are not; %1 is the value.
inline constexpr Text BadPages = AWARD_TEXT("CommandLineTexts", "--pages のページ番号が正しくありません: %1");
// %1 lists the remark items and %2 is the value given.
inline constexpr Text BadRemark = AWARD_TEXT("CommandLineTexts", "--remark には %1 のどれかを指定してください: %2");
inline constexpr Text NoCallsign = AWARD_TEXT("CommandLineTexts", "--callsign にコールサインを指定してください");
// Used when --pdf or --elog has no file name after it.
inline constexpr Text NoOutputName = AWARD_TEXT("CommandLineTexts", "--pdf と --elog にはファイル名を指定してください");
// --pdf and --elog exclude each other.
inline constexpr Text PdfOrElog = AWARD_TEXT("CommandLineTexts", "--pdf と --elog は一度に一つだけ指定できます");
// %1 to %3 are the three accepted names and %4 is the value given.
inline constexpr Text BadDates = AWARD_TEXT("CommandLineTexts", "--dates には %1, %2, %3 のどれかを指定してください: %4");
inline constexpr Text NoCsvName = AWARD_TEXT("CommandLineTexts", "--summary-csv にはファイル名を指定してください");
// %1 is the name given; it must end in .svg or .png.
inline constexpr Text BadMapName = AWARD_TEXT("CommandLineTexts", "--summary-map には .svg か .png で終わるファイル名を指定してください: %1");
// Used when an action that needs a log is given without one.
inline constexpr Text NoLog = AWARD_TEXT("CommandLineTexts", "--pdf、--elog、--summary、--summary-csv、--summary-map にはログファイルを指定してください");
// %1 is the value given, which must be exactly one character.
inline constexpr Text BadExcludeMark = AWARD_TEXT("CommandLineTexts", "--exclude-mark には 1 文字を指定してください: %1");
// --mark-applied records what --pdf wrote, so it needs --pdf.
inline constexpr Text MarkAppliedWithoutPdf = AWARD_TEXT("CommandLineTexts", "--mark-applied は --pdf と一緒に指定してください");
// The history is kept per award, so both options need an award other than all.
inline constexpr Text TopUpWithoutAward = AWARD_TEXT("CommandLineTexts", "--new-only と --mark-applied には --award で all 以外のアワードを指定してください");
// Written by openLog when a fixed-order file is given a specific award.
inline constexpr Text WorkFileInOrder = AWARD_TEXT("CommandLineTexts", "Work.Txt は全交信をそのままの順で出力します (--award は使いません)");
// %1 is the map file.
inline constexpr Text MapWritten = AWARD_TEXT("CommandLineTexts", "%1: 地図を書きました");
// %1 is the number of JCC numbers that were given a leading zero.
inline constexpr Text ZerosRestored = AWARD_TEXT("CommandLineTexts", "JCC 番号 %1 件に先頭の 0 を補いました");
// %1 the log, %2 the choice of contacts.
inline constexpr Text NothingChosen = AWARD_TEXT("CommandLineTexts", "%1: 選んだ交信がありません (%2)");
// %1 is the log, %2 the band and %3 the award caption.
inline constexpr Text NothingChosenOnBand = AWARD_TEXT("CommandLineTexts", "%1: バンド %2 に選んだ交信がありません (%3)");
// Appended by prepare on a new line when --new-only leaves nothing; %1 is the history file.
inline constexpr Text NothingNew = AWARD_TEXT("CommandLineTexts", "前回までの申請分を除くと、新しい照合番号はありません (申請の記録: %1)");
// Starts with a blank, because it is appended straight after the award's needs.
inline constexpr Text AddUnconfirmed = AWARD_TEXT("CommandLineTexts", " QSL未着の交信も含めるには --unconfirmed を付けてください。");
// %1 the item, %2 the format.
inline constexpr Text RemarkNotOffered = AWARD_TEXT("CommandLineTexts", "備考欄 %1 は%2では選べません");
// %1 is the first page asked for and %2 the number of pages in the run.
inline constexpr Text NoSuchPage = AWARD_TEXT("CommandLineTexts", "%1 ページ目はありません (全 %2 ページ)");
// %1 is the log that was not summed.
inline constexpr Text WorkFileNotSummed = AWARD_TEXT("CommandLineTexts", "%1: Work.Txt は申請用にすでに選んだ交信の一覧なので集計しません");
// %1 is the CSV file and %2 the summary's total of numbers.
inline constexpr Text CsvWritten = AWARD_TEXT("CommandLineTexts", "%1: %2 件の番号を書きました");
// %1 is the electronic log and %2 the writer's line count.
inline constexpr Text ElogWritten = AWARD_TEXT("CommandLineTexts", "%1: %2 件の交信を書きました");
// %1 is the PDF and %2 the pages it holds.
inline constexpr Text PdfWritten = AWARD_TEXT("CommandLineTexts", "%1: %2 ページ");
// %1 is the history file and %2 the number of references counted before marking.
inline constexpr Text ApplicationRecorded = AWARD_TEXT("CommandLineTexts", "%1: %2 件の照合番号を申請済みとして記録しました");
} // namespace CommandLineTexts
