#include "logread/PassedPages.h"

#include <algorithm>

#ifdef Q_OS_UNIX
#include <sys/mman.h>
#include <unistd.h>
#endif

void PassedPages::giveBack(qsizetype upTo)
{
#ifdef Q_OS_UNIX
    static const quintptr page = quintptr(sysconf(_SC_PAGESIZE));
    // Whole pages inside the bytes only: the rest of a page at either end may
    // belong to something else (the allocator's own marks, say).
    const quintptr base = quintptr(m_base);
    const quintptr from = (base + quintptr(m_given) + page - 1) / page * page;
    const quintptr to = (base + quintptr(std::min(upTo, m_size))) / page * page;
    if (to > from) {
        madvise(reinterpret_cast<void*>(from), size_t(to - from), MADV_DONTNEED);
        m_released = true;
    }
#endif
    // Elsewhere the bytes stay until the reader is done.
    m_given = upTo;
}
