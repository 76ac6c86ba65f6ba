#include "textfile/DataFile.h"

#include "textfile/FileStatus.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

DataFilePtr OpenDataFile(const std::string& strPath)
{
    // Non-blocking, so that opening a FIFO returns at once; the descriptor is
    // checked before anything is read from it.
    const int fd = open(strPath.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat info {};
    FileStatus status;
    if (fstat(fd, &info) == 0) {
        status.bRegular = S_ISREG(info.st_mode);
        status.nSize = static_cast<std::int64_t>(info.st_size);
    }
    if (!IsReadableDataFile(status)) {
        close(fd);
        return nullptr;
    }
    const int nFlags = fcntl(fd, F_GETFL);
    if (nFlags >= 0)
        fcntl(fd, F_SETFL, nFlags & ~O_NONBLOCK);
    std::FILE* pFile = fdopen(fd, "rb");
    if (!pFile) {
        close(fd);
        return nullptr;
    }
    return DataFilePtr(pFile);
}
