#include "award/AwardList.h"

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

SelectionOptions AwardList::options(const QString& band) const
{
    SelectionOptions o;
    o.award = m_fixedOrder ? Award::All : m_award;
    o.includeUnconfirmed = m_unconfirmed;
    o.band = band == QLatin1String("ALL") ? QString() : band;
    return o;
}

void AwardList::update()
{
    const SelectionOptions all = options(QString());
    m_scan = ScanSelection(*m_contacts, all.award, all.includeUnconfirmed);
    m_zerosRestored = all.award == Award::Jcc ? SelectContacts(*m_contacts, all).zerosRestored : 0;
}

std::unique_ptr<ContactSource> AwardList::listed(const QString& band) const
{
    return std::make_unique<ListSource>(m_contacts, SelectContacts(*m_contacts, options(band)));
}

int AwardList::listedCount(const QString& band) const
{
    return int(SelectContacts(*m_contacts, options(band)).picks.size());
}

int AwardList::zerosRestoredInLog() const
{
    SelectionOptions o;
    o.award = Award::Jcc;
    o.includeUnconfirmed = true;
    return SelectContacts(*m_contacts, o).zerosRestored;
}
