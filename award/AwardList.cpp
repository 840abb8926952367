#include "award/AwardList.h"

#include "award/TopUp.h"

namespace {

// The selection's contacts as records; the list is shared, so a log opened
// again while a run reads this one leaves the run its contacts.
class ListSource : public ContactSource {
public:
    ListSource(std::shared_ptr<const ContactList> contacts, Selection selection)
        : m_contacts(std::move(contacts))
        , m_selection(std::move(selection))
    {
    }

    bool next(Record& record) override
    {
        if (m_next >= m_selection.picks.size())
            return false;
        record = ListedRecord(*m_contacts, m_selection.picks[m_next++]);
        record[0].clear();
        return true;
    }

private:
    std::shared_ptr<const ContactList> m_contacts;
    Selection m_selection;
    size_t m_next = 0;
};

} // namespace

AwardList::AwardList()
    : m_contacts(std::make_shared<const ContactList>())
{
    update();
}

void AwardList::setLog(ContactList contacts, bool fixedOrder)
{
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
    o.award = m_fixedOrder ? Award::All : m_award;
    o.includeUnconfirmed = m_unconfirmed;
    o.band = band == QLatin1String("ALL") ? QString() : band;
    o.excludeMark = m_excludeMark;
    return o;
}

bool AwardList::leavesOutApplied() const
{
    return m_applied && !m_fixedOrder && m_award != Award::All;
}

Selection AwardList::select(const QString& band) const
{
    const SelectionOptions o = options(band);
    Selection s = SelectContacts(*m_contacts, o);
    return leavesOutApplied() ? WithoutApplied(std::move(s), m_applied(o.award, o.band)) : s;
}

void AwardList::update()
{
    const SelectionOptions all = options(QString());
    m_scan = ScanSelection(*m_contacts, all.award, all.includeUnconfirmed, all.excludeMark);
    m_zerosRestored = all.award == Award::Jcc ? SelectContacts(*m_contacts, all).zerosRestored : 0;
    if (!leavesOutApplied())
        return;
    // Each band leaves out what was applied for on that band: counted band by band.
    for (int slot = 1; slot <= kBandSlots; ++slot)
        if (m_scan.bandCounts[size_t(slot)] > 0)
            m_scan.bandCounts[size_t(slot)] = int(select(m_scan.bandNames[size_t(slot)]).picks.size());
    const Selection everyBand = select(QString());
    m_scan.bandCounts[0] = int(everyBand.picks.size());
    QString band = QStringLiteral("NON"), mode = QStringLiteral("NON");
    for (const Pick& p : everyBand.picks) {
        const Record& r = (*m_contacts)[size_t(p.index)].record;
        for (auto [common, value] : {std::pair{&band, &r[WorkField::Band]}, std::pair{&mode, &r[WorkField::Mode]}}) {
            if (*common == QLatin1String("NON"))
                *common = *value;
            if (*value != *common)
                common->clear();
        }
    }
    m_scan.commonBand = band;
    m_scan.commonMode = mode;
}

std::unique_ptr<ContactSource> AwardList::listed(const QString& band) const
{
    return std::make_unique<ListSource>(m_contacts, select(band));
}

int AwardList::listedCount(const QString& band) const
{
    return int(select(band).picks.size());
}
