#pragma once
// One contact of a log, whatever logger wrote it: the 20-field record the print
// run and the electronic log read, plus what an award selection needs and the
// record layout has no field for.

#include "records/WorkFile.h"

#include <QString>
#include <vector>

struct Contact {
    Record record;           // slots 1..20 as in the work file; slot 0 empty
    QString timeOn;          // TIME_ON as written ("HHMM" or "HHMMSS"), empty when missing
    // The zone the date (slot 12) and timeOn were logged in, minutes east of
    // UTC: 0 for ADIF, 540 for a log kept in Japan time. Kept as logged and
    // converted once, where a rule needs the other zone.
    int utcOffsetMinutes = 0;
    QString county;          // CNTY as written (also in record[4] until a selection sets the reference)
    QString state;           // STATE as written
    int dxcc = -1;           // DXCC entity number; -1 when missing or not a number
    bool confirmed = false;  // QSL_RCVD, LOTW_QSL_RCVD or EQSL_QSL_RCVD is Y or V
    // How the card goes, the first QSL column of a HAMLOG line ('J' bureau,
    // 'N' none, or the user's own mark); null when blank or not given.
    QChar qslRoute;
    // ADIF only; what the endorsements read.
    QString mode;            // MODE as written (record[Mode] holds SUBMODE when there is one)
    QString submode;         // SUBMODE as written
    QString propMode;        // PROP_MODE as written ("SAT" through a satellite)
    float txPower = -1;      // TX_PWR in watts; -1 when missing or not a number
};

using ContactList = std::vector<Contact>;
