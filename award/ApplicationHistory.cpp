/*
 * Keeps one callsign's record of award applications as a JSON file holding a format number, the
 * callsign and an "applications" array, and answers what earlier applications of a given kind
 * listed. load() parses the whole file through fromJson, which rejects it at the first bad field
 * and names the application and field. record() and takeBackLast() reload the file, build a
 * changed copy, and replace m_applications only after write() succeeds, so a failed save leaves
 * memory matching the file. The query methods read m_applications as last loaded and match entries
 * through sameKind: award, normalised band, endorsements and season.
 */
#include "award/ApplicationHistory.h"

#include "award/ApplicationTexts.h"
#include "award/ReferenceCheck.h"
#include "platform/FileWrites.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Written as the file's "format" field; fromJson does not read it back.
constexpr int kFormat = 1;

// "ALL" and an empty band both mean every band, so both are kept as empty text. Spaces are trimmed
// first, so " ALL " also becomes empty; the comparison is case-sensitive, so "all" stays as given.
QString normalBand(const QString& band)
{
    const QString b = band.trimmed();
    return b == QLatin1String("ALL") ? QString() : b;
}

// Every contact field is written, empty or not, under the same keys fromJson reads back.
QJsonObject toJson(const AppliedContact& c)
{
    return QJsonObject{
        {QStringLiteral("reference"), c.reference},
        {QStringLiteral("callsign"), c.callsign},
        {QStringLiteral("date"), c.date},
        {QStringLiteral("time"), c.time},
        {QStringLiteral("utcOffsetMinutes"), c.utcOffsetMinutes},
        {QStringLiteral("band"), c.band},
        {QStringLiteral("mode"), c.mode},
    };
}

// The award is stored by its command-line name ("jcc", "aja-year"), which ParseAward reads back,
// and the date as ISO text of the form YYYY-MM-DD.
QJsonObject toJson(const Application& a)
{
    QJsonArray refs;
    for (const AppliedContact& c : a.references)
        refs.append(toJson(c));
    QJsonObject o{
        {QStringLiteral("award"), AwardName(a.award)},
        {QStringLiteral("band"), a.band},
        {QStringLiteral("date"), a.date.toString(Qt::ISODate)},
        {QStringLiteral("references"), refs},
    };
    // Written only when given, so that a file of plain applications stays as it was.
    if (!a.endorsements.mode.isEmpty())
        o.insert(QStringLiteral("mode"), a.endorsements.mode);
    if (a.endorsements.qrp)
        o.insert(QStringLiteral("qrp"), true);
    if (a.endorsements.satellite)
        o.insert(QStringLiteral("satellite"), true);
    if (a.endorsements.dstar)
        o.insert(QStringLiteral("dstar"), true);
    // A season of 0, the value for non-seasonal awards, is left out, and fromJson reads a missing
    // key back as 0.
    if (a.season)
        o.insert(QStringLiteral("season"), a.season);
    return o;
}

// The file's applications, or false with the reason it is damaged.
bool fromJson(const QByteArray& bytes, std::vector<Application>* out, QString* reason)
{
    QJsonParseError parse;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parse);
    // A parse failure reports the parser's message and the byte offset where it stopped.
    if (parse.error != QJsonParseError::NoError) {
        *reason = ApplicationTexts::NotJson(parse.errorString(), parse.offset);
        return false;
    }
    if (!doc.isObject()) {
        *reason = ApplicationTexts::NotAnObject;
        return false;
    }
    const QJsonValue list = doc.object().value(QStringLiteral("applications"));
    if (!list.isArray()) {
        *reason = ApplicationTexts::NoApplicationList;
        return false;
    }
    // Entries collect in apps and reach out only when the whole array has passed, so a rejected
    // file leaves out untouched.
    std::vector<Application> apps;
    qsizetype number = 0;
    for (const QJsonValue& v : list.toArray()) {
        // Counting starts at 1, so the first entry in the array is reported as application 1.
        ++number;
        const QJsonObject o = v.toObject();
        Application a;
        const std::optional<Award> award = ParseAward(o.value(QStringLiteral("award")).toString());
        // A non-object entry becomes an empty object above, so it has no award and fails this same
        // check. Award::All, the list of every contact, is never accepted as a stored application.
        if (!v.isObject() || !award || *award == Award::All) {
            *reason = ApplicationTexts::BadApplication(number, QStringLiteral("\"award\""));
            return false;
        }
        a.award = *award;
        const QJsonValue band = o.value(QStringLiteral("band"));
        // A missing band is allowed and becomes empty (every band); a band of another JSON type,
        // such as a number, rejects the file.
        if (!band.isString() && !band.isUndefined()) {
            *reason = ApplicationTexts::BadApplication(number, QStringLiteral("\"band\""));
            return false;
        }
        a.band = normalBand(band.toString());
        // A missing or malformed date yields an invalid QDate and rejects the file.
        a.date = QDate::fromString(o.value(QStringLiteral("date")).toString(), Qt::ISODate);
        if (!a.date.isValid()) {
            *reason = ApplicationTexts::BadApplication(number, QStringLiteral("\"date\""));
            return false;
        }
        // Files written before endorsements have none of these.
        const QJsonValue mode = o.value(QStringLiteral("mode"));
        if (!mode.isString() && !mode.isUndefined()) {
            *reason = ApplicationTexts::BadApplication(number, QStringLiteral("\"mode\""));
            return false;
        }
        a.endorsements.mode = NormalMode(mode.toString());
        // Each flag may be absent (read as false) or a JSON boolean; a string "true" or the number
        // 1 rejects the file, naming the key in quotes.
        for (auto [key, flag] : {std::pair{"qrp", &a.endorsements.qrp}, std::pair{"satellite", &a.endorsements.satellite},
                                 std::pair{"dstar", &a.endorsements.dstar}}) {
            const QJsonValue v = o.value(QLatin1String(key));
            if (!v.isBool() && !v.isUndefined()) {
                *reason = ApplicationTexts::BadApplication(number, QStringLiteral("\"%1\"").arg(QLatin1String(key)));
                return false;
            }
            *flag = v.toBool();
        }
        const QJsonValue season = o.value(QStringLiteral("season"));
        // A missing season is allowed; a present one must be a number no lower than
        // kFirstAjaSeason.
        if (!season.isUndefined() && (!season.isDouble() || season.toInt() < kFirstAjaSeason)) {
            *reason = ApplicationTexts::BadApplication(number, QStringLiteral("\"season\""));
            return false;
        }
        // An undefined value converts to 0, the season of non-seasonal awards.
        a.season = season.toInt();
        const QJsonValue refs = o.value(QStringLiteral("references"));
        if (!refs.isArray()) {
            *reason = ApplicationTexts::BadApplication(number, QStringLiteral("\"references\""));
            return false;
        }
        // References are numbered from 1 within their application, for BadReference.
        qsizetype refNumber = 0;
        for (const QJsonValue& r : refs.toArray()) {
            ++refNumber;
            const QJsonObject ro = r.toObject();
            AppliedContact c;
            // Only the reference is required and must be non-empty after trimming; the other
            // contact fields fall back to empty text or 0 when missing or of another type.
            c.reference = ro.value(QStringLiteral("reference")).toString().trimmed();
            if (c.reference.isEmpty()) {
                *reason = ApplicationTexts::BadReference(number, refNumber);
                return false;
            }
            c.callsign = ro.value(QStringLiteral("callsign")).toString();
            c.date = ro.value(QStringLiteral("date")).toString();
            c.time = ro.value(QStringLiteral("time")).toString();
            c.utcOffsetMinutes = ro.value(QStringLiteral("utcOffsetMinutes")).toInt();
            c.band = ro.value(QStringLiteral("band")).toString();
            c.mode = ro.value(QStringLiteral("mode")).toString();
            a.references.push_back(std::move(c));
        }
        // An application with an empty references array is accepted here, though record() refuses
        // to add one.
        apps.push_back(std::move(a));
    }
    *out = std::move(apps);
    return true;
}

} // namespace

// Builds an application from a selection's picks, copying each picked contact's callsign, date,
// time, offset, band and mode as logged. For a non-seasonal award the season is forced to 0, so
// sameKind matches it whatever season the caller passed.
Application MakeApplication(Award award, const QString& band, const QDate& date, const ContactList& contacts,
                            const Selection& selection, const Endorsements& endorsements, int season)
{
    Application a;
    a.award = award;
    a.band = normalBand(band);
    a.endorsements = endorsements;
    a.season = RulesOf(award).seasonal ? season : 0;
    a.date = date;
    for (const Pick& p : selection.picks) {
        // Picks with no reference or an index outside contacts are skipped, not treated as errors;
        // an index of 5 into a list of 5 contacts is dropped.
        if (p.reference.isEmpty() || p.index < 0 || size_t(p.index) >= contacts.size())
            continue;
        const Contact& c = contacts[size_t(p.index)];
        a.references.push_back({p.reference, c.record[WorkField::Callsign], c.record[WorkField::Date], c.timeOn(),
                                c.utcOffsetMinutes, c.record[WorkField::Band], c.record[WorkField::Mode]});
    }
    return a;
}

// The callsign is kept trimmed and upper-cased, as FileName makes it, so a lower-case and an
// upper-case spelling of one call share one file and one stored "callsign".
ApplicationHistory::ApplicationHistory(const QString& folder, const QString& callsign)
    : m_folder(folder)
    , m_callsign(callsign.trimmed().toUpper())
    , m_path(QDir(folder).filePath(FileName(callsign)))
{
}

QString ApplicationHistory::FileName(const QString& callsign)
{
    // A portable call's '/' (and anything else a file name cannot hold) becomes '_'.
    QString name = callsign.trimmed().toUpper();
    // Only ASCII letters, digits and '-' survive; non-ASCII letters also become '_'. For example
    // "xx1/p" gives applications-XX1_P.json, and an empty callsign gives applications-.json.
    for (QChar& c : name)
        if (!(c.isLetterOrNumber() && c.unicode() < 0x80) && c != u'-')
            c = u'_';
    return QStringLiteral("applications-%1.json").arg(name);
}

bool ApplicationHistory::load()
{
    // Cleared first so that damaged() and error() describe only this attempt.
    m_damaged = false;
    m_error.clear();
    QFile file(m_path);
    // A missing file is an empty history, not an error.
    if (!file.exists()) {
        m_applications.clear();
        return true;
    }
    // An open or read failure keeps m_applications and leaves damaged() false; only a parse
    // failure clears the list and marks the file damaged.
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = ApplicationTexts::CannotRead(m_path, file.errorString());
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        m_error = ApplicationTexts::CannotRead(m_path, file.errorString());
        return false;
    }
    std::vector<Application> apps;
    QString reason;
    if (!fromJson(bytes, &apps, &reason)) {
        m_damaged = true;
        m_error = ApplicationTexts::Damaged(m_path, reason);
        // Emptied so that the queries answer nothing from a file that no longer parses.
        m_applications.clear();
        return false;
    }
    m_applications = std::move(apps);
    return true;
}

// Serialises the list it is given rather than m_applications, so a caller can save a candidate
// list before adopting it.
bool ApplicationHistory::write(const std::vector<Application>& applications)
{
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(m_folder)) {
        m_error = ApplicationTexts::CannotMakeFolder(m_folder);
        return false;
    }
    QJsonArray list;
    for (const Application& a : applications)
        list.append(toJson(a));
    const QJsonObject root{
        {QStringLiteral("format"), kFormat},
        {QStringLiteral("callsign"), m_callsign},
        {QStringLiteral("applications"), list},
    };
    const QByteArray bytes = QJsonDocument(root).toJson(QJsonDocument::Indented);
    // Written beside the file and renamed over it only when complete: a crash
    // or a full disk leaves the previous history as it was.
    if (const QString failed = SaveWhole(m_path, bytes); !failed.isEmpty()) {
        m_error = ApplicationTexts::CannotWrite(m_path, failed);
        return false;
    }
    return true;
}

bool ApplicationHistory::record(const Application& application)
{
    // Refused before the file is read, so no history is kept under the empty-callsign name.
    if (m_callsign.isEmpty()) {
        m_error = ApplicationTexts::NoCallsign;
        return false;
    }
    // Award::All and an application with no references are refused.
    if (application.award == Award::All || application.references.empty()) {
        m_error = ApplicationTexts::NothingToRecord;
        return false;
    }
    // Reloading here means a damaged file stops the change and is never written over, and a file
    // changed elsewhere since the last load is what the new entry is appended to.
    if (!load())
        return false;
    std::vector<Application> next = m_applications;
    next.push_back(application);
    // Normalised again, so an application built by hand with band "ALL" is stored as every band
    // and matches sameKind.
    next.back().band = normalBand(application.band);
    if (!write(next))
        return false;
    m_applications = std::move(next);
    return true;
}

// Removes the most recently appended application, the last one in the file; an empty history is an
// error, not a silent no-op.
bool ApplicationHistory::takeBackLast()
{
    if (!load())
        return false;
    if (m_applications.empty()) {
        m_error = ApplicationTexts::NothingToTakeBack;
        return false;
    }
    std::vector<Application> next = m_applications;
    next.pop_back();
    if (!write(next))
        return false;
    m_applications = std::move(next);
    return true;
}

namespace {
// The kind's band and season are normalised as MakeApplication does, so a kind with band "ALL" or
// with a season for a non-seasonal award still matches the stored entries. Endorsements are
// compared with ==.
bool sameKind(const Application& a, const ApplicationKind& k)
{
    return a.award == k.award && a.band == normalBand(k.band) && a.endorsements == k.endorsements
           && a.season == (RulesOf(k.award).seasonal ? k.season : 0);
}
} // namespace

// Shorthand for a kind with no endorsements and season 0; for a seasonal award that matches only
// entries stored with season 0.
QSet<QString> ApplicationHistory::appliedReferences(Award award, const QString& band) const
{
    return appliedReferences(ApplicationKind{award, band, {}, 0});
}

QSet<QString> ApplicationHistory::appliedReferences(const ApplicationKind& kind) const
{
    return appliedBefore(kind).references;
}

// Unions the references of every matching application, so a reference listed twice appears once.
// Stations, taken by StationOf from each listed callsign, are collected only for
// StationOncePerPlace awards and stay empty otherwise.
AppliedBefore ApplicationHistory::appliedBefore(const ApplicationKind& kind) const
{
    AppliedBefore before;
    const bool stations = RulesOf(kind.award).choice == AwardChoice::StationOncePerPlace;
    for (const Application& a : m_applications)
        if (sameKind(a, kind))
            for (const AppliedContact& c : a.references) {
                before.references.insert(c.reference);
                if (stations)
                    before.stations.insert(StationOf(c.callsign));
            }
    return before;
}

QHash<QString, QDate> ApplicationHistory::appliedDates(Award award, const QString& band) const
{
    return appliedDates(ApplicationKind{award, band, {}, 0});
}

// Keeps, for each reference, the earliest date of any matching application that listed it. Entries
// need not be in date order, so every later one is compared rather than keeping the first seen.
QHash<QString, QDate> ApplicationHistory::appliedDates(const ApplicationKind& kind) const
{
    QHash<QString, QDate> dates;
    for (const Application& a : m_applications) {
        if (!sameKind(a, kind))
            continue;
        for (const AppliedContact& c : a.references) {
            auto it = dates.find(c.reference);
            if (it == dates.end())
                dates.insert(c.reference, a.date);
            else if (a.date < *it)
                *it = a.date;
        }
    }
    return dates;
}

std::function<AppliedBefore(const ApplicationKind&)> ApplicationHistory::appliedLookup() const
{
    // The lambda owns this copy, so it keeps answering from the applications as they are now even
    // after this object reloads, records, or is destroyed.
    ApplicationHistory copy(*this);
    return [copy](const ApplicationKind& kind) { return copy.appliedBefore(kind); };
}
