#pragma once
// The endorsements (特記) an application may carry besides its band: one
// mode, QRP, satellite, D-STAR; at most three with the band. They narrow the
// contacts before the award's choice, as the band does.

#include "records/Contact.h"

#include <QString>
#include <QStringList>

struct Endorsements {
    QString mode;           // empty: any mode; else as ModeOf() names modes
    bool qrp = false;       // the applicant's own power at most 5 W
    bool satellite = false; // PROP_MODE SAT
    bool dstar = false;     // MODE DIGITALVOICE, SUBMODE DSTAR

    bool operator==(const Endorsements&) const = default;
    bool any() const { return !mode.isEmpty() || qrp || satellite || dstar; }
    // How many, the band ("" or "ALL": none) included.
    int count(const QString& band) const;
};

constexpr int kMaxEndorsements = 3;
constexpr float kQrpWatts = 5;

// The contact's mode as the mode endorsement reads it: the submode before the
// mode, upper case, USB and LSB as SSB.
QString ModeOf(const Contact& contact);
// A mode as the user wrote it, in the same form.
QString NormalMode(const QString& mode);

// Whether the contact is one of those the endorsements keep. *noPower is set
// when QRP is asked and the contact does not say its power.
bool KeptByEndorsements(const Contact& contact, const Endorsements& e, bool* noPower = nullptr);

// "7MHz FT8 QRP" for summaries and titles; empty when there is none.
QString EndorsementCaption(const QString& band, const Endorsements& e);
// "7-FT8-QRP" for file names; empty when there is none.
QString EndorsementTag(const QString& band, const Endorsements& e);

// The modes of the log as ModeOf() names them, most contacts first.
QStringList ModesInLog(const ContactList& contacts);
