#pragma once

#include <streambuf>

// An output stream's buffer that writes straight to a file descriptor, so
// that the first write that fails is known with its errno, which a buffered
// stream loses. Once a write has failed, nothing more is written; a write
// that writes nothing at all fails as EIO.
class DescriptorBuffer final : public std::streambuf {
public:
    explicit DescriptorBuffer(int fd);

    // The errno of the first write that failed; 0 while none has.
    int Error() const { return m_nError; }

protected:
    int_type overflow(int_type ch) override;
    std::streamsize xsputn(const char* pData, std::streamsize nCount) override;

private:
    int m_fd;
    int m_nError = 0;
};
