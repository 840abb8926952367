#pragma once
// Texts of the main window that users see, kept together so they can be held
// against the design line by line.

#include "print/PrintTexts.h"

#include <QString>

namespace MainWindowTexts {
inline const QString Caption = QStringLiteral("ｱﾜｰﾄﾞログの印刷 (A4)");
inline const QString VersionSuffix = QStringLiteral("  Ver4.6 a");

inline const QString NoCommandLine = QStringLiteral("環境変数がない為実行できません");
inline const QString EnvFileMissing = QStringLiteral("環境ﾌｧｲﾙが見当たりません");
inline const QString WorkFileMissing = QStringLiteral(" ファイルが見つかりません");
inline const QString ErrorNumber01 = QStringLiteral("エラー番号  01 です");
inline const QString StoppedOddly = QStringLiteral("何かおかしなことになった  変な停止の仕方");
inline const QString TitleVizer = QStringLiteral("VIZER");
inline const QString TitleRavo = PrintTexts::TitleRavo;

inline const QString PageRange = QStringLiteral("印刷ページ");
inline const QString StartPage = QStringLiteral("開始");
inline const QString EndPage = QStringLiteral("終了");
inline const QString ListA = QStringLiteral("リストA");
inline const QString Option80 = QStringLiteral("80局");
inline const QString OptionListB = QStringLiteral("リストB");
inline const QString Option40 = QStringLiteral("40局");
inline const QString OptionElog = QStringLiteral("電子ログ");
inline const QString StartPrint = QStringLiteral("印刷開始");
inline const QString StartElog = QStringLiteral("ログ出力");
inline const QString Stop = QStringLiteral("中止");
inline const QString BandChoice = QStringLiteral("バンド指定");
inline const QString RulesCheck = QStringLiteral("罫線印刷");
inline const QString NoCertificationCheck = QStringLiteral("証明欄印刷なし");
inline const QString PageCounter = QStringLiteral("印刷ページ");
inline const QString Remarks = QStringLiteral("備考欄");

inline const QString TipStartPage = QStringLiteral("印刷開始ページを設定");
inline const QString TipEndPage = QStringLiteral("印刷終了ページを設定");
inline const QString TipOption80 = QStringLiteral("アワードログシート第８版形式で印刷");
inline const QString TipOption40 = QStringLiteral("アワードログシート第９版形式で印刷");
inline const QString TipOptionElog = QStringLiteral("VIZER インストールフォルダ内の Log フォルダに JARL.TXT ファイルを作ります");
inline const QString TipStop = QStringLiteral("印刷を中止します");

inline const QString MenuOption = QStringLiteral("Option");
inline const QString MenuPrinterSet = QStringLiteral("プリンタの設定");
inline const QString MenuPositionTest = QStringLiteral("印刷位置合わせテストプリント");
inline const QString MenuPositionDialog = QStringLiteral("印刷位置の変更処理");
inline const QString MenuRuledTest = QStringLiteral("罫線印刷テスト");
inline const QString MenuNarrow = QStringLiteral("罫線印刷の間隔を狭く");

inline const QString RemarksTooMany = PrintTexts::RemarksTooMany;
inline const QString ErrorNumber04 = QStringLiteral("エラー番号 04番 ファイルが見つからない ");

// Started on its own, outside the family.
inline const QString OpenALog = QStringLiteral("「ファイル」→「開く...」(Ctrl+O) でログ (ADIF: .adi .adif .adx、または Work.Txt) を開いてください。ウィンドウに落としても開けます。");
inline const QString AskCallsignTitle = QStringLiteral("申請者のコールサイン");
inline const QString AskCallsign = QStringLiteral("ログシートに印刷する申請者のコールサインを入力してください\n(設定ファイルに保存し、次からは聞きません)");
inline const QString TipOptionElogStandalone = QStringLiteral("%1 フォルダに JARL.txt ファイルを作ります");
inline const QString DateChoiceLabel = QStringLiteral("日付");
inline const QString TipDateChoice = QStringLiteral("ログシートと電子ログに書く日付。連盟の決まりでは日本の局は日本時間 (QSL カードの日付)、ほかは UTC");
inline const QString NoLogOpen = QStringLiteral("ログが開かれていません。「ファイル」→「開く...」でログを開いてください");

inline const QString MenuPreview = QStringLiteral("印刷プレビュー");
inline const QString MenuSavePdf = QStringLiteral("PDFファイルに保存...");
inline const QString SavePdfTitle = QStringLiteral("PDFファイルに保存");
inline const QString SavePdfFilter = QStringLiteral("PDF ファイル (*.pdf)");
inline const QString PdfSaved = QStringLiteral("PDF ファイルに保存しました。\n%1\n%2 ページ");
inline const QString PdfNotSaved = QStringLiteral("PDF ファイルに保存できませんでした。\n%1\n%2");
inline const QString MenuSummary = QStringLiteral("集計...");
inline const QString TipSummaryWorkFile = QStringLiteral("Work.Txt は申請用に選んだ交信の一覧なので集計しません。ロガーのログ (ADIF) を開いてください");
inline const QString SummaryNoLog = QStringLiteral("集計するログが開かれていません。「ファイル」→「開く...」でログを開いてください");
inline const QString NoPagesToShow = QStringLiteral("印刷するページがありません（開始 %1、終了 %2、全 %3 ページ）");
} // namespace MainWindowTexts
