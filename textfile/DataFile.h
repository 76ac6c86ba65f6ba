#pragma once

#include "textfile/FileFault.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

struct DataFileCloser {
    void operator()(std::FILE* pFile) const { std::fclose(pFile); }
};

using DataFilePtr = std::unique_ptr<std::FILE, DataFileCloser>;

// A file descriptor that is closed when the object goes.
class DataDescriptor {
public:
    DataDescriptor() = default;
    explicit DataDescriptor(int fd)
        : m_fd(fd)
    {
    }
    ~DataDescriptor();

    DataDescriptor(DataDescriptor&& other) noexcept;
    DataDescriptor& operator=(DataDescriptor&& other) noexcept;
    DataDescriptor(const DataDescriptor&) = delete;
    DataDescriptor& operator=(const DataDescriptor&) = delete;

    explicit operator bool() const { return m_fd >= 0; }
    int Get() const { return m_fd; }
    // The descriptor passes to the caller, who closes it.
    int Release();

private:
    int m_fd = -1;
};

// Opens a yearly text or index file for reading, but only when it is a
// regular file that 32-bit offsets can describe. A FIFO or a device is
// refused without blocking and without reading from it. When it cannot be
// opened, *pFault (if given) says why.
DataDescriptor OpenDataDescriptor(const std::string& strPath, FileFault* pFault = nullptr);

// The same, as a binary stream for the readers that read it in pieces.
DataFilePtr OpenDataFile(const std::string& strPath, FileFault* pFault = nullptr);

// Reads up to nLength bytes at nOffset, as many as the file holds there, and
// gives the count read: fewer at the end of the file. Nothing when a read
// fails, with errno saying why.
std::optional<std::size_t> ReadDataAt(
    const DataDescriptor& file, char* pBuffer, std::size_t nLength, std::int64_t nOffset);
