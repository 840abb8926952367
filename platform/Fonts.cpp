#include "platform/Fonts.h"

#include <QFontDatabase>

void installFontSubstitutions()
{
    struct Pair { const char* wanted; const char* stand_in; };
    static const Pair pairs[] = {
        {"ＭＳ 明朝", "IPAMincho"},
        {"ＭＳ ゴシック", "IPAGothic"},
        {"ＭＳ Ｐ明朝", "IPAPMincho"},
        {"ＭＳ Ｐゴシック", "IPAPGothic"},
    };
    for (const Pair& p : pairs) {
        const QString wanted = QString::fromUtf8(p.wanted);
        if (!QFontDatabase::hasFamily(wanted))
            QFont::insertSubstitution(wanted, QString::fromUtf8(p.stand_in));
    }
}

QFont printerFont(const QString& name, double pointSize)
{
    QFont font(name);
    font.setPointSizeF(pointSize);
    font.setWeight(QFont::Normal);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}
