#pragma once
// Where an award application stands: every reference of the League's list
// with its state, the totals and the class reached. The same for the summary
// window, --summary and --summary-csv.

#include "award/Award.h"
#include "award/AwardSelection.h"
#include "award/Endorsements.h"
#include "award/ReferenceList.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

enum class ReferenceState {
    Confirmed, // 確認済: a contact counts, not applied for yet
    Applied,   // 申請済: an earlier application listed it (SummaryRow::appliedDate)
    Worked,    // 交信済: worked, not confirmed (or not counted under the choice)
    NotWorked, // 未交信
};
constexpr int kReferenceStateCount = 4;
QString ReferenceStateCaption(ReferenceState state);

struct SummaryRow {
    QString number;
    QString name;       // kanji, as the list writes it
    QString prefecture; // kanji
    int prefectureCode = 0; // the League's prefecture number, 1..47 (its own order, not JIS); 0 for AJD's
                            // call areas (CallAreaOfPrefecture() maps prefectures to them)
    float lat = 0;          // the list's place of a city, ward or gun; 0 for a prefecture
    float lon = 0;
    ReferenceState state = ReferenceState::NotWorked;
    int deletedDate = 0; // YYYYMMDD; 0 while current
    // The contact that counts (Confirmed), else the first one worked (Worked).
    int contactIndex = -1;
    QString callsign;
    QString date; // YYYY-MM-DD, Japan date for Japanese stations
    QDate appliedDate; // Applied: the first application that listed it
};

struct ProgressSummary {
    Award award = Award::Jcc;
    QString band; // empty: every band
    Endorsements endorsements;
    int season = 0; // the yearly AJA
    bool includeUnconfirmed = false;
    QString listDescription; // which list, and its date
    QString listDate;        // _meta.last_update
    std::vector<SummaryRow> rows; // in the list's order
    std::array<int, kReferenceStateCount> counts{};
    int count(ReferenceState s) const { return counts[size_t(s)]; }
    // WACA, WAGA: the references existing on countedOn; else every row.
    int total() const { return existing ? existing : int(rows.size()); }
    int classReached = 0; // JCC: 100, 150, ... 800; WAJA: 47; JCG: whole hundreds; 0 none
    int nextClass = 0;    // 0: the top class is reached
    std::vector<ListNote> notes; // contacts whose numbers the list refuses, and the like (none when not asked for)
    QStringList messages;        // on the choice as a whole (one band only, ...)
    // WACA, WAGA: the date the existing references are counted on (the last
    // listed contact, YYYYMMDD; 0: none listed, today's list) and how many exist then.
    int countedOn = 0;
    int existing = 0;
    // Confirmed and applied references by prefecture (1..47; AJD: by call area 1..10).
    std::array<int, 48> byPrefecture{};
    std::array<QString, 48> prefectureNames; // 1..47, as the list names them
};

// JCC, JCG or WAJA (Award::All gives an empty summary). applied: the
// references earlier applications listed, with the date of the first.
ProgressSummary SummarizeProgress(const ContactList& contacts, Award award, const QString& band,
                                  bool includeUnconfirmed, const ReferenceList& list,
                                  const QHash<QString, QDate>& applied = {});
// Any award, with the endorsements, season and notes of `options` (its
// references, dates and applied are not read).
ProgressSummary SummarizeProgress(const ContactList& contacts, const SelectionOptions& options,
                                  const ReferenceList& list, const QHash<QString, QDate>& applied = {});
// The summary's heading: the award, its season and endorsements.
QString SummaryHeading(const ProgressSummary& summary);

// "確認済 123 / 交信済 4 / 未交信 688 (全 815)"; with applications
// "申請済 100 / 確認済 (未申請) 23 / 交信済 4 / ...".
QString SummaryTotalsLine(const ProgressSummary& summary);
// "JCC-100 達成、次の JCC-150 まであと 27" and the like.
QString SummaryClassLine(const ProgressSummary& summary);
// What a summary says besides totals and class: the yearly AJA's season and
// when it is applied for, notes on the choice as a whole, AJA's count by
// prefecture. For --summary and the summary window alike.
QStringList SummaryDetails(const ProgressSummary& summary);
// For --summary: heading, list in use, totals, class, then every reference
// not confirmed, one a line.
QString SummaryText(const ProgressSummary& summary);

// The table as CSV, UTF-8 with a byte-order mark so that spreadsheet programs
// read the kanji; false with the path and the reason in *error.
bool WriteSummaryCsv(const ProgressSummary& summary, const QString& path, QString* error);
