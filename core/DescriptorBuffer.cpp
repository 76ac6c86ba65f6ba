/*
 * Single characters and whole blocks both end in the write loop of xsputn, which keeps the first
 * error and from then on refuses all further output.
 */
#include "core/DescriptorBuffer.h"

#include <cerrno>
#include <cstddef>

#include <unistd.h>

DescriptorBuffer::DescriptorBuffer(int fd)
    : m_fd(fd)
{
}

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type ch)
{
    if (traits_type::eq_int_type(ch, traits_type::eof()))
        return traits_type::not_eof(ch);
    const char byte = traits_type::to_char_type(ch);
    return xsputn(&byte, 1) == 1 ? ch : traits_type::eof();
}

std::streamsize DescriptorBuffer::xsputn(const char* pData, std::streamsize nCount)
{
    std::streamsize nWritten = 0;
    // A partial write only moves nWritten on: if 4 of 10 bytes go out, the next round offers the
    // other 6. EINTR changes nothing, so the same bytes are tried again.
    while (m_nError == 0 && nWritten < nCount) {
        const ssize_t nDone = write(m_fd, pData + nWritten, static_cast<std::size_t>(nCount - nWritten));
        if (nDone > 0)
            nWritten += nDone;
        else if (nDone == 0)
            // Nothing written, with no error told: trying again could go on
            // for ever.
            m_nError = EIO;
        else if (errno != EINTR)
            m_nError = errno;
    }
    return nWritten;
}
