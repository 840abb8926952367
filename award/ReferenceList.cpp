/*
 * Loads the League's reference lists from JSON into a ReferenceList and keeps one shared instance
 * for the program. readJson reads a file into an object, parseNoList turns each numbered entry
 * into a packed Entry with its name in one string pool, and parsePrefList fills the prefecture
 * names by number. LoadFiles builds into a local list and moves it out only on success. BuiltIn,
 * Load, Shared and InstallShared choose between the built-in list and a user's folder. sharedMutex
 * guards sharedList and sharedFolder, so InstallShared takes effect only before the first Shared()
 * that reads a folder.
 */
#include "award/ReferenceList.h"

#include "award/AwardTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <algorithm>
#include <optional>

namespace {

const QString kBuiltInNoList = QStringLiteral(":/jarl-refs/no_list.json");
const QString kBuiltInPrefList = QStringLiteral(":/jarl-refs/pref_list.json");
const QString kNoListName = QStringLiteral("no_list.json");
const QString kPrefListName = QStringLiteral("pref_list.json");

// Packs up to eight digits into one byte each, first digit in the top byte, padding with zero
// bytes. For example, "1001" becomes '1','0','0','1',0,0,0,0. Because shorter numbers end in zero
// bytes, key order matches text order, so "1001" sorts before "100101". Empty text, text over
// eight characters or a non-digit gives 0. No real number packs to 0, because '0' is 0x30.
ReferenceKey packDigits(QStringView number)
{
    if (number.isEmpty() || number.size() > 8)
        return 0;
    ReferenceKey key = 0;
    for (int i = 0; i < 8; ++i) {
        char16_t c = i < number.size() ? number[i].unicode() : 0;
        if (i < number.size() && (c < u'0' || c > u'9'))
            return 0;
        key = (key << 8) | ReferenceKey(c & 0xFF);
    }
    return key;
}

// Fills `out` only on success. On failure, `out` is left as it was and the reason goes to *error,
// so `error` must not be null.
bool readJson(const QString& path, QJsonObject& out, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = AwardTexts::CannotOpen(file.errorString());
        return false;
    }
    QJsonParseError parse{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parse);
    if (parse.error != QJsonParseError::NoError) {
        *error = AwardTexts::NotJson(parse.errorString(), parse.offset);
        return false;
    }
    if (!doc.isObject()) {
        *error = AwardTexts::NotAnObject();
        return false;
    }
    out = doc.object();
    return true;
}

// "YYYYMMDD" as a number; -1 when it is not one, 0 when empty.
int dateOf(const QString& text)
{
    // The check is by length and digits only, with no check of month or day. For example,
    // "20100331" gives 20100331, "2010033" gives -1 and "00000000" gives -1.
    if (text.isEmpty())
        return 0;
    if (text.size() != 8)
        return -1;
    int d = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return -1;
        d = d * 10 + (c.unicode() - u'0');
    }
    return d > 19000000 ? d : -1;
}

// The type and the digit count together pick the kind. For example, "city" with 6 digits is
// TokyoWardCity and "ku" with 4 digits is rejected.
bool kindOf(const QString& type, qsizetype digits, ReferenceKind* kind)
{
    if (type == QLatin1String("city") && digits == 4)
        *kind = ReferenceKind::City;
    else if (type == QLatin1String("city") && digits == 6)
        *kind = ReferenceKind::TokyoWardCity;
    else if (type == QLatin1String("designated city") && digits == 4)
        *kind = ReferenceKind::DesignatedCity;
    else if (type == QLatin1String("ku") && digits == 6)
        *kind = ReferenceKind::Ku;
    else if (type == QLatin1String("gun") && digits == 5)
        *kind = ReferenceKind::Gun;
    else
        return false;
    return true;
}

bool parseNoList(const QJsonObject& root, std::vector<ReferenceList::Entry>& entries, QString& names,
                 QString& lastUpdate, QString* error)
{
    entries.reserve(size_t(root.size()));
    names.reserve(root.size() * 3);
    for (auto it = root.begin(); it != root.end(); ++it) {
        const QString key = it.key();
        // "_meta" is the only key that is not a reference number. Only its last_update is read, as
        // written.
        if (key == QLatin1String("_meta")) {
            lastUpdate = it.value().toObject().value(QLatin1String("last_update")).toString();
            continue;
        }
        ReferenceList::Entry e;
        e.key = packDigits(key);
        // Only 4, 5 or 6 digits are accepted here, although packDigits would take up to 8.
        if (!e.key || key.size() < 4 || key.size() > 6) {
            *error = AwardTexts::BadNumber(key);
            return false;
        }
        const QJsonObject o = it.value().toObject();
        if (!kindOf(o.value(QLatin1String("type")).toString(), key.size(), &e.kind)) {
            *error = AwardTexts::BadEntry(key, QStringLiteral("type"));
            return false;
        }
        const QString name = o.value(QLatin1String("ja_name")).toString();
        // The upper bound keeps the length within the 16-bit nameLength field.
        if (name.isEmpty() || name.size() > 0xFFFF) {
            *error = AwardTexts::BadEntry(key, QStringLiteral("ja_name"));
            return false;
        }
        // An entry marked deleted must carry a readable deleted_date, because a zero deletedDate
        // would read as current.
        if (o.value(QLatin1String("deleted")).toBool()) {
            e.deletedDate = dateOf(o.value(QLatin1String("deleted_date")).toString());
            if (e.deletedDate <= 0) {
                *error = AwardTexts::BadEntry(key, QStringLiteral("deleted_date"));
                return false;
            }
        }
        if (e.kind == ReferenceKind::DesignatedCity) {
            // A list without the date keeps the city a designated one at any date.
            const int designated = dateOf(o.value(QLatin1String("designated_city_date")).toString());
            // A missing date is 0 and passes. Only a malformed date fails.
            if (designated < 0) {
                *error = AwardTexts::BadEntry(key, QStringLiteral("designated_city_date"));
                return false;
            }
            e.designatedDate = designated;
        }
        // A place is only drawn on the map; an entry without one still counts.
        const double lat = o.value(QLatin1String("lat")).toDouble();
        const double lon = o.value(QLatin1String("lon")).toDouble();
        // Coordinates outside this box leave lat and lon at 0, so the entry is kept but has no
        // place.
        if (lat >= 20 && lat <= 46 && lon >= 122 && lon <= 154) {
            e.lat = float(lat);
            e.lon = float(lon);
        }
        // Each entry records where its name starts in the pool and how long it is. name() cuts it
        // back out with mid().
        e.nameOffset = quint32(names.size());
        e.nameLength = quint16(name.size());
        names += name;
        entries.push_back(e);
    }
    if (entries.empty()) {
        *error = AwardTexts::NoEntries();
        return false;
    }
    // find() relies on this order for its binary search.
    std::sort(entries.begin(), entries.end(),
              [](const ReferenceList::Entry& a, const ReferenceList::Entry& b) { return a.key < b.key; });
    return true;
}

// Slot 0 stays unused so a prefecture's number indexes it directly. Numbers the file leaves out
// keep an empty name. Keys such as "1" and "01" land in the same slot.
bool parsePrefList(const QJsonObject& root, std::array<QString, 48>& out, QString* error)
{
    for (auto it = root.begin(); it != root.end(); ++it) {
        bool ok = false;
        const int n = it.key().toInt(&ok);
        const QString kanji = it.value().toObject().value(QLatin1String("kanji")).toString();
        if (!ok || n < 1 || n > 47 || kanji.isEmpty()) {
            *error = AwardTexts::BadPrefecture(it.key());
            return false;
        }
        out[size_t(n)] = kanji;
    }
    return true;
}

QMutex sharedMutex;
std::unique_ptr<const ReferenceList> sharedList;
// An unset value means InstallShared has not run. An empty string means it ran without a folder,
// and Load then falls back to the built-in list.
std::optional<QString> sharedFolder; // named by InstallShared, read by the first Shared()

} // namespace

bool ReferenceList::LoadFiles(const QString& noListPath, const QString& prefListPath, ReferenceList& out,
                              QString* error)
{
    // The list is built in a local so a failure leaves the caller's `out` unchanged.
    ReferenceList list;
    QJsonObject root;
    QString reason;
    // `root` is reused for the prefecture file below; readJson overwrites it only when that read
    // succeeds.
    if (!readJson(noListPath, root, &reason)
        || !parseNoList(root, list.m_entries, list.m_names, list.m_lastUpdate, &reason)) {
        *error = AwardTexts::DamagedList(QDir::toNativeSeparators(noListPath), reason);
        return false;
    }
    if (prefListPath.isEmpty()) {
        // The built-in load always names its prefecture file, so this branch never calls BuiltIn()
        // from inside BuiltIn()'s own initialisation.
        list.m_prefectures = BuiltIn().m_prefectures;
    } else if (!readJson(prefListPath, root, &reason) || !parsePrefList(root, list.m_prefectures, &reason)) {
        *error = AwardTexts::DamagedList(QDir::toNativeSeparators(prefListPath), reason);
        return false;
    }
    list.m_source = noListPath;
    // The list counts as built-in only when its path is exactly the resource path.
    list.m_builtIn = noListPath == kBuiltInNoList;
    out = std::move(list);
    return true;
}

bool ReferenceList::LoadFolder(const QString& folder, ReferenceList& out, QString* error)
{
    const QDir dir(folder);
    const QString pref = dir.filePath(kPrefListName);
    // Without a pref_list.json, the empty path makes LoadFiles copy the built-in prefectures.
    return LoadFiles(dir.filePath(kNoListName), QFileInfo::exists(pref) ? pref : QString(), out, error);
}

const ReferenceList& ReferenceList::BuiltIn()
{
    // The function-local static is initialised once, and the language makes that first
    // initialisation thread-safe.
    static const ReferenceList list = [] {
        ReferenceList l;
        QString error;
        // The built-in files are part of the program; a failure here is a build fault.
        if (!LoadFiles(kBuiltInNoList, kBuiltInPrefList, l, &error))
            qFatal("%s", qPrintable(error));
        return l;
    }();
    return list;
}

ReferenceList ReferenceList::Load(const QString& userFolder)
{
    // A folder without no_list.json is not an error, so message() stays empty.
    if (!userFolder.isEmpty() && QFileInfo::exists(QDir(userFolder).filePath(kNoListName))) {
        ReferenceList user;
        QString error;
        if (LoadFolder(userFolder, user, &error))
            return user;
        // A user list that fails yields a copy of the built-in list that carries the reason.
        ReferenceList builtIn = BuiltIn();
        builtIn.m_message = error;
        return builtIn;
    }
    return BuiltIn();
}

const ReferenceList& ReferenceList::Shared()
{
    QMutexLocker lock(&sharedMutex);
    if (sharedList)
        return *sharedList;
    // This branch caches nothing, so a later InstallShared still takes effect. References already
    // returned stay valid because sharedList is never replaced.
    if (!sharedFolder)
        return BuiltIn();
    // Read on first use: most runs (the family's start, a print of the work
    // file) never look at the list.
    sharedList = std::make_unique<const ReferenceList>(Load(*sharedFolder));
    return *sharedList;
}

QString ReferenceList::SharedMessage()
{
    {
        // The lock is released at the end of this block because Shared() locks the same mutex,
        // which is not recursive.
        QMutexLocker lock(&sharedMutex);
        if (sharedList)
            return sharedList->message();
        // Only a user's list can fail to read: without one, nothing to read for it.
        if (!sharedFolder || sharedFolder->isEmpty() || !QFileInfo::exists(QDir(*sharedFolder).filePath(kNoListName)))
            return QString();
    }
    return Shared().message();
}

void ReferenceList::InstallShared(const QString& userFolder)
{
    QMutexLocker lock(&sharedMutex);
    if (!sharedList && !sharedFolder) // once: selections made so far keep pointing at the first
        sharedFolder = userFolder;
}

const ReferenceList::Entry* ReferenceList::find(ReferenceKey key) const
{
    // Binary search over m_entries, which parseNoList sorted by key.
    const auto it = std::lower_bound(m_entries.begin(), m_entries.end(), key,
                                     [](const Entry& e, ReferenceKey k) { return e.key < k; });
    return it != m_entries.end() && it->key == key ? &*it : nullptr;
}

const ReferenceList::Entry* ReferenceList::find(QStringView number) const
{
    const ReferenceKey key = packDigits(number);
    // Text that does not pack gives key 0 and returns null without a search.
    return key ? find(key) : nullptr;
}

int ReferenceList::prefectureOf(ReferenceKey key)
{
    // The top two bytes hold the first two digits, so "1001…" gives 10. Key 0 gives a negative
    // digit and returns 0.
    const int a = int((key >> 56) & 0xFF) - '0', b = int((key >> 48) & 0xFF) - '0';
    if (a < 0 || a > 9 || b < 0 || b > 9)
        return 0;
    return a * 10 + b;
}

QString ReferenceList::prefectureName(int prefecture) const
{
    // Slot 0 and any number outside 1..47 give an empty string.
    return prefecture >= 1 && prefecture <= 47 ? m_prefectures[size_t(prefecture)] : QString();
}

QString ReferenceList::description() const
{
    return AwardTexts::ListInUse(m_builtIn ? AwardTexts::BuiltInList()
                                           : AwardTexts::UserList(QDir::toNativeSeparators(m_source)),
                                 m_lastUpdate);
}
