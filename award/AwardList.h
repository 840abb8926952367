#pragma once
// A log opened for an award application: its contacts, the award chosen, and
// what the band box and the print run need of them. The same for the window
// and the command line.

#include "award/AwardSelection.h"
#include "records/ContactSource.h"

#include <QSet>
#include <functional>
#include <memory>

class AwardList {
public:
    AwardList();

    // Takes a log's contacts. fixedOrder: the family's work file, which is
    // always listed whole and in its own order, whatever award is chosen.
    void setLog(ContactList contacts, bool fixedOrder);
    bool fixedOrder() const { return m_fixedOrder; }
    int contactCount() const { return int(m_contacts->size()); }

    void choose(Award award, bool includeUnconfirmed);
    Award award() const { return m_award; }
    bool includeUnconfirmed() const { return m_unconfirmed; }

    // The endorsements besides the band, and the yearly AJA's season.
    void setEndorsements(const Endorsements& endorsements);
    const Endorsements& endorsements() const { return m_endorsements; }
    void setSeason(int season);
    int season() const { return m_season; }
    // What the list's choices are, for the application history.
    ApplicationKind kind(const QString& band) const;

    // The date the listed records carry (the work file's stay as written).
    void setDateChoice(DateChoice dates);
    DateChoice dateChoice() const { return m_dates; }
    // The League's lists the selection checks against; null: ReferenceList::Shared().
    void setReferences(const ReferenceList* references);
    const ReferenceList* references() const { return m_references; }
    // The contacts to tell the user about, over every band, as ListNotesLines() gives them.
    void noteLines(int maxLines, const std::function<void(const QString&)>& line) const;
    // What to tell about the list over every band as a whole (one band only, no TX_PWR).
    const QStringList& messages() const { return m_messages; }
    // Contacts whose QSL route mark is this never count (null: none kept out).
    void setExcludeMark(QChar mark);
    QChar excludeMark() const { return m_excludeMark; }

    // The references (and AJA's stations) earlier applications of the same
    // kind listed.
    using AppliedReferences = std::function<AppliedBefore(const ApplicationKind& kind)>;
    // Only the new ones: every League award then leaves out every reference
    // already applied for with the same award, band and endorsements, in the
    // band box's counts and in what is listed (AJA also the stations listed).
    // An empty function lists everything again.
    void setExcludedReferences(AppliedReferences applied);
    bool excludesApplied() const { return bool(m_applied); }

    // Bands, counts of the contacts listed on each, common band and mode.
    const WorkFileScan& scan() const { return m_scan; }
    // Leading zeros given back to JCC numbers in the listing of every band.
    int zerosRestored() const { return m_zerosRestored; }
    // The same, had JCC been chosen with unconfirmed contacts: told once when
    // a log is opened, whatever award is chosen.
    int zerosRestoredInLog() const;
    // The contacts listed for a band (empty or "ALL": every band), in listing order.
    std::unique_ptr<ContactSource> listed(const QString& band) const;
    int listedCount(const QString& band) const;
    // What listed() lists, as picks into contacts(): for recording an application.
    Selection selection(const QString& band) const { return select(band); }
    const ContactList& contacts() const { return *m_contacts; }

private:
    SelectionOptions options(const QString& band) const;
    Selection select(const QString& band) const;
    SelectionOptions options(const QString& band, AppliedBefore* applied) const;
    bool leavesOutApplied() const;
    void update();

    std::shared_ptr<const ContactList> m_contacts;
    bool m_fixedOrder = false;
    Award m_award = Award::All;
    bool m_unconfirmed = false;
    DateChoice m_dates = DateChoice::JapanForJapanese;
    const ReferenceList* m_references = nullptr;
    std::vector<CompactNote> m_notes; // those of a large log are many
    QStringList m_messages;
    Endorsements m_endorsements;
    int m_season = 0;
    QChar m_excludeMark;
    AppliedReferences m_applied;
    WorkFileScan m_scan;
    int m_zerosRestored = 0;
};
