#pragma once
// Every text printed on the fixed part of a log-sheet page, kept together so
// they can be held against the design line by line. Blanks, full-width and
// half-width characters matter. The League's bilingual form: never translated
// (what the program tells about the sheet is in SheetMessageTexts.h).

#include <QString>

namespace SheetTexts {
inline const QString FontFace = QStringLiteral("ＭＳ ゴシック");

// Page header.
inline const QString TitleA = QStringLiteral("ＱＳＬカードのリスト(Ａ)");
inline const QString TitleB = QStringLiteral("ＱＳＬカードのリスト(Ｂ)");
inline const QString Subtitle = QStringLiteral("(List of QSL cards)");
inline const QString CallsignLabel = QStringLiteral("コールサイン");
inline const QString CallsignLabelEnglish = QStringLiteral("(callsign)");
inline const QString PageField = QStringLiteral("Page        / ");
inline const QString BandLabel = QStringLiteral("周波数帯");
inline const QString BandLabelEnglish = QStringLiteral("(Band)");
inline const QString ModeLabel = QStringLiteral("電波形式");
inline const QString ModeLabelEnglish = QStringLiteral("(Mode)");

// Column headings of List A.
inline const QString Prefecture = QStringLiteral("都道府県");
inline const QString CityNumber = QStringLiteral("市･郡番号");
inline const QString NumberEnglish = QStringLiteral("(No.)");
inline const QString Callsign = QStringLiteral("コールサイン");
inline const QString CallsignEnglish = QStringLiteral("(CallSign)");
inline const QString Contact = QStringLiteral("交 (受) 信");
inline const QString YearMonthDay = QStringLiteral("年 月 日");
inline const QString DateEnglish = QStringLiteral("(Date)");
inline const QString Remarks80 = QStringLiteral("備  考");
inline const QString Remarks40 = QStringLiteral("備考(大州名,カントリー名ＧＬ等)");
inline const QString RemarksEnglish = QStringLiteral("(Remarks)");
inline const QString Band = QStringLiteral("周波数帯");
inline const QString BandEnglish = QStringLiteral("(Band)");
inline const QString Mode = QStringLiteral("電波形式");
inline const QString ModeEnglish = QStringLiteral("(Mode)");

// Column headings of List B.
inline const QString AjaWasa = QStringLiteral("AJA/WASA");
inline const QString Number = QStringLiteral("番  号");

// Certification block.
inline const QString Statement1 = QStringLiteral(
    "《ＱＳＬカードの証明欄》　ＱＳＬカードのリストに記載されているＱＳＬカードを申請者が所持しており、かつその");
inline const QString Statement2 = QStringLiteral("内容が記載事項と相違ないことを証明します。");
inline const QString StatementEnglish = QStringLiteral("(The cards have been inspected and are certified to the above list)");
inline const QString DateHeading = QStringLiteral("証明年月日(Date)");
inline const QString CallsignHeading = QStringLiteral("コールサイン(CallSign)");
inline const QString SignatureHeading = QStringLiteral("証明者氏名(Signature)");
inline const QString FirstRow = QStringLiteral("1.");
inline const QString SecondRow = QStringLiteral("2.");
inline const QString Seal = QStringLiteral("印");
} // namespace SheetTexts
