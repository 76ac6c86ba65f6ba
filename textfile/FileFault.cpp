/*
 * Turns errno values and file statuses into a FileFault, and a FileFault into the words shown for
 * it.
 */
#include "textfile/FileFault.h"

#include <cerrno>
#include <cstring>

FileFault FaultOfError(int nError)
{
    if (nError == ENOENT)
        return { FileFault::Kind::NoSuchFile, nError };
    return { FileFault::Kind::SystemError, nError };
}

std::optional<FileFault> FaultOfStatus(const FileStatus& status)
{
    // The kind is checked before the size, so a folder or device is named as such whatever size it
    // reports.
    if (!status.bRegular)
        return FileFault { FileFault::Kind::NotRegularFile };
    // The limit itself passes: 2147483647 bytes are accepted, 2147483648 are not.
    if (status.nSize > kLargestTextFile)
        return FileFault { FileFault::Kind::TooLarge };
    return std::nullopt;
}

std::string DescribeFileFault(const FileFault& fault)
{
    switch (fault.kind) {
    case FileFault::Kind::NoSuchFile:
        return "no such file";
    case FileFault::Kind::NotRegularFile:
        return "not a regular file";
    case FileFault::Kind::TooLarge:
        return "larger than " + std::to_string(kLargestTextFile) + " bytes";
    case FileFault::Kind::NoDayHeading:
        return "no day heading found";
    case FileFault::Kind::Utf16Text:
        return "saved as UTF-16; save it as UTF-8 or Western (Windows-1252)";
    case FileFault::Kind::NotAFolder:
        return "not a folder";
    case FileFault::Kind::SystemError:
        // Leaves the switch for strerror below, the one wording that depends on nError.
        break;
    }
    return std::strerror(fault.nError);
}
