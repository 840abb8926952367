/*
 * Builds the progress summary of an award from a log and the League's reference list, and renders
 * it as text or CSV. SummarizeProgress calls SelectContacts once, getting both the counted picks
 * and the merely worked ones. It then walks WAJA's 47 prefectures, AJD's ten call areas or the
 * list's entries, making one SummaryRow each and tallying states, existing references and
 * per-prefecture counts. setClasses derives the class from those tallies. The heading, details,
 * totals and class-line functions read only the finished ProgressSummary, and SummaryText and
 * WriteSummaryCsv assemble them in a fixed order.
 */
#include "award/ProgressSummary.h"
#include "award/AwardTexts.h"

#include "award/ProgressSummaryTexts.h"
#include "award/ReferenceCheck.h"
#include "platform/FileWrites.h"

#include <QDir>
#include <QHash>
#include <QMap>
#include <QStringList>
#include <algorithm>

namespace {

// The list's entries an award's summary shows. AJA shows a designated
// city's own number only when a contact counted for it.
bool belongsTo(Award award, ReferenceKind kind)
{
    // Only the place in the award's rules decides; any other place keeps none of the list's
    // entries.
    switch (RulesOf(award).place) {
    case AwardPlace::City:
        return kind == ReferenceKind::City || kind == ReferenceKind::DesignatedCity
               || kind == ReferenceKind::TokyoWardCity;
    case AwardPlace::Gun:
        return kind == ReferenceKind::Gun;
    case AwardPlace::Finest:
        // Finest awards keep every kind except the designated city itself; the caller adds the
        // city back only when a contact or application names it.
        return kind != ReferenceKind::DesignatedCity;
    default:
        break;
    }
    return false;
}

// Fills the row's contact columns from the contact at index. The date is the one printed under the
// Japan-date choice, falling back to the record's raw date field when ContactTimeIn yields 0.
void setContact(SummaryRow& row, const ContactList& contacts, int index)
{
    const Contact& c = contacts[size_t(index)];
    row.contactIndex = index;
    row.callsign = c.record[WorkField::Callsign];
    const int date = ContactTimeIn(c, PrintedOffsetMinutes(c, DateChoice::JapanForJapanese)).date;
    row.date = date ? IsoDate(date) : c.record[WorkField::Date];
}

// Derives classReached and nextClass from the confirmed-plus-applied count, so it must run after
// every row is tallied and after existing is settled.
void setClasses(ProgressSummary& s)
{
    // An applied reference was confirmed when it was applied for.
    const int confirmed = s.count(ReferenceState::Confirmed) + s.count(ReferenceState::Applied);
    const AwardRules& rules = RulesOf(s.award);
    // WACA and WAGA have one class: every reference existing on the counted day. An existing of 0
    // gives no class, so an empty list never reads as complete.
    if (rules.choice == AwardChoice::EveryExisting) {
        s.classReached = s.existing && confirmed >= s.existing ? s.existing : 0;
        s.nextClass = s.classReached ? 0 : s.existing;
        return;
    }
    // Awards other than JCC, JCG and WAJA step up from the rules' first class by classStep. With a
    // first class of 100 and a step of 50, 237 confirmed gives 100 + 137/50*50 = 200 reached and
    // 250 next. A classStep of 0 means a single class, after which nextClass is 0.
    if (s.award != Award::Jcc && s.award != Award::Jcg && s.award != Award::Waja) {
        s.classReached = confirmed < rules.firstClass ? 0
            : rules.classStep ? rules.firstClass + (confirmed - rules.firstClass) / rules.classStep * rules.classStep
                              : rules.firstClass;
        s.nextClass = !s.classReached ? rules.firstClass : rules.classStep ? s.classReached + rules.classStep : 0;
        return;
    }
    switch (s.award) {
    case Award::Jcc:
        // 237 confirmed gives 200 reached and 250 next; from 800 on, reached stays 800 and next is
        // 0.
        s.classReached = confirmed < 100 ? 0 : std::min(800, confirmed / 50 * 50);
        s.nextClass = confirmed < 100 ? 100 : confirmed >= 800 ? 0 : confirmed / 50 * 50 + 50;
        break;
    case Award::Waja:
        s.classReached = confirmed >= 47 ? 47 : 0;
        s.nextClass = confirmed >= 47 ? 0 : 47;
        break;
    case Award::Jcg:
        // JCG has no top class: 57 confirmed gives 0 reached and 100 next, and 312 gives 300 and
        // 400.
        s.classReached = confirmed / 100 * 100;
        s.nextClass = s.classReached + 100;
        break;
    default:
        break;
    }
}

// Quotes a field only when it holds a comma, quote, CR or LF, doubling any quotes inside, so a"b
// becomes "a""b".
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

// Returns the state's Text, so callers can take either the translated caption or, via source(),
// the Japanese original. NotWorked also covers any value outside the three named cases.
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
    // The short form leaves endorsements, season and every other option as SelectionOptions
    // defaults them.
    SelectionOptions options;
    options.award = award;
    options.includeUnconfirmed = includeUnconfirmed;
    options.band = band;
    return SummarizeProgress(contacts, options, list, applied);
}

ProgressSummary SummarizeProgress(const ContactList& contacts, const SelectionOptions& choice,
                                  const ReferenceList& list, const QHash<QString, QDate>& applied)
{
    const Award award = choice.award;
    ProgressSummary s;
    s.award = award;
    s.band = choice.band;
    s.endorsements = choice.endorsements;
    // Season is kept only for seasonal awards, so the heading and details can test it without
    // checking the rules again.
    s.season = RulesOf(award).seasonal ? choice.season : 0;
    s.includeUnconfirmed = choice.includeUnconfirmed;
    s.listDescription = list.description();
    s.listDate = list.lastUpdate();
    // Prefecture names are filled before the Award::All return, so even the empty summary can name
    // prefectures.
    for (int p = 1; p <= 47; ++p)
        s.prefectureNames[size_t(p)] = list.prefectureName(p);
    if (award == Award::All)
        return s;

    SelectionOptions options = choice;
    options.references = &list;
    // Applications and date limits are cleared from the copy, so the caller's values for them are
    // never read; applied references are marked from the applied hash instead.
    options.applied = nullptr;
    options.dates.reset();
    std::vector<Pick> worked;
    Selection counted = SelectContacts(contacts, options, &worked);
    s.notes = std::move(counted.notes);
    s.messages = std::move(counted.messages);
    s.countedOn = counted.countedOn;
    // Maps a reference number to a contact index: countedBy from the counted picks, workedBy from
    // the second list SelectContacts fills. A duplicate reference keeps the last pick inserted.
    QHash<QString, int> countedBy, workedBy;
    countedBy.reserve(qsizetype(counted.picks.size()));
    workedBy.reserve(qsizetype(worked.size()));
    for (const Pick& p : counted.picks)
        countedBy.insert(p.reference, p.index);
    for (const Pick& p : worked)
        workedBy.insert(p.reference, p.index);
    const bool everyExisting = RulesOf(award).choice == AwardChoice::EveryExisting;
    // Today as a YYYYMMDD integer, comparable with deletedDate; it is used when countedOn is 0.
    const int today = QDate::currentDate().toString(QStringLiteral("yyyyMMdd")).toInt();

    // Adds one row and tallies it. A counted contact wins over a worked one, and workedBy is not
    // even looked up then. An application overrides both states while the contact columns stay
    // filled. onlyWhenCounted drops the row unless the log or the applications mention it, as
    // happens for deleted references.
    const auto addRow = [&](const QString& number, const QString& name, int prefecture, int deletedDate,
                            const ReferenceList::Entry* entry, bool onlyWhenCounted = false) {
        const auto c = countedBy.constFind(number);
        const auto w = c == countedBy.cend() ? workedBy.constFind(number) : workedBy.cend();
        const auto a = applied.constFind(number);
        const bool any = c != countedBy.cend() || w != workedBy.cend() || a != applied.cend();
        if ((deletedDate || onlyWhenCounted) && !any)
            return; // a deleted reference only when the log has a contact for it
        SummaryRow row;
        row.number = number;
        row.name = name;
        row.prefecture = list.prefectureName(prefecture);
        row.prefectureCode = award == Award::Ajd ? 0 : prefecture;
        if (entry) {
            row.lat = entry->lat;
            row.lon = entry->lon;
        }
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
        // WACA, WAGA: what no longer exists on the day counted is shown, not counted.
        const bool exists = !everyExisting || !deletedDate || deletedDate >= (s.countedOn ? s.countedOn : today);
        // Rows that no longer exist are still listed but add to no count, so total() and the class
        // use existing references only. For other awards, exists is always true.
        if (exists) {
            ++s.counts[size_t(row.state)];
            ++s.existing;
            if (row.state == ReferenceState::Confirmed || row.state == ReferenceState::Applied)
                ++s.byPrefecture[size_t(award == Award::Ajd ? (number == QLatin1String("0") ? 10 : number.toInt())
                                                              : prefecture)];
        }
        s.rows.push_back(std::move(row));
    };

    if (award == Award::Waja) {
        s.rows.reserve(47);
        for (int p = 1; p <= 47; ++p)
            addRow(QStringLiteral("%1").arg(p, 2, 10, QLatin1Char('0')), list.prefectureName(p), p, 0, nullptr);
    } else if (award == Award::Ajd) {
        s.rows.reserve(10);
        for (int area = 1; area <= 10; ++area) {
            QStringList prefectures;
            for (int p = 1; p <= 47; ++p)
                if (CallAreaOfPrefecture(p) == area)
                    prefectures << list.prefectureName(p);
            // AJD's area 10 becomes row number "0". The row's prefecture column is then replaced
            // by the names of every prefecture that CallAreaOfPrefecture maps into that area,
            // joined with spaces, while prefectureCode stays 0.
            addRow(QString::number(area % 10), ProgressSummaryTexts::AreaName(area), 0, 0, nullptr);
            s.rows.back().prefecture = prefectures.join(QLatin1Char(' '));
        }
    } else {
        s.rows.reserve(list.entries().size());
        const bool finest = RulesOf(award).place == AwardPlace::Finest;
        for (const ReferenceList::Entry& e : list.entries()) {
            // On a Finest award, designated cities come back through the onlyWhenCounted path, so
            // they appear only when a contact or application names them.
            if (belongsTo(award, e.kind))
                addRow(list.number(e), list.name(e), ReferenceList::prefectureOf(e.key), e.deletedDate, &e);
            else if (finest && e.kind == ReferenceKind::DesignatedCity) // counted before it had wards
                addRow(list.number(e), list.name(e), ReferenceList::prefectureOf(e.key), e.deletedDate, &e, true);
        }
    }
    // Only WACA and WAGA keep existing; zeroing it makes total() fall back to the row count for
    // every other award.
    if (!everyExisting)
        s.existing = 0;
    setClasses(s);
    return s;
}

QString SummaryHeading(const ProgressSummary& s)
{
    // The endorsement caption is built without a band, since Heading adds the band on its own.
    QString award = AwardCaption(s.award);
    const QString endorsements = EndorsementCaption(QString(), s.endorsements);
    if (!endorsements.isEmpty())
        award += QLatin1Char(' ') + endorsements;
    if (RulesOf(s.award).seasonal)
        award += QLatin1Char(' ') + AwardTexts::SeasonCaption.arg(s.season);
    return ProgressSummaryTexts::Heading(award, s.band, s.includeUnconfirmed, RulesOf(s.award).needsQsl);
}

QStringList SummaryDetails(const ProgressSummary& s)
{
    QStringList lines;
    // The season line, when present, always comes first; SummaryText relies on that to place it
    // under the heading.
    if (RulesOf(s.award).seasonal)
        lines << (s.season ? ProgressSummaryTexts::Season(s.season) : ProgressSummaryTexts::NoSeason());
    lines << s.messages;
    if (RulesOf(s.award).place == AwardPlace::Finest) {
        QStringList counts;
        for (int p = 1; p <= 47; ++p)
            if (s.byPrefecture[size_t(p)])
                counts << QStringLiteral("%1 %2").arg(s.prefectureNames[size_t(p)]).arg(s.byPrefecture[size_t(p)]);
        if (!counts.isEmpty())
            lines << ProgressSummaryTexts::ByPrefecture() + QLatin1Char(' ') + counts.join(AwardTexts::ListSeparator);
    }
    return lines;
}

QString SummaryTotalsLine(const ProgressSummary& s)
{
    // The applied form of the totals line is chosen only when some reference is applied, so logs
    // without applications keep the shorter line.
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
    const AwardRules& rules = RulesOf(s.award);
    // WACA and WAGA report against the references existing on countedOn. The kind word is city for
    // a City place and gun otherwise, and the date suffix stays empty when countedOn is 0.
    if (rules.choice == AwardChoice::EveryExisting)
        return ProgressSummaryTexts::EveryClass(AwardCaption(s.award),
                                                rules.place == AwardPlace::City ? ProgressSummaryTexts::Cities.toString() : ProgressSummaryTexts::Guns.toString(),
                                                s.existing, confirmed, s.countedOn ? IsoDate(s.countedOn) : QString());
    switch (s.award) {
    case Award::Ajd:
    case Award::Aja:
    case Award::AjaYear:
        return ProgressSummaryTexts::CountClass(AwardCaption(s.award), s.classReached, s.nextClass, confirmed,
                                                rules.firstClass, s.award == Award::Ajd);
    case Award::Jcc:
        return ProgressSummaryTexts::JccClass(s.classReached, s.nextClass, confirmed);
    case Award::Waja:
        return ProgressSummaryTexts::WajaClass(confirmed);
    case Award::Jcg:
        return ProgressSummaryTexts::JcgClass(confirmed, s.nextClass);
    default:
        break;
    }
    // Any award not handled above gets an empty class line.
    return QString();
}

QString SummaryText(const ProgressSummary& s)
{
    // Order: heading, the season line, list, totals, class, then the remaining details.
    QStringList lines{SummaryHeading(s)};
    const QStringList details = SummaryDetails(s);
    if (RulesOf(s.award).seasonal && !details.isEmpty())
        lines << details.first();
    lines << ProgressSummaryTexts::ListLine(s.listDescription) << SummaryTotalsLine(s) << SummaryClassLine(s);
    lines << details.mid(RulesOf(s.award).seasonal ? 1 : 0);
    // The applications by date, each with the references it listed first.
    QMap<QDate, int> byDate;
    for (const SummaryRow& r : s.rows)
        if (r.state == ReferenceState::Applied)
            ++byDate[r.appliedDate];
    // QMap iterates its dates in ascending order, so applications print oldest first.
    for (auto it = byDate.cbegin(); it != byDate.cend(); ++it)
        lines << ProgressSummaryTexts::AppliedOn(it.key().toString(Qt::ISODate), it.value());
    // Missing is total() less the confirmed and applied counts. For WACA and WAGA, rows that no
    // longer exist are left out of this number, though they are still listed below.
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
    // Rows end with CRLF and every field passes through csvField. The state column takes the
    // Japanese source of the state text, so it reads the same in every language.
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
    // SaveWhole returns an empty string on success and the reason otherwise; the message shows the
    // path with the platform's separators.
    if (const QString reason = SaveWhole(path, bytes); !reason.isEmpty()) {
        *error = ProgressSummaryTexts::CannotWrite(shown, reason);
        return false;
    }
    return true;
}
