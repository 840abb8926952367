#pragma once
// One contact of a log, whatever logger wrote it: the 20-field record the print
// run and the electronic log read, plus what an award selection needs and the
// record layout has no field for.

#include "records/WorkFile.h"

#include <QExplicitlySharedDataPointer>
#include <QString>
#include <QStringView>
#include <array>
#include <iterator>
#include <utility>
#include <vector>

// The 20 fields of a contact's record in one block of text, and after them the
// contact's texts the record has no field for: a log of 100,000 contacts would
// otherwise spend half its memory on a string a text, most of them empty. A
// field read from it shares the block (no copy); writing a field builds the
// block anew, which only tests and the work file's reader do.
class ContactRecord {
public:
    static constexpr int kSlots = int(std::tuple_size_v<Record>); // slot 0 stays empty
    // The texts after the record's fields.
    enum ExtraSlot : size_t {
        TimeOnSlot = size_t(kSlots), // TIME_ON as written
        ModeSlot,                    // MODE as written
        SubmodeSlot,                 // SUBMODE as written
        PropModeSlot,                // PROP_MODE as written
    };
    static constexpr int kTexts = int(PropModeSlot) + 1;

    ContactRecord() = default;
    ContactRecord(const Record& record) { assign(record); }
    ContactRecord& operator=(const Record& record)
    {
        assign(record);
        return *this;
    }

    // The field's text, sharing the record's block; null when empty.
    QString operator[](size_t slot) const;
    QStringView view(size_t slot) const;
    bool isEmpty(size_t slot) const { return view(slot).isEmpty(); }

    // A field to assign to, as a Record's slot is.
    class Slot : public QString {
    public:
        Slot(ContactRecord& record, size_t slot)
            : QString(std::as_const(record)[slot])
            , m_record(record)
            , m_slot(slot)
        {
        }
        Slot& operator=(const QString& text)
        {
            m_record.set(m_slot, text);
            QString::operator=(text);
            return *this;
        }
        Slot& operator=(const Slot& other) { return *this = static_cast<const QString&>(other); }
        void clear() { *this = QString(); }

    private:
        ContactRecord& m_record;
        size_t m_slot;
    };
    Slot operator[](size_t slot) { return Slot(*this, slot); }

    void set(size_t slot, QStringView text);
    // Every text from texts[1..]; texts[0] is ignored.
    void assign(const std::array<QStringView, kTexts>& texts);
    // The record's fields (1..20) from the record; the texts after them stay.
    void assign(const Record& record);
    Record toRecord() const;
    operator Record() const { return toRecord(); }

    bool operator==(const ContactRecord& other) const;

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = QString;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = QString;
        const_iterator(const ContactRecord* r, size_t slot) : m_r(r), m_slot(slot) {}
        QString operator*() const { return (*m_r)[m_slot]; }
        const_iterator& operator++()
        {
            ++m_slot;
            return *this;
        }
        bool operator==(const const_iterator& o) const { return m_slot == o.m_slot; }

    private:
        const ContactRecord* m_r;
        size_t m_slot;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size_t(kSlots)}; }
    static constexpr size_t size() { return size_t(kSlots); }

private:
    qsizetype from(size_t slot) const { return slot <= 1 ? 0 : m_end[slot - 2]; }

    // The texts of every slot from 1 one after another, each non-empty one
    // followed by a NUL, so that a field shared out of the block ends like any
    // string.
    QString m_text;
    // m_end[s - 1]: where the text of slot s and its NUL end (that of the last
    // non-empty slot before it when it is empty).
    std::array<quint16, kTexts - 1> m_end{};
    // Every text, for the rare record whose texts pass 65,535 characters.
    struct Wide : QSharedData {
        std::array<QString, kTexts> texts;
    };
    QExplicitlySharedDataPointer<const Wide> m_wide;
};

struct Contact {
    ContactRecord record;    // slots 1..20 as in the work file; slot 0 empty; then the texts below
    // TIME_ON as written ("HHMM" or "HHMMSS"), empty when missing.
    QString timeOn() const { return record[ContactRecord::TimeOnSlot]; }
    void setTimeOn(QStringView time) { record.set(ContactRecord::TimeOnSlot, time); }
    QString county;          // CNTY as written (also in record[4] until a selection sets the reference)
    QString state;           // STATE as written
    // The zone the date (slot 12) and timeOn were logged in, minutes east of
    // UTC: 0 for ADIF, 540 for a log kept in Japan time. Kept as logged and
    // converted once, where a rule needs the other zone.
    int utcOffsetMinutes = 0;
    int dxcc = -1;           // DXCC entity number; -1 when missing or not a number
    // How the card goes, the first QSL column of a HAMLOG line ('J' bureau,
    // 'N' none, or the user's own mark); null when blank or not given.
    QChar qslRoute;
    // ADIF only; what the endorsements read. MODE as written (record[Mode]
    // holds SUBMODE when there is one), SUBMODE, PROP_MODE ("SAT" through a
    // satellite).
    QString mode() const { return record[ContactRecord::ModeSlot]; }
    QString submode() const { return record[ContactRecord::SubmodeSlot]; }
    QString propMode() const { return record[ContactRecord::PropModeSlot]; }
    void setMode(QStringView mode) { record.set(ContactRecord::ModeSlot, mode); }
    void setSubmode(QStringView submode) { record.set(ContactRecord::SubmodeSlot, submode); }
    void setPropMode(QStringView propMode) { record.set(ContactRecord::PropModeSlot, propMode); }
    float txPower = -1;      // TX_PWR in watts; -1 when missing or not a number
    bool confirmed = false;  // QSL_RCVD, LOTW_QSL_RCVD or EQSL_QSL_RCVD is Y or V
};

using ContactList = std::vector<Contact>;
