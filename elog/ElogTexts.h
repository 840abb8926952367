#pragma once
// Texts of the electronic log and its explanation window that users see or
// that go into the file, kept together so they can be checked line by line.

#include "platform/Text.h"

#include <QString>

// The file's header: the League's format, the same in every language.
namespace ElogFileTexts {
inline const QString Title = QStringLiteral("ＱＳＬカードのリスト(List of QSL cards)");
inline const QString CallsignLabel = QStringLiteral("ｺｰﾙｻｲﾝ(Callsign)");
inline const QString ColumnHeadings = QStringLiteral("Jcc/Jcg\tCallsign\tDate      \tBand\tMode\tRemarks\t");
} // namespace ElogFileTexts

// What the program tells about the file: translated.
namespace ElogTexts {

// The explanation window.
inline constexpr Text ExplanationCaption = AWARD_TEXT("ElogTexts", "電子ログの説明");
inline constexpr Text Heading = AWARD_TEXT("ElogTexts", "ログファイル作成で、紙ログでなく電子ログが選択されました。\n"
                                                     "電子ログは下記の場所に作成されています");
inline constexpr Text Explanation =
    AWARD_TEXT("ElogTexts", "ファイル名は、JARL.TXT です"
                            "ファイルの形式は､テキストファイルですが､そのまま印刷もできるよう"
                            "コールサインは後ろの方に 半角の空白が付加されて、コールサインが ９文字以上になるように調整されていますのでご注意ください。"
                            "尚、ファイルの各項目間は tab 区切りで出力されているので、 Excel（互換ソフトを含みます）で読み込む場合は tab 区切りで読込を行い、各列の属性は文字形式で読み込むことをお勧めします。");
inline constexpr Text Acknowledge = AWARD_TEXT("ElogTexts", "了解");

// Failures: the path, then the system's reason.
inline constexpr Text LogFolderIsFile = AWARD_TEXT("ElogTexts", "電子ログのフォルダを作れません。同じ名前のファイルがあります。\n%1");
inline constexpr Text LogFolderNotMade = AWARD_TEXT("ElogTexts", "電子ログのフォルダを作れません。\n%1\n%2");
inline constexpr Text OldLogNotDeleted = AWARD_TEXT("ElogTexts", "前の電子ログを削除できません。\n%1\n%2");
inline constexpr Text LogNotCreated = AWARD_TEXT("ElogTexts", "電子ログのファイルを作れません。\n%1\n%2");
// %1: the records in the file.
inline constexpr Text LogNotWritten = AWARD_TEXT("ElogTexts", "電子ログのファイルに書き込めません。ファイルは %1 件目までで、完全ではありません。\n%2\n%3");
inline constexpr Text LogNotClosed = AWARD_TEXT("ElogTexts", "電子ログのファイルを閉じられません。ファイルは完全ではないかもしれません。\n%1\n%2");
inline constexpr Text NothingWritten = AWARD_TEXT("ElogTexts", "選ばれた交信がないため、電子ログは作成していません。");
// %1 how many lines, %2 the first one ("見出し" for the header).
inline constexpr Text Unmappable = AWARD_TEXT("ElogTexts", "シフトJISで表せない文字が %1 行にあり、その文字は「?」で書き出しました（最初は %2）。");
inline constexpr Text UnmappableHeader = AWARD_TEXT("ElogTexts", "見出し");
inline constexpr Text UnmappableRecord = AWARD_TEXT("ElogTexts", "%1 件目");
}
