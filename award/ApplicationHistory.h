#pragma once
// What an applicant has applied for: each application's award, band choice,
// date, and every reference listed with the contact listed for it. Kept per
// callsign as a small JSON file in the user's data folder, read and written
// whole; a write either replaces the file completely or leaves the old one.
//
// A file that cannot be read is never written over: the user sees why, and
// nothing is recorded until the file is repaired or moved away.

#include "award/Award.h"
#include "award/AwardSelection.h"
#include "award/Endorsements.h"
#include "records/Contact.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>
#include <functional>
#include <vector>

struct AppliedContact {
    QString reference;
    QString callsign;
    QString date;              // YYYYMMDD as logged
    QString time;              // HHMM or HHMMSS as logged
    int utcOffsetMinutes = 0;  // the zone date and time were logged in
    QString band;
    QString mode;

    bool operator==(const AppliedContact&) const = default;
};

struct Application {
    Award award = Award::Jcc;
    QString band; // empty = every band
    Endorsements endorsements;
    int season = 0; // the yearly AJA's season; 0 for the other awards
    QDate date;   // the day it was recorded
    std::vector<AppliedContact> references;

    bool operator==(const Application&) const = default;
};

// The application a printed list makes: the selection's references with the
// contacts listed for them. band "ALL" counts as every band.
Application MakeApplication(Award award, const QString& band, const QDate& date, const ContactList& contacts,
                            const Selection& selection, const Endorsements& endorsements = {}, int season = 0);


class ApplicationHistory {
public:
    // folder: the user's data folder; the file is named after the callsign.
    ApplicationHistory(const QString& folder, const QString& callsign);

    QString path() const { return m_path; }
    static QString FileName(const QString& callsign);

    // Reads the file; a missing file is an empty history. False when the file
    // cannot be read or is damaged: error() says why, damaged() tells which.
    bool load();
    bool damaged() const { return m_damaged; }
    QString error() const { return m_error; }
    const std::vector<Application>& applications() const { return m_applications; }

    // Both read the file again first, so a file repaired in the meantime is
    // taken, and one damaged in the meantime is left alone. False with
    // error() when nothing was changed.
    bool record(const Application& application);
    bool takeBackLast();

    // The references applications of this award and band choice (without
    // endorsements) listed.
    QSet<QString> appliedReferences(Award award, const QString& band) const;
    QSet<QString> appliedReferences(const ApplicationKind& kind) const;
    // The references and the stations (for AJA) they listed.
    AppliedBefore appliedBefore(const ApplicationKind& kind) const;
    // For each of them the date of the first application that listed it.
    QHash<QString, QDate> appliedDates(Award award, const QString& band) const;
    QHash<QString, QDate> appliedDates(const ApplicationKind& kind) const;
    // appliedBefore over a copy of the history as it is now, for
    // AwardList::setExcludedReferences.
    std::function<AppliedBefore(const ApplicationKind&)> appliedLookup() const;

private:
    bool write(const std::vector<Application>& applications);

    QString m_folder;
    QString m_callsign;
    QString m_path;
    std::vector<Application> m_applications;
    bool m_damaged = false;
    QString m_error;
};
