#include "textfile/IndexFile.h"

#include "textfile/DataFile.h"

#include <array>
#include <cstdio>
#include <cstdlib>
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

// The folder part of a path, with its trailing slash; empty for a bare name.
std::string FolderOf(const std::string& strPath)
{
    const auto nSlash = strPath.rfind('/');
    return nSlash == std::string::npos ? std::string() : strPath.substr(0, nSlash + 1);
}

// One read of the whole table, without a stream: every start-up on the
// index path does it.
std::optional<DayOffsetTable> ReadTable(const DataDescriptor& file)
{
    IndexBytes aBytes {};
    if (ReadDataAt(file, reinterpret_cast<char*>(aBytes.data()), aBytes.size(), 0) != aBytes.size())
        return std::nullopt;
    // Decoded where it is returned, so that the table is not copied again.
    std::optional<DayOffsetTable> aTable(std::in_place);
    DecodeTable(aBytes, *aTable);
    return aTable;
}

// Whole seconds: an index of the same second may predate the text's last
// change.
bool IsMadeAfter(const FileStatus& index, const FileStatus& text)
{
    return index.nCreated > text.nModified;
}

bool WriteAll(int fd, const IndexBytes& aBytes)
{
    std::size_t nWritten = 0;
    while (nWritten < aBytes.size()) {
        const ssize_t nResult = write(fd, aBytes.data() + nWritten, aBytes.size() - nWritten);
        if (nResult <= 0)
            return false;
        nWritten += static_cast<std::size_t>(nResult);
    }
    return true;
}

}

std::optional<DayOffsetTable> ReadIndexFile(const std::string& strPath)
{
    const DataDescriptor file = OpenDataDescriptor(strPath);
    return file ? ReadTable(file) : std::nullopt;
}

std::optional<DayOffsetTable> ReadCurrentIndexFile(const std::string& strPath, const FileStatus& text)
{
    FileStatus index;
    const DataDescriptor file = OpenDataDescriptor(strPath, &index);
    return file && IsMadeAfter(index, text) ? ReadTable(file) : std::nullopt;
}

bool WriteIndexFile(const std::string& strPath, const DayOffsetTable& aTable)
{
    IndexBytes aBytes {};
    EncodeTable(aTable, aBytes);

    std::string strTemporary = FolderOf(strPath) + ".quorvel-index-XXXXXX";
    const int fd = mkstemp(strTemporary.data());
    if (fd < 0)
        return false;
    // The new file gets the permissions a plain create would give it, not
    // the owner-only ones of a temporary file.
    const mode_t nMask = umask(0);
    umask(nMask);
    fchmod(fd, 0666 & ~nMask);
    // No fsync: the rename comes only after the whole table is written, so
    // a crash of the viewer never leaves a partial index, and a file torn by
    // a power cut fails the checks of the next start-up and is rescanned.
    // Flushing to the disk would cost more than reading the whole year.
    const bool bWritten = WriteAll(fd, aBytes);
    const bool bClosed = close(fd) == 0;
    if (!bWritten || !bClosed || std::rename(strTemporary.c_str(), strPath.c_str()) != 0) {
        unlink(strTemporary.c_str());
        return false;
    }
    return true;
}

bool IsIndexUsable(const DayOffsetTable& aTable, std::int64_t nTextSize, std::int32_t nDaysInYear)
{
    if (aTable[kTextSizeSlot] != nTextSize)
        return false;
    const std::int32_t nCount = aTable[kEntryCountSlot];
    if (nCount < 1 || nCount > nDaysInYear)
        return false;
    std::int64_t nPrevious = -1;
    for (std::int32_t nDay = kFirstDaySlot; nDay <= nCount; ++nDay) {
        const std::int32_t nOffset = aTable[static_cast<std::size_t>(nDay)];
        if (nOffset <= nPrevious || nOffset >= nTextSize)
            return false;
        nPrevious = nOffset;
    }
    return true;
}

bool IsIndexNewerThanText(const std::string& strIndexFile, const FileStatus& text)
{
    const auto index = QueryFileStatus(strIndexFile);
    return index && IsMadeAfter(*index, text);
}
