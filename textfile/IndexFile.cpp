#include "textfile/IndexFile.h"

#include "textfile/DataFile.h"
#include "textfile/Folder.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using IndexBytes = std::array<unsigned char, kIndexFileSize>;

void EncodeTable(const DayOffsetTable& aTable, IndexBytes& aBytes)
{
    for (std::size_t nSlot = 0; nSlot < aTable.size(); ++nSlot) {
        const auto nValue = static_cast<std::uint32_t>(aTable[nSlot]);
        for (std::size_t nByte = 0; nByte < kIndexValueSize; ++nByte)
            aBytes[nSlot * kIndexValueSize + nByte] = static_cast<unsigned char>(nValue >> (8 * nByte));
    }
}

void DecodeTable(const IndexBytes& aBytes, DayOffsetTable& aTable)
{
    for (std::size_t nSlot = 0; nSlot < aTable.size(); ++nSlot) {
        std::uint32_t nValue = 0;
        for (std::size_t nByte = 0; nByte < kIndexValueSize; ++nByte)
            nValue |= std::uint32_t { aBytes[nSlot * kIndexValueSize + nByte] } << (8 * nByte);
        aTable[nSlot] = static_cast<std::int32_t>(nValue);
    }
}

// 0666 less the umask: the mode that creating the index under its own name
// would give it. The umask can only be read by setting it, and it is set for
// every thread of the process at once, so it is read once, while the
// program's static objects are made and before any thread exists.
mode_t NewFileModeOfThisProcess()
{
    const mode_t nMask = umask(0);
    umask(nMask);
    return static_cast<mode_t>(0666 & ~nMask);
}

const mode_t kNewFileMode = NewFileModeOfThisProcess();

// A write past the process's file-size limit raises SIGXFSZ, which ends the
// process unless it is ignored: an index that would not fit is not begun.
bool FitsUnderFileSizeLimit(std::size_t nBytes)
{
    rlimit limit {};
    return getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= nBytes;
}

// The names of the writer's temporary files: the prefix and six letters or
// digits. Nothing else is ever removed as a leftover.
constexpr std::string_view kTemporaryPrefix = ".quorvel-index-";
constexpr std::string_view kNameCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kTemporarySuffixLength = 6;
// Another name is tried when one is taken, but not for ever.
constexpr int kNameAttempts = 16;

bool IsTemporaryName(std::string_view strName)
{
    if (!strName.starts_with(kTemporaryPrefix) || strName.size() != kTemporaryPrefix.size() + kTemporarySuffixLength)
        return false;
    return strName.substr(kTemporaryPrefix.size()).find_first_not_of(kNameCharacters) == std::string_view::npos;
}

std::string TemporaryName()
{
    std::array<unsigned char, kTemporarySuffixLength> aRandom {};
    if (getrandom(aRandom.data(), aRandom.size(), GRND_NONBLOCK) != static_cast<ssize_t>(aRandom.size())) {
        // Only early in a boot has the system no random bytes yet; the name
        // need only differ from the folder's other names, and the clock
        // moves on between two attempts.
        const auto nSeed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())
            ^ (static_cast<std::uint64_t>(getpid()) << 40);
        for (std::size_t nAt = 0; nAt < aRandom.size(); ++nAt)
            aRandom[nAt] = static_cast<unsigned char>(nSeed >> (8 * nAt));
    }
    std::string strName(kTemporaryPrefix);
    for (const unsigned char byte : aRandom)
        strName += kNameCharacters[byte % kNameCharacters.size()];
    return strName;
}

bool WriteAll(int fd, const IndexBytes& aBytes)
{
    std::size_t nWritten = 0;
    while (nWritten < aBytes.size()) {
        const ssize_t nResult = write(fd, aBytes.data() + nWritten, aBytes.size() - nWritten);
        if (nResult < 0 && errno == EINTR)
            continue;
        if (nResult <= 0)
            return false;
        nWritten += static_cast<std::size_t>(nResult);
    }
    return true;
}

// Gives the anonymous file behind fd a temporary name in the folder.
std::optional<std::string> LinkUnderTemporaryName(int fd, const std::string& strFolder)
{
    const std::string strOwnPath = "/proc/self/fd/" + std::to_string(fd);
    for (int nAttempt = 0; nAttempt < kNameAttempts; ++nAttempt) {
        const std::string strName = strFolder + TemporaryName();
        // Through /proc, as any user may; where /proc is missing, straight
        // from the descriptor, which only a privileged process may do.
        if (linkat(AT_FDCWD, strOwnPath.c_str(), AT_FDCWD, strName.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return strName;
        if (errno == ENOENT && linkat(fd, "", AT_FDCWD, strName.c_str(), AT_EMPTY_PATH) == 0)
            return strName;
        if (errno != EEXIST)
            return std::nullopt;
    }
    return std::nullopt;
}

// The same bytes under a temporary name made at once, for the file systems
// that have no anonymous files: a crash leaves that name behind until the
// next start removes it.
std::optional<std::string> WriteNamedTemporaryFile(const std::string& strFolder, const IndexBytes& aBytes)
{
    for (int nAttempt = 0; nAttempt < kNameAttempts; ++nAttempt) {
        const std::string strName = strFolder + TemporaryName();
        DataDescriptor file(open(strName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode));
        if (!file && errno == EEXIST)
            continue;
        if (!file)
            return std::nullopt;
        const bool bWritten = WriteAll(file.Get(), aBytes);
        if (close(file.Release()) == 0 && bWritten)
            return strName;
        unlink(strName.c_str());
        return std::nullopt;
    }
    return std::nullopt;
}

// The finished bytes in the folder under a temporary name, or nothing, and
// then nothing is left behind. The file is made without a name and linked in
// only once it is whole, just before it is renamed over the index, so that a
// crash at any other moment leaves no trace.
std::optional<std::string> WriteTemporaryFile(const std::string& strFolder, const IndexBytes& aBytes)
{
    DataDescriptor file(open(FolderName(strFolder).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, kNewFileMode));
    if (!file && (errno == EOPNOTSUPP || errno == EISDIR))
        return WriteNamedTemporaryFile(strFolder, aBytes);
    if (!file || !WriteAll(file.Get(), aBytes))
        return std::nullopt;
    auto strName = LinkUnderTemporaryName(file.Get(), strFolder);
    if (strName && close(file.Release()) != 0) {
        unlink(strName->c_str());
        return std::nullopt;
    }
    return strName;
}

}

std::optional<DayOffsetTable> ReadIndexFile(const std::string& strPath)
{
    const DataDescriptor file = OpenDataDescriptor(strPath);
    IndexBytes aBytes {};
    if (!file || ReadDataAt(file, reinterpret_cast<char*>(aBytes.data()), aBytes.size(), 0) != aBytes.size())
        return std::nullopt;
    DayOffsetTable aTable {};
    DecodeTable(aBytes, aTable);
    return aTable;
}

bool WriteIndexFile(const std::string& strPath, const DayOffsetTable& aTable)
{
    if (!FitsUnderFileSizeLimit(kIndexFileSize))
        return false;
    IndexBytes aBytes {};
    EncodeTable(aTable, aBytes);

    // No fsync: the rename comes only after the whole table is written, so
    // a crash of the viewer never leaves a partial index, and a file torn by
    // a power cut fails the checks of the next start-up and is rescanned.
    // Flushing to the disk would cost more than reading the whole year.
    const auto strTemporary = WriteTemporaryFile(FolderOf(strPath), aBytes);
    if (!strTemporary)
        return false;
    if (std::rename(strTemporary->c_str(), strPath.c_str()) != 0) {
        unlink(strTemporary->c_str());
        return false;
    }
    return true;
}

void RemoveIndexLeftovers(const std::string& strIndexPath)
{
    if (strIndexPath.empty())
        return;
    DIR* pFolder = opendir(FolderName(FolderOf(strIndexPath)).c_str());
    if (!pFolder)
        return;
    const int nFolder = dirfd(pFolder);
    while (const dirent* pEntry = readdir(pFolder)) {
        if (!IsTemporaryName(pEntry->d_name))
            continue;
        // Only regular files: a folder or a link of that name is not the
        // writer's.
        struct stat info { };
        if (fstatat(nFolder, pEntry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode))
            unlinkat(nFolder, pEntry->d_name, 0);
    }
    closedir(pFolder);
}

bool MayHoldIndexLeftovers(const std::string& strIndexPath)
{
    struct stat index { };
    struct stat folder { };
    if (stat(strIndexPath.c_str(), &index) != 0 || stat(FolderName(FolderOf(strIndexPath)).c_str(), &folder) != 0)
        return true;
    return folder.st_mtim.tv_sec > index.st_ctim.tv_sec;
}

bool IsIndexUsable(const DayOffsetTable& aTable, std::int64_t nTextSize, std::int32_t nDaysInYear)
{
    if (aTable[kTextSizeSlot] != nTextSize)
        return false;
    const std::int32_t nCount = aTable[kEntryCountSlot];
    if (nCount < 1 || nCount > nDaysInYear)
        return false;
    std::int64_t nPrevious = -1;
    for (std::size_t nSlot = kFirstDaySlot; nSlot <= static_cast<std::size_t>(nCount); ++nSlot) {
        const std::int64_t nOffset = aTable[nSlot];
        if (nOffset <= nPrevious || nOffset >= nTextSize)
            return false;
        nPrevious = nOffset;
    }
    return true;
}

bool IsIndexMadeAfterText(const FileStatus& index, const FileStatus& text)
{
    return index.nCreated > text.nModified && index.nCreatedNs >= text.nChangedNs;
}
