/*
 * Builds the user-visible texts of the award progress map, each passed through AWARD_TEXT under
 * the context "MapTexts". These are the inset island names, the title and option lines, the legend
 * labels, the credit, the hover figures and the file-writing errors. The texts that take values
 * fill %1 onward with QString::arg.
 */
#pragma once
// Texts of the map of where an award stands.

#include "platform/Text.h"

#include <QString>

namespace MapTexts {

inline QString Sakishima() { return AWARD_TEXT("MapTexts", "先島諸島"); }
inline QString Daito() { return AWARD_TEXT("MapTexts", "大東諸島"); }
inline QString Ogasawara() { return AWARD_TEXT("MapTexts", "小笠原諸島"); }
inline QString Minamitorishima() { return AWARD_TEXT("MapTexts", "南鳥島"); }

inline QString Title(const QString& award) { return AWARD_TEXT("MapTexts", "%1 の進み具合").arg(award); }
inline QString Band(const QString& band) { return AWARD_TEXT("MapTexts", "%1 のみ").arg(band); }
inline QString Unconfirmed() { return AWARD_TEXT("MapTexts", "QSL 未着も含める"); }
inline QString Counted() { return AWARD_TEXT("MapTexts", "確認済"); }
inline QString Worked() { return AWARD_TEXT("MapTexts", "交信済"); }
inline QString Missing() { return AWARD_TEXT("MapTexts", "未交信"); }
inline QString Share() { return AWARD_TEXT("MapTexts", "確認済の割合"); }
inline QString PrefectureLegend() { return AWARD_TEXT("MapTexts", "都道府県"); }
inline QString ReferenceLegend() { return AWARD_TEXT("MapTexts", "点: 市・区・郡"); }
inline QString Credit() { return AWARD_TEXT("MapTexts", "地図: Natural Earth"); }
// Hover text: 東京都 確認済 12 / 交信済 3 / 全 53
inline QString Figures(const QString& prefecture, int counted, int worked, int total)
{
    // Four chained arg calls, one per number in order, after the prefecture name.
    return AWARD_TEXT("MapTexts", "%1  確認済 %2 / 交信済 %3 / 全 %4").arg(prefecture).arg(counted).arg(worked).arg(total);
}
inline QString CannotWrite(const QString& path, const QString& reason)
{
    // Both values go in one arg call, so a "%" in the path is not taken as a placeholder for the
    // reason.
    return AWARD_TEXT("MapTexts", "%1 に地図を書けません: %2").arg(path, reason);
}
inline QString NotEncoded() { return AWARD_TEXT("MapTexts", "画像を作れませんでした"); }
inline QString UnknownFormat(const QString& path)
{
    // Shown when the file name's suffix is neither .svg nor .png.
    return AWARD_TEXT("MapTexts", "%1: 地図のファイル名は .svg か .png で終えてください").arg(path);
}

} // namespace MapTexts
