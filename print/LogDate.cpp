#include "print/LogDate.h"

QString MakeLogDate(const QString& date)
{
    static const char* const months[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const QString day = date.mid(6, 2);
    const QString month = date.mid(4, 2);
    const QString year = date.mid(2, 2);
    QString name;
    if (month.size() == 2 && month[0].isDigit() && month[1].isDigit()) {
        const int m = month.toInt();
        // "01".."12" only; " 1" or "1" are no month texts.
        if (m >= 1 && m <= 12 && month[0].unicode() <= '1')
            name = QString::fromLatin1(months[m - 1]);
    }
    return day + QLatin1Char(' ') + name + QStringLiteral(".'") + year;
}
