#include "tools/demo/DemoFile.h"

#include "core/YearFiles.h"
#include "textfile/Folder.h"
#include "tools/demo/DemoYear.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace {

// Closes the file on early exits. FillNewFile releases the pointer and calls fclose itself,
// because it needs the result.
struct FileCloser {
    void operator()(std::FILE* pFile) const { std::fclose(pFile); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

bool WriteAll(std::FILE* pFile, std::string_view strBytes)
{
    return std::fwrite(strBytes.data(), 1, strBytes.size(), pFile) == strBytes.size();
}

// Writes exactly nBytes: with a block of 3000 bytes, 7000 would give two whole blocks and a tail
// of 1000. The block must not be empty, or the loop would never end.
bool WriteFiller(std::FILE* pFile, std::size_t nBytes, const std::string& strLineEnd)
{
    const std::string strBlock = FillerBlock(strLineEnd);
    while (nBytes >= strBlock.size()) {
        if (!WriteAll(pFile, strBlock))
            return false;
        nBytes -= strBlock.size();
    }
    // The tail below must hold at least one byte, since back() needs one.
    if (nBytes == 0)
        return true;
    std::string strTail = strBlock.substr(0, nBytes);
    // A cut between CR and LF would leave a lone CR at the very end.
    if (strTail.back() == '\r')
        strTail.back() = ' ';
    return WriteAll(pFile, strTail);
}

bool WriteText(std::FILE* pFile, const DemoOptions& options)
{
    if (!WriteAll(pFile, DemoEntries(options)))
        return false;
    if (!WriteFiller(pFile, options.nTrailingBytes, options.LineEnd()))
        return false;
    return std::fflush(pFile) == 0;
}

// Writes the text into the file just made at path, and removes the file
// again when the text cannot be written and closed whole.
bool FillNewFile(FilePtr file, const fs::path& path, const DemoOptions& options)
{
    const bool bWritten = WriteText(file.get(), options);
    // Closed even when writing failed, and before the file is removed or renamed. fclose can still
    // report a write error, so its result counts too.
    const bool bClosed = std::fclose(file.release()) == 0;
    if (bWritten && bClosed)
        return true;
    std::error_code error;
    fs::remove(path, error);
    return false;
}

DemoWriteResult Failure(const fs::path& path, const std::string& strWhat)
{
    return { DemoWriteResult::Outcome::Failed, path.string(), path.string() + ": " + strWhat };
}

}

DemoWriteResult WriteDemoYear(const DemoOptions& options)
{
    const fs::path dir(options.strDir);
    fs::path path = dir / TextFileName(options.nYear);

    std::error_code error;
    fs::create_directories(dir, error);
    if (error)
        return Failure(dir, error.message());
    // The viewer takes "26.TXT" for the year's text: that is the file, and a
    // new "26.txt" beside it would be read in its place.
    if (const auto strText = FindEntryIgnoringCase(path.string()))
        path = *strText;

    const fs::file_status status = fs::symlink_status(path, error);
    if (fs::exists(status)) {
        if (!fs::is_regular_file(status))
            return Failure(path, "is in the way and is not a file");
        if (!options.bForce)
            return { DemoWriteResult::Outcome::LeftExisting, path.string(), {} };
    }

    if (!options.bForce) {
        // Exclusive creation: a file that appears meanwhile is still left alone.
        FilePtr file(std::fopen(path.c_str(), "wbx"));
        if (!file) {
            const int nError = errno;
            if (nError == EEXIST)
                return { DemoWriteResult::Outcome::LeftExisting, path.string(), {} };
            return Failure(path, std::strerror(nError));
        }
        if (!FillNewFile(std::move(file), path, options))
            return Failure(path, "could not be written whole");
        return { DemoWriteResult::Outcome::Written, path.string(), {} };
    }

    fs::path temporary = path;
    temporary += ".part";
    FilePtr file(std::fopen(temporary.c_str(), "wb"));
    if (!file)
        return Failure(temporary, std::strerror(errno));
    if (!FillNewFile(std::move(file), temporary, options))
        return Failure(path, "could not be written whole");
    fs::rename(temporary, path, error);
    if (error) {
        fs::remove(temporary, error);
        return Failure(path, "could not be replaced");
    }
    return { DemoWriteResult::Outcome::Written, path.string(), {} };
}
