/*
 * Decides which contacts an award's endorsements keep, and names the endorsements in captions and
 * in file-name-like tags. Modes are compared after NormalMode trims, upper-cases and maps USB and
 * LSB to SSB, so KeptByEndorsements expects Endorsements::mode in that form. KeptByEndorsements
 * does not test the band; "ALL" and an empty band both mean every band in count,
 * EndorsementCaption and EndorsementTag.
 */
#include "award/Endorsements.h"
#include "award/AwardTexts.h"

#include "records/WorkFile.h"

#include <QHash>
#include <algorithm>

namespace {
QString normalBand(const QString& band)
{
    const QString b = band.trimmed();
    // "ALL" maps to empty so that it counts as no band endorsement and adds nothing to captions or
    // tags.
    return b == QLatin1String("ALL") ? QString() : b;
}
} // namespace

int Endorsements::count(const QString& band) const
{
    // Adds one for each of band, mode, QRP, satellite and D-STAR: band "ALL" with mode "CW" and
    // QRP gives 2.
    return int(!normalBand(band).isEmpty()) + int(!mode.isEmpty()) + int(qrp) + int(satellite) + int(dstar);
}

QString NormalMode(const QString& mode)
{
    const QString m = mode.trimmed().toUpper();
    if (m == QLatin1String("USB") || m == QLatin1String("LSB"))
        return QStringLiteral("SSB");
    return m;
}

QString ModeOf(const Contact& contact)
{
    // The record's mode is the submode where the log gives one.
    const QString& m = contact.record[WorkField::Mode];
    // Exact upper-case matches are returned untouched; any other text is normalised, so " usb "
    // becomes "SSB".
    if (m == QLatin1String("FT8") || m == QLatin1String("CW") || m == QLatin1String("SSB"))
        return m; // the usual contact: no copy, no case folding
    return NormalMode(m);
}

bool KeptByEndorsements(const Contact& c, const Endorsements& e, bool* noPower)
{
    if (!e.mode.isEmpty() && ModeOf(c) != e.mode)
        return false;
    if (e.satellite && c.record.view(ContactRecord::PropModeSlot).trimmed().compare(u"SAT", Qt::CaseInsensitive) != 0)
        return false;
    if (e.dstar
        && (c.record.view(ContactRecord::ModeSlot).trimmed().compare(u"DIGITALVOICE", Qt::CaseInsensitive) != 0
            || c.record.view(ContactRecord::SubmodeSlot).trimmed().compare(u"DSTAR", Qt::CaseInsensitive) != 0))
        return false;
    if (e.qrp) {
        // A negative txPower means no power was logged: the contact is refused and *noPower is
        // set, but only when the mode, satellite and D-STAR tests above have already passed.
        if (c.txPower < 0) {
            if (noPower)
                *noPower = true;
            return false;
        }
        // A power equal to kQrpWatts still counts as QRP.
        if (c.txPower > kQrpWatts)
            return false;
    }
    return true;
}

QString EndorsementCaption(const QString& band, const Endorsements& e)
{
    QStringList parts;
    if (const QString b = normalBand(band); !b.isEmpty())
        parts << b + QStringLiteral("MHz");
    if (!e.mode.isEmpty())
        parts << e.mode;
    if (e.qrp)
        parts << QStringLiteral("QRP");
    if (e.satellite)
        parts << AwardTexts::SatelliteEndorsement;
    if (e.dstar)
        parts << QStringLiteral("D-STAR");
    return parts.join(QLatin1Char(' '));
}

QString EndorsementTag(const QString& band, const Endorsements& e)
{
    QStringList parts;
    if (const QString b = normalBand(band); !b.isEmpty())
        parts << b;
    if (!e.mode.isEmpty()) {
        QString m = e.mode;
        // Every character that is not an ASCII letter or digit, and not '-', becomes '_': "PSK 31"
        // becomes "PSK_31".
        for (QChar& ch : m)
            if (!(ch.isLetterOrNumber() && ch.unicode() < 0x80) && ch != u'-')
                ch = u'_';
        parts << m;
    }
    if (e.qrp)
        parts << QStringLiteral("QRP");
    if (e.satellite)
        parts << QStringLiteral("SAT");
    if (e.dstar)
        parts << QStringLiteral("DSTAR");
    return parts.join(QLatin1Char('-'));
}

QStringList ModesInLog(const ContactList& contacts)
{
    QHash<QString, int> counts;
    for (const Contact& c : contacts)
        if (const QString m = ModeOf(c); !m.isEmpty())
            ++counts[m];
    QStringList modes = counts.keys();
    // Most frequent first, ties in text order: FT8 ×50, CW ×50, SSB ×10 gives CW, FT8, SSB.
    std::sort(modes.begin(), modes.end(), [&](const QString& a, const QString& b) {
        const int x = counts.value(a), y = counts.value(b);
        return x != y ? x > y : a < b;
    });
    return modes;
}
