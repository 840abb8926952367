/*
 * Keeps a log's contacts together with the current award choices, and recomputes on every setter
 * the scan, notes and messages that the band box and the window show. Each setter stores its value
 * and calls update(). update() scans every band, runs the full selection for notes and messages,
 * and, when applied references are left out, recounts each band by selecting it again. options()
 * turns the stored choices into SelectionOptions for one band, and select() adds the lookup of
 * earlier applications. listed() gives a ListSource the shared contact list, so a print run keeps
 * its contacts even if setLog replaces them.
 */
#include "award/AwardList.h"

#include "award/TopUp.h"

namespace {

// The selection's contacts as records; the list is shared, so a log opened
// again while a run reads this one leaves the run its contacts.
class ListSource : public ContactSource {
public:
    ListSource(std::shared_ptr<const ContactList> contacts, Selection selection, std::optional<DateChoice> dates)
        : m_contacts(std::move(contacts))
        , m_selection(std::move(selection))
        , m_dates(dates)
    {
    }

    // Gives the picks in order, one record per call, and returns false once every pick has been
    // given.
    bool next(Record& record) override
    {
        if (m_next >= m_selection.picks.size())
            return false;
        // ListedRecord applies the date choice; the work file's source gets nullopt, so its dates
        // stay as written.
        record = ListedRecord(*m_contacts, m_selection.picks[m_next++], m_dates);
        record[0].clear();
        return true;
    }

private:
    std::shared_ptr<const ContactList> m_contacts;
    Selection m_selection;
    std::optional<DateChoice> m_dates;
    size_t m_next = 0;
};

} // namespace

// Starts with an empty shared list, so m_contacts is never null and scan() has a value from the
// start.
AwardList::AwardList()
    : m_contacts(std::make_shared<const ContactList>())
{
    update();
}

void AwardList::setLog(ContactList contacts, bool fixedOrder)
{
    // A new shared list replaces the pointer, so an earlier ListSource keeps the old list.
    m_contacts = std::make_shared<const ContactList>(std::move(contacts));
    m_fixedOrder = fixedOrder;
    update();
}

void AwardList::choose(Award award, bool includeUnconfirmed)
{
    m_award = award;
    m_unconfirmed = includeUnconfirmed;
    update();
}

void AwardList::setEndorsements(const Endorsements& endorsements)
{
    m_endorsements = endorsements;
    // Stored through NormalMode, as fromJson stores applications' modes, so kind() compares alike
    // with stored entries.
    m_endorsements.mode = NormalMode(endorsements.mode);
    update();
}

void AwardList::setSeason(int season)
{
    m_season = season;
    update();
}

ApplicationKind AwardList::kind(const QString& band) const
{
    // "ALL" maps to empty as normalBand does, and a non-seasonal award gets season 0 as in
    // MakeApplication.
    return {m_award, band == QLatin1String("ALL") ? QString() : band, m_endorsements,
            RulesOf(m_award).seasonal ? m_season : 0};
}

void AwardList::setDateChoice(DateChoice dates)
{
    m_dates = dates;
    update();
}

void AwardList::setReferences(const ReferenceList* references)
{
    m_references = references;
    update();
}

void AwardList::setExcludeMark(QChar mark)
{
    m_excludeMark = mark;
    update();
}

void AwardList::setExcludedReferences(AppliedReferences applied)
{
    m_applied = std::move(applied);
    update();
}

SelectionOptions AwardList::options(const QString& band) const
{
    SelectionOptions o;
    // The work file is selected as Award::All with no date choice, so it lists whole, in its own
    // order and with its own dates.
    o.award = m_fixedOrder ? Award::All : m_award;
    o.includeUnconfirmed = m_unconfirmed;
    o.band = band == QLatin1String("ALL") ? QString() : band;
    o.references = m_references;
    if (m_fixedOrder)
        o.dates.reset();
    else
        o.dates = m_dates;
    o.excludeMark = m_excludeMark;
    o.endorsements = m_endorsements;
    o.season = m_season;
    return o;
}

// The returned options point at applied, so it must outlive them; select() keeps it on its stack
// for the call.
SelectionOptions AwardList::options(const QString& band, AppliedBefore* applied) const
{
    SelectionOptions o = options(band);
    if (leavesOutApplied()) {
        *applied = m_applied(kind(o.band));
        o.applied = applied;
    }
    return o;
}

bool AwardList::leavesOutApplied() const
{
    // Leaving out applies only with a lookup set, a list that is not the work file, and a League
    // award.
    return m_applied && !m_fixedOrder && m_award != Award::All;
}

Selection AwardList::select(const QString& band) const
{
    AppliedBefore applied;
    SelectionOptions o = options(band, &applied);
    o.notes = SelectionOptions::Notes::None; // the notes told are those of update(), over every band
    return SelectContacts(*m_contacts, o);
}

void AwardList::update()
{
    // A large log's old notes go before the new ones are made, not after.
    std::vector<CompactNote>().swap(m_notes);
    SelectionOptions all = options(QString());
    all.notes = SelectionOptions::Notes::Compact;
    m_scan = ScanSelection(*m_contacts, all);
    // With Award::All, no date choice and no endorsements nothing is filtered, so notes and
    // messages stay empty and the full selection is skipped.
    if (all.award == Award::All && !all.dates && !all.endorsements.any()) {
        m_zerosRestored = 0;
        m_messages.clear();
        return;
    }
    Selection s = SelectContacts(*m_contacts, all);
    // Restored zeros are counted only when JCC is chosen.
    m_zerosRestored = all.award == Award::Jcc ? s.zerosRestored : 0;
    m_notes = std::move(s.compactNotes);
    m_messages = std::move(s.messages);
    if (!leavesOutApplied())
        return;
    // Each band leaves out what was applied for on that band: counted band by band.
    for (int slot = 1; slot <= kBandSlots; ++slot)
        if (m_scan.bandCounts[size_t(slot)] > 0)
            m_scan.bandCounts[size_t(slot)] = int(select(m_scan.bandNames[size_t(slot)]).picks.size());
    // Slot 0 is the every-band count, recounted here from what remains after the applied
    // references are left out.
    const Selection everyBand = select(QString());
    m_scan.bandCounts[0] = int(everyBand.picks.size());
    // Common band and mode start from "NON", and NoteCommon folds each listed contact's value in,
    // over what remains after leaving out.
    QString band = QStringLiteral("NON"), mode = QStringLiteral("NON");
    for (const Pick& p : everyBand.picks) {
        const ContactRecord& r = (*m_contacts)[size_t(p.index)].record;
        NoteCommon(band, r[WorkField::Band]);
        NoteCommon(mode, r[WorkField::Mode]);
    }
    m_scan.commonBand = band;
    m_scan.commonMode = mode;
}

void AwardList::noteLines(int maxLines, const std::function<void(const QString&)>& line) const
{
    ListNotesLines(*m_contacts, m_notes, maxLines, line);
}

std::unique_ptr<ContactSource> AwardList::listed(const QString& band) const
{
    // The selection and date choice are taken now, so the source lists the choices of this moment.
    return std::make_unique<ListSource>(m_contacts, select(band), options(band).dates);
}

int AwardList::listedCount(const QString& band) const
{
    return int(select(band).picks.size());
}

int AwardList::zerosRestoredInLog() const
{
    // A JCC selection of its own with unconfirmed contacts, whatever award, band or exclusion is
    // chosen.
    SelectionOptions o;
    o.award = Award::Jcc;
    o.includeUnconfirmed = true;
    o.notes = SelectionOptions::Notes::None;
    return SelectContacts(*m_contacts, o).zerosRestored;
}
