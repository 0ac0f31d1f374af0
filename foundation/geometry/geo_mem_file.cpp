/*
 * Copies bytes between caller buffers and a growable memory buffer; reads and writes share one
 * position, so written bytes can be read only after seeking back.
 */
#include "foundation/geometry/geo_mem_file.h"

#include <cstring>

std::size_t CGeoMemFile::Read(void* dst, std::size_t n) {
    const std::size_t count = n < GetRemaining() ? n : GetRemaining();
    if (count > 0) {
        std::memcpy(dst, m_Data.data() + m_nPos, count);
        m_nPos += count;
    }
    return count;
}

void CGeoMemFile::Write(const void* src, std::size_t n) {
    if (n == 0) return;
    if (m_nPos + n > m_Data.size()) m_Data.resize(m_nPos + n);
    std::memcpy(m_Data.data() + m_nPos, src, n);
    m_nPos += n;
}
