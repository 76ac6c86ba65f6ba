#pragma once

#include "textfile/FileStatus.h"

#include <optional>
#include <string>

// Why the yearly text cannot be loaded or read.
struct FileFault {
    enum class Kind {
        NoSuchFile,
        NotRegularFile,
        TooLarge,
        NoDayHeading,
        // A text saved as UTF-16, which no label of the scan can match.
        Utf16Text,
        // The folder given is a file or anything else but a folder.
        NotAFolder,
        // Any other failure to open or read; nError says which.
        SystemError,
    };

    Kind kind = Kind::SystemError;
    // The errno of a system error.
    int nError = 0;
};

// The fault of a failed system call on a file: no such file for ENOENT,
// else the system's own error.
FileFault FaultOfError(int nError);

// Why a file of that status cannot be read as a yearly text or an index
// file; nothing when it can.
std::optional<FileFault> FaultOfStatus(const FileStatus& status);

// The reason as the comment panel names it: "no such file", "not a regular
// file", "larger than 2147483647 bytes", "no day heading found", "saved as
// UTF-16; save it as UTF-8 or Western (Windows-1252)", "not a folder", or
// the system's own message ("Permission denied").
std::string DescribeFileFault(const FileFault& fault);
