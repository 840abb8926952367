#include "award/ProgressSummary.h"

#include "award/ProgressSummaryTexts.h"
#include "platform/FileWrites.h"

#include <QDir>
#include <QHash>
#include <QMap>
#include <QSaveFile>
#include <QStringList>
#include <algorithm>

namespace {

bool belongsTo(Award award, ReferenceKind kind)
{
    switch (award) {
    case Award::Jcc:
        return kind == ReferenceKind::City || kind == ReferenceKind::DesignatedCity
               || kind == ReferenceKind::TokyoWardCity;
    case Award::Jcg:
        return kind == ReferenceKind::Gun;
    case Award::Waja:
    case Award::All:
        break;
    }
    return false;
}

void setContact(SummaryRow& row, const ContactList& contacts, int index)
{
    const Contact& c = contacts[size_t(index)];
    row.contactIndex = index;
    row.callsign = c.record[WorkField::Callsign];
    const int date = ContactTimeIn(c, PrintedOffsetMinutes(c, DateChoice::JapanForJapanese)).date;
    row.date = date ? IsoDate(date) : c.record[WorkField::Date];
}

void setClasses(ProgressSummary& s)
{
    // An applied reference was confirmed when it was applied for.
    const int confirmed = s.count(ReferenceState::Confirmed) + s.count(ReferenceState::Applied);
    switch (s.award) {
    case Award::Jcc:
        s.classReached = confirmed < 100 ? 0 : std::min(800, confirmed / 50 * 50);
        s.nextClass = confirmed < 100 ? 100 : confirmed >= 800 ? 0 : confirmed / 50 * 50 + 50;
        break;
    case Award::Waja:
        s.classReached = confirmed >= 47 ? 47 : 0;
        s.nextClass = confirmed >= 47 ? 0 : 47;
        break;
    case Award::Jcg:
        s.classReached = confirmed / 100 * 100;
        s.nextClass = s.classReached + 100;
        break;
    case Award::All:
        break;
    }
}

QString csvField(const QString& text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n'))
        && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

static Text stateText(ReferenceState state)
{
    switch (state) {
    case ReferenceState::Confirmed:
        return ProgressSummaryTexts::Confirmed;
    case ReferenceState::Applied:
        return ProgressSummaryTexts::Applied;
    case ReferenceState::Worked:
        return ProgressSummaryTexts::Worked;
    case ReferenceState::NotWorked:
        break;
    }
    return ProgressSummaryTexts::NotWorked;
}

QString ReferenceStateCaption(ReferenceState state)
{
    return stateText(state);
}

ProgressSummary SummarizeProgress(const ContactList& contacts, Award award, const QString& band,
                                  bool includeUnconfirmed, const ReferenceList& list,
                                  const QHash<QString, QDate>& applied)
{
    ProgressSummary s;
    s.award = award;
    s.band = band;
    s.includeUnconfirmed = includeUnconfirmed;
    s.listDescription = list.description();
    s.listDate = list.lastUpdate();
    if (award == Award::All)
        return s;

    SelectionOptions options{award, includeUnconfirmed, band, &list};
    options.dates.reset();
    std::vector<Pick> worked;
    Selection counted = SelectContacts(contacts, options, &worked);
    s.notes = std::move(counted.notes);
    QHash<QString, int> countedBy, workedBy;
    countedBy.reserve(qsizetype(counted.picks.size()));
    workedBy.reserve(qsizetype(worked.size()));
    for (const Pick& p : counted.picks)
        countedBy.insert(p.reference, p.index);
    for (const Pick& p : worked)
        workedBy.insert(p.reference, p.index);

    const auto addRow = [&](const QString& number, const QString& name, int prefecture, int deletedDate) {
        const auto c = countedBy.constFind(number);
        const auto w = c == countedBy.cend() ? workedBy.constFind(number) : workedBy.cend();
        const auto a = applied.constFind(number);
        const bool any = c != countedBy.cend() || w != workedBy.cend() || a != applied.cend();
        if (deletedDate && !any)
            return; // a deleted reference only when the log has a contact for it
        SummaryRow row;
        row.number = number;
        row.name = name;
        row.prefecture = list.prefectureName(prefecture);
        row.deletedDate = deletedDate;
        if (c != countedBy.cend()) {
            row.state = ReferenceState::Confirmed;
            setContact(row, contacts, *c);
        } else if (w != workedBy.cend()) {
            row.state = ReferenceState::Worked;
            setContact(row, contacts, *w);
        }
        if (a != applied.cend()) {
            row.state = ReferenceState::Applied;
            row.appliedDate = *a;
        }
        ++s.counts[size_t(row.state)];
        s.rows.push_back(std::move(row));
    };

    if (award == Award::Waja) {
        s.rows.reserve(47);
        for (int p = 1; p <= 47; ++p)
            addRow(QStringLiteral("%1").arg(p, 2, 10, QLatin1Char('0')), list.prefectureName(p), p, 0);
    } else {
        s.rows.reserve(list.entries().size());
        for (const ReferenceList::Entry& e : list.entries())
            if (belongsTo(award, e.kind))
                addRow(list.number(e), list.name(e), ReferenceList::prefectureOf(e.key), e.deletedDate);
    }
    setClasses(s);
    return s;
}

QString SummaryTotalsLine(const ProgressSummary& s)
{
    if (s.count(ReferenceState::Applied))
        return ProgressSummaryTexts::TotalsApplied(s.count(ReferenceState::Applied), s.count(ReferenceState::Confirmed),
                                                   s.count(ReferenceState::Worked), s.count(ReferenceState::NotWorked),
                                                   s.total());
    return ProgressSummaryTexts::Totals(s.count(ReferenceState::Confirmed), s.count(ReferenceState::Worked),
                                        s.count(ReferenceState::NotWorked), s.total());
}

QString SummaryClassLine(const ProgressSummary& s)
{
    const int confirmed = s.count(ReferenceState::Confirmed) + s.count(ReferenceState::Applied);
    switch (s.award) {
    case Award::Jcc:
        return ProgressSummaryTexts::JccClass(s.classReached, s.nextClass, confirmed);
    case Award::Waja:
        return ProgressSummaryTexts::WajaClass(confirmed);
    case Award::Jcg:
        return ProgressSummaryTexts::JcgClass(confirmed, s.nextClass);
    case Award::All:
        break;
    }
    return QString();
}

QString SummaryText(const ProgressSummary& s)
{
    QStringList lines{ProgressSummaryTexts::Heading(AwardCaption(s.award), s.band, s.includeUnconfirmed),
                      ProgressSummaryTexts::ListLine(s.listDescription), SummaryTotalsLine(s), SummaryClassLine(s)};
    // The applications by date, each with the references it listed first.
    QMap<QDate, int> byDate;
    for (const SummaryRow& r : s.rows)
        if (r.state == ReferenceState::Applied)
            ++byDate[r.appliedDate];
    for (auto it = byDate.cbegin(); it != byDate.cend(); ++it)
        lines << ProgressSummaryTexts::AppliedOn(it.key().toString(Qt::ISODate), it.value());
    const int missing = s.total() - s.count(ReferenceState::Confirmed) - s.count(ReferenceState::Applied);
    lines << ProgressSummaryTexts::MissingHeading(missing);
    for (const SummaryRow& r : s.rows) {
        if (r.state == ReferenceState::Confirmed || r.state == ReferenceState::Applied)
            continue;
        QString line = QStringLiteral("  %1  %2  %3  %4").arg(r.number, r.name, r.prefecture, ReferenceStateCaption(r.state));
        if (r.state == ReferenceState::Worked)
            line += QStringLiteral("  %1 %2").arg(r.callsign, r.date);
        if (r.deletedDate)
            line += QStringLiteral("  ") + ProgressSummaryTexts::Deleted(IsoDate(r.deletedDate));
        lines << line;
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

bool WriteSummaryCsv(const ProgressSummary& s, const QString& path, QString* error)
{
    QString text = ProgressSummaryTexts::CsvHeader() + QLatin1String("\r\n");
    for (const SummaryRow& r : s.rows) {
        const QStringList fields{r.number, r.name, r.prefecture, QString::fromUtf8(stateText(r.state).source()), r.callsign, r.date,
                                 r.deletedDate ? IsoDate(r.deletedDate) : QString(),
                                 r.appliedDate.isValid() ? r.appliedDate.toString(Qt::ISODate) : QString()};
        for (qsizetype i = 0; i < fields.size(); ++i) {
            if (i)
                text += QLatin1Char(',');
            text += csvField(fields[i]);
        }
        text += QLatin1String("\r\n");
    }
    const QByteArray bytes = QByteArray("\xEF\xBB\xBF") + text.toUtf8();

    const QString shown = QDir::toNativeSeparators(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = ProgressSummaryTexts::CannotWrite(shown, file.errorString());
        return false;
    }
    const QString reason = WriteAll(file, bytes);
    if (!reason.isEmpty()) {
        file.cancelWriting();
        *error = ProgressSummaryTexts::CannotWrite(shown, reason);
        return false;
    }
    if (!file.commit()) {
        *error = ProgressSummaryTexts::CannotWrite(shown, file.errorString());
        return false;
    }
    return true;
}
