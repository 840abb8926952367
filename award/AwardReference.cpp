#include "award/AwardReference.h"

namespace {

constexpr int kDxccJapan = 339;

// ASCII upper case, full-width forms folded to ASCII.
char16_t fold(QChar c)
{
    char16_t u = c.unicode();
    if (u >= 0xFF01 && u <= 0xFF5E)
        u = char16_t(u - 0xFEE0);
    if (u >= u'a' && u <= u'z')
        u = char16_t(u - 32);
    return u;
}

bool isDigit(char16_t u) { return u >= u'0' && u <= u'9'; }
bool isLetter(char16_t u) { return u >= u'A' && u <= u'Z'; }

// The trimmed, folded field in buf; its length, or -1 when it is longer than cap.
int foldInto(QStringView field, char16_t* buf, int cap)
{
    const QStringView t = field.trimmed();
    if (t.size() > cap)
        return -1;
    for (qsizetype i = 0; i < t.size(); ++i)
        buf[i] = fold(t[i]);
    return int(t.size());
}

bool allDigits(const char16_t* s, int n)
{
    for (int i = 0; i < n; ++i)
        if (!isDigit(s[i]))
            return false;
    return true;
}

// Fields longer than this hold no reference; references are at most 6
// characters and fit in the key's 8 bytes.
constexpr int kFieldCap = 8;

ReferenceKey pack(const char16_t* s, int n)
{
    ReferenceKey key = 0;
    for (int i = 0; i < 8; ++i)
        key = (key << 8) | (i < n ? ReferenceKey(s[i] & 0xFF) : 0);
    return key;
}

ReferenceKey jccKey(QStringView county, bool* zeroRestored)
{
    char16_t s[kFieldCap + 1];
    const int n = foldInto(county, s + 1, kFieldCap); // s[0] free for a restored zero
    if (n <= 0 || !allDigits(s + 1, n))
        return 0;
    const char16_t* d = s + 1;
    switch (n) {
    case 3:
        s[0] = u'0';
        if (zeroRestored)
            *zeroRestored = true;
        return pack(s, 4);
    case 4:
        return pack(d, 4);
    case 6: {
        // Tokyo's 23 wards are cities of their own; other wards belong to their city.
        const int ward = (d[4] - u'0') * 10 + (d[5] - u'0');
        const bool tokyoWard = QStringView(d, 4) == u"1001" && ward >= 1 && ward <= 23;
        return pack(d, tokyoWard ? 6 : 4);
    }
    default:
        return 0;
    }
}

ReferenceKey jcgKey(QStringView county)
{
    char16_t s[kFieldCap];
    const int n = foldInto(county, s, kFieldCap);
    if (n == 5 && allDigits(s, 5))
        return pack(s, 5);
    if (n == 6 && allDigits(s, 5) && isLetter(s[5]))
        return pack(s, 5);
    return 0;
}

ReferenceKey wajaKey(QStringView state)
{
    char16_t s[kFieldCap];
    const int n = foldInto(state, s, kFieldCap);
    if (n == 1 && isDigit(s[0]) && s[0] != u'0') {
        const char16_t padded[2] = {u'0', s[0]};
        return pack(padded, 2);
    }
    if (n == 2 && allDigits(s, 2)) {
        const int number = (s[0] - u'0') * 10 + (s[1] - u'0');
        if (number >= 1 && number <= 47)
            return pack(s, 2);
    }
    return 0;
}

bool isJapanesePrefix(QStringView p)
{
    if (p.size() < 2)
        return false;
    const char16_t a = p[0].unicode(), b = p[1].unicode();
    if (a == u'J')
        return b >= u'A' && b <= u'S';
    if (a == u'7' || a == u'8')
        return b >= u'J' && b <= u'N';
    return false;
}

bool hasLetter(QStringView p)
{
    for (QChar c : p)
        if (isLetter(c.unicode()))
            return true;
    return false;
}

} // namespace

QString ReferenceText(ReferenceKey key)
{
    QString text;
    for (int shift = 56; shift >= 0 && (key >> shift) & 0xFF; shift -= 8)
        text += QChar(char16_t((key >> shift) & 0xFF));
    return text;
}

ReferenceKey ContactReferenceKey(Award award, const Contact& contact, bool* zeroRestored)
{
    if (zeroRestored)
        *zeroRestored = false;
    switch (award) {
    case Award::Jcc:
        return jccKey(contact.county, zeroRestored);
    case Award::Jcg:
        return jcgKey(contact.county);
    case Award::Waja:
        return wajaKey(contact.state);
    case Award::All:
        break;
    }
    return 0;
}

QString ContactReference(Award award, const Contact& contact, bool* zeroRestored)
{
    return ReferenceText(ContactReferenceKey(award, contact, zeroRestored));
}

QString JccReference(QStringView county, bool* zeroRestored)
{
    if (zeroRestored)
        *zeroRestored = false;
    return ReferenceText(jccKey(county, zeroRestored));
}

QString JcgReference(QStringView county)
{
    return ReferenceText(jcgKey(county));
}

QString WajaReference(QStringView state)
{
    return ReferenceText(wajaKey(state));
}

bool IsJapaneseCallsign(QStringView callsign)
{
    constexpr int kCap = 32;
    char16_t buf[kCap];
    const int n = foldInto(callsign, buf, kCap);
    if (n <= 0)
        return false;

    // The parts between slashes, empty ones skipped (no allocation: this runs
    // for every contact without a DXCC).
    QStringView parts[kCap / 2 + 1];
    int count = 0;
    for (int start = 0; start <= n;) {
        int end = start;
        while (end < n && buf[end] != u'/')
            ++end;
        if (end > start)
            parts[count++] = QStringView(buf + start, end - start);
        start = end + 1;
    }
    if (count == 0)
        return false;

    int home = 0;
    for (int i = 1; i < count; ++i)
        if (parts[i].size() > parts[home].size())
            home = i;
    for (int i = home - 1; i >= 0; --i)
        if (hasLetter(parts[i]))
            return isJapanesePrefix(parts[i]);
    for (int i = home + 1; i < count; ++i)
        if (hasLetter(parts[i]) && isDigit(parts[i].back().unicode()))
            return isJapanesePrefix(parts[i]);
    return isJapanesePrefix(parts[home]);
}

bool IsJapaneseStation(const Contact& contact)
{
    if (contact.dxcc == kDxccJapan)
        return true;
    return contact.dxcc == -1 && IsJapaneseCallsign(contact.record[WorkField::Callsign]);
}
