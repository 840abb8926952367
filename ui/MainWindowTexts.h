/*
 * Holds the main window's user-facing texts as constants in one namespace. Most are Text values
 * made by AWARD_TEXT under the context "MainWindowTexts". Titles, the version suffix and a few
 * fixed names are plain QStrings, and two are copied from PrintTexts so the main window and the
 * print code show the same wording. Texts with %1 to %3 get their values from QString::arg where
 * they are used: setStandalone, for example, fills TipOptionElogStandalone with a folder path.
 * SeasonItem is the one function here and builds its text anew on each call.
 */
#pragma once
// Texts of the main window that users see, kept together so they can be held
// against the design line by line.

#include "platform/Text.h"

#include "print/PrintTexts.h"

#include <QString>

namespace MainWindowTexts {
// setLogName joins this with VersionSuffix to make the window title, and puts the log's name and "
// - " in front when a name is set.
inline constexpr Text Caption = AWARD_TEXT("MainWindowTexts", "ｱﾜｰﾄﾞログの印刷 (A4)");
// A plain QString that is never translated; its two leading spaces keep it apart from the caption
// it is appended to.
inline const QString VersionSuffix = QStringLiteral("  Ver4.6 a");

inline constexpr Text NoCommandLine = AWARD_TEXT("MainWindowTexts", "環境変数がない為実行できません");
// readTestPrintCorrections shows this when reading the corrections reports NoFile, then returns to
// the menu.
inline constexpr Text EnvFileMissing = AWARD_TEXT("MainWindowTexts", "環境ﾌｧｲﾙが見当たりません");
// Starts with a space, so whatever it is appended to stays separated from it.
inline constexpr Text WorkFileMissing = AWARD_TEXT("MainWindowTexts", " ファイルが見つかりません");
inline constexpr Text ErrorNumber01 = AWARD_TEXT("MainWindowTexts", "エラー番号  01 です");
inline constexpr Text StoppedOddly = AWARD_TEXT("MainWindowTexts", "何かおかしなことになった  変な停止の仕方");
// Title of the message boxes in the ruled-line test and in the corrections-file checks that go
// with it.
inline const QString TitleVizer = QStringLiteral("VIZER");
// Taken from PrintTexts, so this title reads the same in both places.
inline const QString TitleRavo = PrintTexts::TitleRavo;

// PageCounter further down carries the same wording; each is a separate constant, so changing one
// leaves the other as it is.
inline constexpr Text PageRange = AWARD_TEXT("MainWindowTexts", "印刷ページ");
inline constexpr Text StartPage = AWARD_TEXT("MainWindowTexts", "開始");
inline constexpr Text EndPage = AWARD_TEXT("MainWindowTexts", "終了");
inline constexpr Text ListA = AWARD_TEXT("MainWindowTexts", "リストA");
inline constexpr Text Option80 = AWARD_TEXT("MainWindowTexts", "80局");
inline constexpr Text OptionListB = AWARD_TEXT("MainWindowTexts", "リストB");
inline constexpr Text Option40 = AWARD_TEXT("MainWindowTexts", "40局");
inline constexpr Text OptionElog = AWARD_TEXT("MainWindowTexts", "電子ログ");
inline constexpr Text StartPrint = AWARD_TEXT("MainWindowTexts", "印刷開始");
inline constexpr Text StartElog = AWARD_TEXT("MainWindowTexts", "ログ出力");
inline constexpr Text Stop = AWARD_TEXT("MainWindowTexts", "中止");
inline constexpr Text BandChoice = AWARD_TEXT("MainWindowTexts", "バンド指定");
inline constexpr Text RulesCheck = AWARD_TEXT("MainWindowTexts", "罫線印刷");
inline constexpr Text NoCertificationCheck = AWARD_TEXT("MainWindowTexts", "証明欄印刷なし");
inline constexpr Text PageCounter = AWARD_TEXT("MainWindowTexts", "印刷ページ");
inline constexpr Text Remarks = AWARD_TEXT("MainWindowTexts", "備考欄");

inline constexpr Text TipStartPage = AWARD_TEXT("MainWindowTexts", "印刷開始ページを設定");
inline constexpr Text TipEndPage = AWARD_TEXT("MainWindowTexts", "印刷終了ページを設定");
inline constexpr Text TipOption80 = AWARD_TEXT("MainWindowTexts", "アワードログシート第８版形式で印刷");
inline constexpr Text TipOption40 = AWARD_TEXT("MainWindowTexts", "アワードログシート第９版形式で印刷");
// In standalone mode setStandalone replaces this tip on the electronic-log button with
// TipOptionElogStandalone.
inline constexpr Text TipOptionElog = AWARD_TEXT("MainWindowTexts", "VIZER インストールフォルダ内の Log フォルダに JARL.TXT ファイルを作ります");
inline constexpr Text TipStop = AWARD_TEXT("MainWindowTexts", "印刷を中止します");

inline const QString MenuOption = QStringLiteral("Option");
inline constexpr Text MenuPrinterSet = AWARD_TEXT("MainWindowTexts", "プリンタの設定");
inline constexpr Text MenuPositionTest = AWARD_TEXT("MainWindowTexts", "印刷位置合わせテストプリント");
inline constexpr Text MenuPositionDialog = AWARD_TEXT("MainWindowTexts", "印刷位置の変更処理");
inline constexpr Text MenuRuledTest = AWARD_TEXT("MainWindowTexts", "罫線印刷テスト");
inline constexpr Text MenuNarrow = AWARD_TEXT("MainWindowTexts", "罫線印刷の間隔を狭く");

// Shared with PrintTexts in the same way as TitleRavo.
inline const QString RemarksTooMany = PrintTexts::RemarksTooMany;
// Keeps its trailing space, like the other error-number texts that can have more text after them.
inline constexpr Text ErrorNumber04 = AWARD_TEXT("MainWindowTexts", "エラー番号 04番 ファイルが見つからない ");

// Started on its own, outside the family.
inline constexpr Text OpenALog = AWARD_TEXT("MainWindowTexts", "「ファイル」→「開く...」(Ctrl+O) でログ (ADIF: .adi .adif .adx、または Work.Txt) を開いてください。ウィンドウに落としても開けます。");
// Title of the prompt whose body is AskCallsign.
inline constexpr Text AskCallsignTitle = AWARD_TEXT("MainWindowTexts", "申請者のコールサイン");
inline constexpr Text AskCallsign = AWARD_TEXT("MainWindowTexts", "ログシートに印刷する申請者のコールサインを入力してください\n(設定ファイルに保存し、次からは聞きません)");
// %1 is the Log subfolder of the model's output folder, in native separators, e.g. an output
// folder C:/out gives C:\out\Log on Windows.
inline constexpr Text TipOptionElogStandalone = AWARD_TEXT("MainWindowTexts", "%1 フォルダに JARL.txt ファイルを作ります");
inline constexpr Text DateChoiceLabel = AWARD_TEXT("MainWindowTexts", "日付");
inline constexpr Text TipDateChoice = AWARD_TEXT("MainWindowTexts", "ログシートと電子ログに書く日付。連盟の決まりでは日本の局は日本時間 (QSL カードの日付)、ほかは UTC");
// Shown in place of a print or output when standalone mode has no log open yet.
inline constexpr Text NoLogOpen = AWARD_TEXT("MainWindowTexts", "ログが開かれていません。「ファイル」→「開く...」でログを開いてください");

inline constexpr Text MenuPreview = AWARD_TEXT("MainWindowTexts", "印刷プレビュー");
inline constexpr Text MenuSavePdf = AWARD_TEXT("MainWindowTexts", "PDFファイルに保存...");
inline constexpr Text SavePdfTitle = AWARD_TEXT("MainWindowTexts", "PDFファイルに保存");
inline constexpr Text SavePdfFilter = AWARD_TEXT("MainWindowTexts", "PDF ファイル (*.pdf)");
// %1 is the file's path and %2 the number of pages saved, each on its own line.
inline constexpr Text PdfSaved = AWARD_TEXT("MainWindowTexts", "PDF ファイルに保存しました。\n%1\n%2 ページ");
// Takes two values, each placed on a line of its own below the first sentence.
inline constexpr Text PdfNotSaved = AWARD_TEXT("MainWindowTexts", "PDF ファイルに保存できませんでした。\n%1\n%2");
inline constexpr Text MenuSummary = AWARD_TEXT("MainWindowTexts", "集計...");
// updateSummaryAction sets this as both tool tip and status tip while the summary status is
// WorkFile, and clears both otherwise.
inline constexpr Text TipSummaryWorkFile = AWARD_TEXT("MainWindowTexts", "Work.Txt は申請用に選んだ交信の一覧なので集計しません。ロガーのログ (ADIF) を開いてください");
// showSummary shows this when the summary status is NoLog, and the summary window is not opened.
inline constexpr Text SummaryNoLog = AWARD_TEXT("MainWindowTexts", "集計するログが開かれていません。「ファイル」→「開く...」でログを開いてください");
// %1 is the start page, %2 the end page and %3 the total page count.
inline constexpr Text NoPagesToShow = AWARD_TEXT("MainWindowTexts", "印刷するページがありません（開始 %1、終了 %2、全 %3 ページ）");

// The remarks item of the contact number (the others are named in English).
inline constexpr Text ContactNumber = AWARD_TEXT("MainWindowTexts", "交信番号");
// What the start-up scan of the work file found odd, a line each.
inline constexpr Text OddFieldCounts = AWARD_TEXT("MainWindowTexts", "項目の数が 20 でない行が %1 行あります（最初は %2 行目）。足りない項目は空、余分な項目は無視して読みます。\n");
// Each of these scan texts ends in a line feed, so the findings can be appended one after another
// into a single message.
inline constexpr Text UnreadableLines = AWARD_TEXT("MainWindowTexts", "Shift_JIS として読めない文字を含む行が %1 行あります。その文字は正しく印刷できません（電子ログでは ? になります）。\n");
// %1 is the number of bands beyond the first 20.
inline constexpr Text TooManyBands = AWARD_TEXT("MainWindowTexts", "バンドが 20 種類を超えています。残りの %1 種類は ALL でのみ印刷されます。\n");

// The endorsements row (特記) and the yearly AJA's season.
inline constexpr Text EndorsementsLabel = AWARD_TEXT("MainWindowTexts", "特記");
// First choice of the endorsements row, meaning no mode restriction.
inline constexpr Text AnyMode = AWARD_TEXT("MainWindowTexts", "モード指定なし");
// Like Dstar, a plain QString that is shown as it is and never translated.
inline const QString Qrp = QStringLiteral("QRP");
inline constexpr Text Satellite = AWARD_TEXT("MainWindowTexts", "衛星");
inline const QString Dstar = QStringLiteral("D-STAR");
// The band chosen in the band box counts as one of the three endorsements.
inline constexpr Text TipEndorsements = AWARD_TEXT("MainWindowTexts", "申請の特記。バンド (上のバンド欄) を含めて 3 つまで");
inline constexpr Text TipQrp = AWARD_TEXT("MainWindowTexts", "自局の送信出力 (TX_PWR) が 5 W 以下の交信だけ");
inline constexpr Text TipSatellite = AWARD_TEXT("MainWindowTexts", "衛星経由 (PROP_MODE が SAT) の交信だけ");
inline constexpr Text TipDstar = AWARD_TEXT("MainWindowTexts", "D-STAR (MODE DIGITALVOICE、SUBMODE DSTAR) の交信だけ");
inline constexpr Text SeasonLabel = AWARD_TEXT("MainWindowTexts", "年度");
// Fills the season number into the text, e.g. SeasonItem(5) gives "5 年度".
inline QString SeasonItem(int season) { return AWARD_TEXT("MainWindowTexts", "%1 年度").arg(season); }
} // namespace MainWindowTexts
