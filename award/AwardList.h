#pragma once
// A log opened for an award application: its contacts, the award chosen, and
// what the band box and the print run need of them. The same for the window
// and the command line.

#include "award/AwardSelection.h"
#include "records/ContactSource.h"

#include <memory>

class AwardList {
public:
    AwardList();

    // Takes a log's contacts. fixedOrder: the family's work file, which is
    // always listed whole and in its own order, whatever award is chosen.
    void setLog(ContactList contacts, bool fixedOrder);
    bool fixedOrder() const { return m_fixedOrder; }
    int contactCount() const { return int(m_contacts->size()); }
    const ContactList& contacts() const { return *m_contacts; }

    void choose(Award award, bool includeUnconfirmed);
    Award award() const { return m_award; }
    bool includeUnconfirmed() const { return m_unconfirmed; }

    // The date the listed records carry (the work file's stay as written).
    void setDateChoice(DateChoice dates);
    DateChoice dateChoice() const { return m_dates; }
    // The League's lists the selection checks against; null: ReferenceList::Shared().
    void setReferences(const ReferenceList* references);
    const ReferenceList* references() const { return m_references; }
    // The contacts to tell the user about, over every band (ListNotesMessage()).
    const std::vector<ListNote>& notes() const { return m_notes; }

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

private:
    SelectionOptions options(const QString& band) const;
    void update();

    std::shared_ptr<const ContactList> m_contacts;
    bool m_fixedOrder = false;
    Award m_award = Award::All;
    bool m_unconfirmed = false;
    DateChoice m_dates = DateChoice::JapanForJapanese;
    const ReferenceList* m_references = nullptr;
    std::vector<ListNote> m_notes;
    WorkFileScan m_scan;
    int m_zerosRestored = 0;
};
