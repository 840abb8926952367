/*
 * Decides which list reference, if any, a contact's CNTY, STATE or callsign counts for under each
 * award, and works out the call area of prefectures and callsigns. Each checker folds CNTY into at
 * most eight ASCII characters, packs them into a ReferenceKey and looks the key up in the
 * ReferenceList. verdictFor then turns the entry and the contact's Japan date into a verdict.
 * CheckReference serves JCC, JCG and WAJA directly and hands the other awards to
 * CheckReferenceFor; AJD builds on the WAJA check, then falls back to the callsign.
 */
#include "award/ReferenceCheck.h"

#include "award/AwardReference.h"

#include <QStringList>
#include <algorithm>

namespace {

// ASCII digits and upper-case letters, full-width forms folded, as the
// pattern rules read CNTY; at most 8 characters, else nothing.
int foldCounty(QStringView field, char* out)
{
    // Full-width ASCII forms U+FF01..U+FF5E shift down by 0xFEE0 onto ASCII, so a full-width digit
    // becomes its ASCII digit. Any other non-ASCII character becomes '?', which no later digit
    // test accepts. The caller's buffer needs room for 8 characters, and a blank field returns 0.
    const QStringView t = field.trimmed();
    if (t.size() > 8)
        return -1;
    for (qsizetype i = 0; i < t.size(); ++i) {
        char16_t u = t[i].unicode();
        if (u >= 0xFF01 && u <= 0xFF5E)
            u = char16_t(u - 0xFEE0);
        if (u >= u'a' && u <= u'z')
            u = char16_t(u - 32);
        out[i] = u < 0x80 ? char(u) : '?';
    }
    return int(t.size());
}

bool allDigits(const char* s, int n)
{
    for (int i = 0; i < n; ++i)
        if (s[i] < '0' || s[i] > '9')
            return false;
    return true;
}

ReferenceKey pack(const char* s, int n)
{
    ReferenceKey key = 0;
    // Packs up to 8 characters with the first in the highest byte, padding with zero bytes, so
    // "1001" and "100101" share their top four bytes but are different keys.
    for (int i = 0; i < 8; ++i)
        key = (key << 8) | (i < n ? ReferenceKey(quint8(s[i])) : 0);
    return key;
}

bool isCity(const ReferenceList::Entry* e)
{
    return e && (e->kind == ReferenceKind::City || e->kind == ReferenceKind::DesignatedCity);
}

ListCheck verdictFor(const ReferenceList::Entry* e, bool rightKind, int japanDate, ReferenceKey counts)
{
    ListCheck c;
    // The order matters: off the list or the wrong kind first, then Deleted with the entry's date
    // when it is not valid on japanDate, and only then Counts with the given key.
    if (!e || !rightKind) {
        c.verdict = ListVerdict::NotOnList;
    } else if (!e->validOn(japanDate)) {
        c.verdict = ListVerdict::Deleted;
        c.deletedDate = e->deletedDate;
    } else {
        c.verdict = ListVerdict::Counts;
        c.key = counts;
    }
    return c;
}

ListCheck checkJcc(QStringView county, const ReferenceList& list, int japanDate)
{
    char s[9];
    // foldCounty writes from s + 1, so a dropped leading zero can be put back in s[0] without
    // copying.
    int n = foldCounty(county, s + 1);
    char* d = s + 1;
    if (n <= 0 || !allDigits(d, n))
        return {};
    bool restored = false;
    if (n == 3) { // lost its leading zero on the way
        s[0] = '0';
        d = s;
        n = 4;
        restored = true;
    }
    ListCheck c;
    if (n == 4) {
        const ReferenceKey key = pack(d, 4);
        const ReferenceList::Entry* e = list.find(key);
        c = verdictFor(e, isCity(e), japanDate, key);
    } else if (n == 6) {
        const ReferenceKey ward = pack(d, 6);
        const ReferenceList::Entry* e = list.find(ward);
        if (e && e->kind == ReferenceKind::TokyoWardCity) {
            // Tokyo's wards were one city, 1001, until 2010-03-31.
            if (japanDate && japanDate <= kTokyoWardsLastDayAsOneCity) {
                const ReferenceKey tokyo = pack(d, 4);
                c = verdictFor(list.find(tokyo), true, japanDate, tokyo);
            } else {
                c = verdictFor(e, true, japanDate, ward);
            }
        } else {
            c = verdictFor(e, e && e->kind == ReferenceKind::Ku, japanDate, 0);
            if (c.verdict == ListVerdict::Counts) { // a ward counts for its city
                const ReferenceKey city = pack(d, 4);
                const ReferenceList::Entry* ce = list.find(city);
                c = verdictFor(ce, isCity(ce), japanDate, city);
            }
        }
    } else {
        // Five digits, or any other length, give no reference for JCC.
        return {};
    }
    c.zeroRestored = restored;
    return c;
}

ListCheck checkJcg(QStringView county, const ReferenceList& list, int japanDate)
{
    char s[9];
    const int n = foldCounty(county, s);
    // Five digits, or five digits and one upper-case letter. The letter is dropped when packing,
    // so both forms reach the same gun.
    const bool gun = (n == 5 && allDigits(s, 5)) || (n == 6 && allDigits(s, 5) && s[5] >= 'A' && s[5] <= 'Z');
    if (!gun)
        return {};
    const ReferenceKey key = pack(s, 5);
    const ReferenceList::Entry* e = list.find(key);
    return verdictFor(e, e && e->kind == ReferenceKind::Gun, japanDate, key);
}

// The prefecture of the JCC or JCG number in CNTY when it is on the list
// (deleted or not: a prefecture does not change with a merger); 0 otherwise.
int countyPrefecture(QStringView county, const ReferenceList& list)
{
    char s[9];
    int n = foldCounty(county, s + 1);
    char* d = s + 1;
    if (n <= 0)
        return 0;
    // A gun number with its letter is cut to five digits, then a dropped leading zero is restored,
    // leaving 4, 5 or 6 digits as in the checks.
    if (n == 6 && allDigits(d, 5) && d[5] >= 'A' && d[5] <= 'Z')
        n = 5;
    if (!allDigits(d, n))
        return 0;
    if (n == 3) {
        s[0] = '0';
        d = s;
        n = 4;
    }
    if (n < 4 || n > 6)
        return 0;
    const ReferenceKey key = pack(d, n);
    return list.find(key) ? ReferenceList::prefectureOf(key) : 0;
}

ReferenceKey prefectureKey(int prefecture)
{
    // Two digits, so 7 gives "07", packed as a two-character key.
    const char s[2] = {char('0' + prefecture / 10), char('0' + prefecture % 10)};
    return pack(s, 2);
}

ListCheck checkWaja(const Contact& contact, const ReferenceList& list)
{
    ListCheck c;
    c.countyPrefecture = countyPrefecture(contact.county, list);
    // A non-blank STATE wins: if it yields no key, the check gives no verdict even when CNTY names
    // a prefecture. Otherwise, stateDisagrees records a CNTY from another prefecture.
    if (!QStringView(contact.state).trimmed().isEmpty()) {
        const ReferenceKey state = ContactReferenceKey(Award::Waja, contact);
        if (!state)
            return c;
        c.verdict = ListVerdict::Counts;
        c.key = state;
        c.stateDisagrees = c.countyPrefecture && ReferenceList::prefectureOf(state) != c.countyPrefecture;
    } else if (c.countyPrefecture >= 1 && c.countyPrefecture <= 47) {
        c.verdict = ListVerdict::Counts;
        c.key = prefectureKey(c.countyPrefecture);
    }
    return c;
}


ListCheck checkAja(QStringView county, const ReferenceList& list, int japanDate)
{
    char s[9];
    int n = foldCounty(county, s + 1);
    char* d = s + 1;
    if (n <= 0)
        return {};
    if (n == 6 && allDigits(d, 5) && d[5] >= 'A' && d[5] <= 'Z')
        n = 5; // a gun's town letter
    if (!allDigits(d, n))
        return {};
    bool restored = false;
    if (n == 3) {
        s[0] = '0';
        d = s;
        n = 4;
        restored = true;
    }
    if (n < 4 || n > 6)
        return {};
    const ReferenceKey key = pack(d, n);
    const ReferenceList::Entry* e = list.find(key);
    ListCheck c;
    switch (n) {
    // A designated city counts as a plain city only when the contact is dated before its
    // designation; a contact with no date, or a later one, gets NoWard.
    case 4:
        c = verdictFor(e, isCity(e), japanDate, key);
        // A designated city names no 区; before it had wards it was an ordinary city.
        if (c.verdict == ListVerdict::Counts && e->kind == ReferenceKind::DesignatedCity
            && !(japanDate && e->designatedDate && japanDate < e->designatedDate)) {
            c.verdict = ListVerdict::NoWard;
            c.key = 0;
        }
        break;
    case 5:
        c = verdictFor(e, e && e->kind == ReferenceKind::Gun, japanDate, key);
        break;
    default: // a ward, Tokyo's at any date
        c = verdictFor(e, e && (e->kind == ReferenceKind::Ku || e->kind == ReferenceKind::TokyoWardCity), japanDate,
                       key);
        break;
    }
    c.zeroRestored = restored;
    return c;
}

bool isDigitChar(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// The parts of a callsign between slashes, upper case; the index of the home
// call (the longest part) in *home.
QStringList callParts(QStringView callsign, qsizetype* home)
{
    QStringList parts;
    for (QStringView p : callsign.trimmed().split(u'/', Qt::SkipEmptyParts))
        parts << p.toString().toUpper();
    *home = 0;
    // Only a strictly longer part replaces the home call, so on a tie the first part stays home.
    for (qsizetype i = 1; i < parts.size(); ++i)
        if (parts[i].size() > parts[*home].size())
            *home = i;
    return parts;
}

ListCheck checkAjd(const Contact& contact, const ReferenceList& list)
{
    ListCheck c;
    const ListCheck pref = checkWaja(contact, list);
    // The prefecture from checkWaja decides the area first; the callsign is read only when that
    // gives none.
    int area = pref.verdict == ListVerdict::Counts ? CallAreaOfPrefecture(ReferenceList::prefectureOf(pref.key)) : 0;
    c.stateDisagrees = pref.stateDisagrees;
    c.countyPrefecture = pref.countyPrefecture;
    if (!area && IsJapaneseCallsign(contact.record[WorkField::Callsign]))
        area = CallAreaOfCallsign(contact.record[WorkField::Callsign]);
    if (!area)
        return c;
    // Area 10 is written as the digit '0', giving a one-character key.
    const char digit = char('0' + area % 10);
    c.verdict = ListVerdict::Counts;
    c.key = pack(&digit, 1);
    return c;
}

ListCheck CheckReferenceFor(Award award, const Contact& contact, const ReferenceList& list, int japanDate)
{
    switch (award) {
    case Award::Waca:
        // WACA and WAGA reuse the JCC and JCG checks on CNTY; awards not listed get an empty
        // check.
        return checkJcc(contact.county, list, japanDate);
    case Award::Waga:
        return checkJcg(contact.county, list, japanDate);
    case Award::Ajd:
        return checkAjd(contact, list);
    case Award::Aja:
    case Award::AjaYear:
        return checkAja(contact.county, list, japanDate);
    default:
        break;
    }
    return {};
}

} // namespace

ListCheck CheckReference(Award award, const Contact& contact, const ReferenceList& list, int japanDate)
{
    switch (award) {
    case Award::Jcc:
        return checkJcc(contact.county, list, japanDate);
    case Award::Jcg:
        return checkJcg(contact.county, list, japanDate);
    case Award::Waja:
        return checkWaja(contact, list);
    // Award::All names no reference and gets an empty check.
    case Award::All:
        break;
    default:
        return CheckReferenceFor(award, contact, list, japanDate);
    }
    return {};
}

GeneralRule CheckGeneralRules(const Contact& contact, int japanDate)
{
    // A contact without a date (0) skips the first-day test.
    if (japanDate && japanDate < kFirstCountingDay)
        return GeneralRule::BeforeFirstDay;
    const QStringView call = QStringView(contact.record[WorkField::Callsign]).trimmed();
    // The maritime and aircraft suffixes are matched case-insensitively, and only at the end of
    // the trimmed call.
    if (call.endsWith(u"/MM", Qt::CaseInsensitive) || call.endsWith(u"/AM", Qt::CaseInsensitive))
        return GeneralRule::MaritimeOrAircraft;
    return GeneralRule::Kept;
}

int CallAreaOfPrefecture(int p)
{
    // The League's numbers, as STATE and the first two digits of a JCC or JCG
    // number give them (not the national JIS codes): 01 北海道 (8), 02-07
    // 東北 (7), 08 新潟 and 09 長野 (0), 10-17 関東 and 山梨 (1), 18-21 東海
    // (2), 22-27 近畿 (3), 28-30 北陸 (9), 31-35 中国 (4), 36-39 四国 (5),
    // 40-47 九州・沖縄 (6).
    static constexpr int kArea[48] = {0, 8, 7, 7, 7, 7, 7, 7, 10, 10, 1, 1, 1, 1, 1, 1, 1, 1,
                                      2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 9, 9, 9, 4, 4, 4, 4, 4,
                                      5, 5, 5, 5, 6, 6, 6, 6, 6, 6, 6, 6};
    // Area 0 comes back as 10, so that 0 can mean none; callers turn it back into a digit with %
    // 10.
    return p >= 1 && p <= 47 ? kArea[p] : 0;
}

int CallAreaOfCallsign(QStringView callsign)
{
    qsizetype home = 0;
    const QStringList parts = callParts(callsign, &home);
    if (parts.isEmpty())
        return 0;
    // A single-digit part after the home call overrides the home call's own digit: "JA1ABC/3"
    // gives 3 and "JA1ABC/0" gives 10. Parts before the home call are not read.
    for (qsizetype i = home + 1; i < parts.size(); ++i)
        if (parts[i].size() == 1 && isDigitChar(parts[i][0]))
            return parts[i][0] == u'0' ? 10 : parts[i][0].unicode() - u'0';
    const QString& call = parts[home];
    // Otherwise the area comes from the third character of the home call, when IsJapaneseCallsign
    // accepts the call: JA1ABC gives 1.
    if (call.size() >= 3 && IsJapaneseCallsign(call) && isDigitChar(call[2]))
        return call[2] == u'0' ? 10 : call[2].unicode() - u'0';
    return 0;
}

QString StationOf(QStringView callsign)
{
    const QStringView t = callsign.trimmed();
    // Without a slash, the trimmed call is upper-cased, copying only when it has lower-case
    // letters. With a slash, it is the home part, already upper case from callParts.
    if (!t.contains(u'/')) {
        const bool upper = std::none_of(t.begin(), t.end(), [](QChar c) { return c.unicode() >= u'a' && c.unicode() <= u'z'; });
        return upper ? t.toString() : t.toString().toUpper();
    }
    qsizetype home = 0;
    const QStringList parts = callParts(callsign, &home);
    return parts.isEmpty() ? QString() : parts[home];
}
