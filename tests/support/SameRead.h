#pragma once
// Two reads of a log compared field by field: where a read in two halves must
// give what one pass gives. Empty when they agree, else what differs first.

#include "logread/LogReader.h"

#include <QString>

inline QString ReadDifference(const LogReadResult& a, const LogReadResult& b)
{
    const auto differ = [](const char* what, const QString& x, const QString& y) {
        return QStringLiteral("%1: %2 / %3").arg(QLatin1String(what), x, y);
    };
    const auto number = [](qint64 n) { return QString::number(n); };
    if (a.opened != b.opened || a.error != b.error || a.kind != b.kind || a.utf8 != b.utf8)
        return differ("opened, error, kind or UTF-8", a.error, b.error);
    if (a.recordsSeen != b.recordsSeen)
        return differ("records", number(a.recordsSeen), number(b.recordsSeen));
    if (a.skippedNoCall != b.skippedNoCall || a.skippedNoDate != b.skippedNoDate)
        return differ("skipped", number(a.skippedNoCall), number(b.skippedNoCall));
    if (a.lengthsAsCharacters != b.lengthsAsCharacters)
        return differ("lengths as characters", number(a.lengthsAsCharacters), number(b.lengthsAsCharacters));
    if (a.stationCallsign != b.stationCallsign || a.operatorCallsign != b.operatorCallsign)
        return differ("station", a.stationCallsign + u'/' + a.operatorCallsign,
                      b.stationCallsign + u'/' + b.operatorCallsign);
    if (a.problemCount != b.problemCount || a.problems.size() != b.problems.size())
        return differ("problems", number(a.problemCount), number(b.problemCount));
    for (size_t i = 0; i < a.problems.size(); ++i)
        if (a.problems[i].record != b.problems[i].record || a.problems[i].text != b.problems[i].text)
            return differ("problem", number(a.problems[i].record) + u' ' + a.problems[i].text,
                          number(b.problems[i].record) + u' ' + b.problems[i].text);
    if (a.contacts.size() != b.contacts.size())
        return differ("contacts", number(qint64(a.contacts.size())), number(qint64(b.contacts.size())));
    for (size_t i = 0; i < a.contacts.size(); ++i) {
        const Contact& x = a.contacts[i];
        const Contact& y = b.contacts[i];
        const QString at = QStringLiteral("contact %1 ").arg(i + 1);
        for (size_t s = 0; s < x.record.size(); ++s)
            if (x.record[s] != y.record[s])
                return at + differ("record field", x.record[s], y.record[s]);
        if (x.county != y.county || x.state != y.state)
            return at + differ("county or state", x.county + u' ' + x.state, y.county + u' ' + y.state);
        if (x.utcOffsetMinutes != y.utcOffsetMinutes || x.dxcc != y.dxcc || x.qslRoute != y.qslRoute
            || x.txPower != y.txPower || x.confirmed != y.confirmed)
            return at + differ("offset, DXCC, route, power or confirmation", number(x.dxcc), number(y.dxcc));
    }
    return QString();
}
