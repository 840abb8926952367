/*
 * Stores a contact's texts packed in one QString, each non-empty text followed by a NUL, with
 * m_end giving where each slot ends; reads share that block instead of copying. Every write goes
 * through assign(texts), which rebuilds the whole block, so set and assign(Record) first copy out
 * the texts they keep. A record whose texts need more than 65,535 characters keeps them as
 * separate strings in Wide instead.
 */
#include "records/Contact.h"

#include <cstring>

namespace {
// The largest offset a quint16 in m_end can hold.
constexpr qsizetype kMaxBlock = 0xFFFF;
}

QStringView ContactRecord::view(size_t slot) const
{
    if (m_wide)
        return slot < size_t(kTexts) ? QStringView(m_wide->texts[slot]) : QStringView();
    if (slot == 0 || slot >= size_t(kTexts))
        return {};
    // Example: slots 1 "AB", 2 empty, 3 "C" give the block "AB\0C\0" and m_end 3, 3, 5; slot 3
    // reads from 3 to 5 less its NUL, giving "C", and slot 2 reads from 3 to 3, giving nothing.
    const qsizetype b = from(slot), e = m_end[slot - 1];
    return e > b ? QStringView(m_text.constData() + b, e - b - 1) : QStringView();
}

QString ContactRecord::operator[](size_t slot) const
{
    if (m_wide)
        return slot < size_t(kTexts) ? m_wide->texts[slot] : QString();
    if (slot == 0 || slot >= size_t(kTexts))
        return QString();
    const qsizetype b = from(slot), e = m_end[slot - 1];
    if (e <= b)
        return QString();
    // A string on the record's own block, one more holder of it: no copy, and
    // the block lives as long as any field taken from it. The NUL after each
    // text ends it as every string is ended.
    const QString::DataPointer& whole = m_text.data_ptr();
    auto* block = const_cast<QString::DataPointer&>(whole).d_ptr();
    // With no allocated block to hold, the text is copied instead.
    if (!block)
        return QStringView(m_text).sliced(b, e - b - 1).toString();
    // The new QString adopts one reference, so the count is raised first; it drops again when that
    // string is destroyed.
    block->ref();
    return QString(QString::DataPointer(block, const_cast<char16_t*>(whole.data()) + b, e - b - 1));
}

void ContactRecord::assign(const std::array<QStringView, kTexts>& texts)
{
    qsizetype total = 0;
    for (int s = 1; s < kTexts; ++s)
        if (!texts[size_t(s)].isEmpty())
            total += texts[size_t(s)].size() + 1;
    m_end.fill(0);
    if (total > kMaxBlock) {
        auto* wide = new Wide;
        for (int s = 1; s < kTexts; ++s)
            wide->texts[size_t(s)] = texts[size_t(s)].toString();
        m_text = QString();
        m_wide = QExplicitlySharedDataPointer<const Wide>(wide);
        return;
    }
    m_wide.reset();
    if (total == 0) {
        m_text = QString();
        return;
    }
    QString block(total, Qt::Uninitialized);
    QChar* out = block.data();
    qsizetype at = 0;
    for (int s = 1; s < kTexts; ++s) {
        const QStringView t = texts[size_t(s)];
        if (!t.isEmpty()) {
            std::memcpy(out + at, t.data(), size_t(t.size()) * sizeof(QChar));
            at += t.size();
            out[at++] = QChar(0);
        }
        // Written for empty slots too, repeating the previous end, so that from() of the next slot
        // stays right.
        m_end[size_t(s - 1)] = quint16(at);
    }
    m_text = std::move(block);
}

void ContactRecord::assign(const Record& record)
{
    // Copies first: the texts kept may lie in this record's block.
    std::array<QString, kTexts> kept;
    std::array<QStringView, kTexts> texts;
    for (int s = 1; s < kTexts; ++s) {
        // Fields come from the record; the slots past it keep this record's own texts.
        if (s < kSlots) {
            texts[size_t(s)] = record[size_t(s)];
        } else {
            kept[size_t(s)] = (*this)[size_t(s)];
            texts[size_t(s)] = kept[size_t(s)];
        }
    }
    assign(texts);
}

void ContactRecord::set(size_t slot, QStringView text)
{
    if (slot == 0 || slot >= size_t(kTexts))
        return; // slot 0 belongs to no field
    const QString keep = text.toString(); // the text may lie in this record's block
    std::array<QString, kTexts> now;
    std::array<QStringView, kTexts> texts;
    for (int s = 1; s < kTexts; ++s) {
        now[size_t(s)] = (*this)[size_t(s)];
        texts[size_t(s)] = now[size_t(s)];
    }
    texts[slot] = keep;
    assign(texts);
}

Record ContactRecord::toRecord() const
{
    Record r;
    // Only the record's fields are copied; the extra texts have no place in a Record.
    for (int s = 1; s < kSlots; ++s)
        r[size_t(s)] = (*this)[size_t(s)];
    return r;
}

bool ContactRecord::operator==(const ContactRecord& other) const
{
    for (int s = 1; s < kTexts; ++s)
        if (view(size_t(s)) != other.view(size_t(s)))
            return false;
    return true;
}
