/*
 * Opens data files for reading and lets a descriptor out only after its status has been checked.
 * OpenDataFile builds on OpenDataDescriptor and turns the checked descriptor into a stream, so the
 * file checked is the file read. DataDescriptor is the sole owner of its descriptor, with -1 for
 * none, and closes it when destroyed. Failures are described through pFault, which may be null.
 */
#include "textfile/DataFile.h"

#include "textfile/FileStatus.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

DataDescriptor::~DataDescriptor()
{
    if (m_fd >= 0)
        close(m_fd);
}

DataDescriptor::DataDescriptor(DataDescriptor&& other) noexcept
    : m_fd(other.Release())
{
}

DataDescriptor& DataDescriptor::operator=(DataDescriptor&& other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            close(m_fd);
        m_fd = other.Release();
    }
    return *this;
}

int DataDescriptor::Release()
{
    return std::exchange(m_fd, -1);
}

namespace {

void Report(FileFault* pFault, const FileFault& fault)
{
    if (pFault != nullptr)
        *pFault = fault;
}

}

DataDescriptor OpenDataDescriptor(const std::string& strPath, FileFault* pFault)
{
    // Non-blocking, so that opening a FIFO returns at once; the descriptor is
    // checked before anything is read from it. Only a regular file gets past
    // that check, and reads of a regular file ignore O_NONBLOCK, so the flag
    // stays.
    DataDescriptor file(open(strPath.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file) {
        Report(pFault, FaultOfError(errno));
        return file;
    }
    const auto status = QueryOpenFileStatus(file.Get());
    if (!status) {
        Report(pFault, FaultOfError(errno));
        return {};
    }
    if (const auto fault = FaultOfStatus(*status)) {
        Report(pFault, *fault);
        return {};
    }
    return file;
}

DataFilePtr OpenDataFile(const std::string& strPath, FileFault* pFault)
{
    DataDescriptor file = OpenDataDescriptor(strPath, pFault);
    if (!file)
        return nullptr;
    std::FILE* pFile = fdopen(file.Get(), "rb");
    if (!pFile) {
        Report(pFault, FaultOfError(errno));
        return nullptr;
    }
    // Closing the stream closes the descriptor too, so ownership ends here; otherwise the
    // destructor would close it under the stream.
    file.Release();
    return DataFilePtr(pFile);
}

// Repeats short and interrupted reads, so fewer than nLength bytes means that the file ended,
// while nullopt means an error. The descriptor's own position does not move.
std::optional<std::size_t> ReadDataAt(
    const DataDescriptor& file, char* pBuffer, std::size_t nLength, std::int64_t nOffset)
{
    std::size_t nRead = 0;
    while (nRead < nLength) {
        const ssize_t nResult
            = pread(file.Get(), pBuffer + nRead, nLength - nRead, static_cast<off_t>(nOffset + nRead));
        if (nResult < 0 && errno == EINTR)
            continue;
        if (nResult < 0)
            return std::nullopt;
        if (nResult == 0)
            break;
        nRead += static_cast<std::size_t>(nResult);
    }
    return nRead;
}
