#pragma once
// Texts of the electronic log and its explanation window that users see or
// that go into the file, kept together so they can be checked line by line.

#include <QString>

namespace ElogTexts {
// The file's header.
inline const QString Title = QStringLiteral("ＱＳＬカードのリスト(List of QSL cards)");
inline const QString CallsignLabel = QStringLiteral("ｺｰﾙｻｲﾝ(Callsign)");
inline const QString ColumnHeadings = QStringLiteral("Jcc/Jcg\tCallsign\tDate      \tBand\tMode\tRemarks\t");

// The explanation window.
inline const QString ExplanationCaption = QStringLiteral("電子ログの説明");
inline const QString Heading = QStringLiteral("ログファイル作成で、紙ログでなく電子ログが選択されました。\n"
                                             "電子ログは下記の場所に作成されています");
inline const QString Explanation =
    QStringLiteral("ファイル名は、JARL.TXT です")
    + QStringLiteral("ファイルの形式は､テキストファイルですが､そのまま印刷もできるよう")
    + QStringLiteral("コールサインは後ろの方に 半角の空白が付加されて、コールサインが ９文字以上になるように調整されていますのでご注意ください。")
    + QStringLiteral("尚、ファイルの各項目間は tab 区切りで出力されているので、 Excel（互換ソフトを含みます）で読み込む場合は tab 区切りで読込を行い、各列の属性は文字形式で読み込むことをお勧めします。");
inline const QString Acknowledge = QStringLiteral("了解");

// Failures: the path, then the system's reason.
inline const QString LogFolderIsFile = QStringLiteral("電子ログのフォルダを作れません。同じ名前のファイルがあります。\n%1");
inline const QString LogFolderNotMade = QStringLiteral("電子ログのフォルダを作れません。\n%1\n%2");
inline const QString OldLogNotDeleted = QStringLiteral("前の電子ログを削除できません。\n%1\n%2");
inline const QString LogNotCreated = QStringLiteral("電子ログのファイルを作れません。\n%1\n%2");
// %1: the records in the file.
inline const QString LogNotWritten = QStringLiteral("電子ログのファイルに書き込めません。ファイルは %1 件目までで、完全ではありません。\n%2\n%3");
inline const QString LogNotClosed = QStringLiteral("電子ログのファイルを閉じられません。ファイルは完全ではないかもしれません。\n%1\n%2");
inline const QString NothingWritten = QStringLiteral("選ばれた交信がないため、電子ログは作成していません。");
// %1 how many lines, %2 the first one ("見出し" for the header).
inline const QString Unmappable = QStringLiteral("シフトJISで表せない文字が %1 行にあり、その文字は「?」で書き出しました（最初は %2）。");
inline const QString UnmappableHeader = QStringLiteral("見出し");
inline const QString UnmappableRecord = QStringLiteral("%1 件目");
}
