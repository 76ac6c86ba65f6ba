#include "tools/demo/DemoFile.h"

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

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

bool WriteAll(std::FILE* file, std::string_view bytes)
{
    return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

bool WriteFiller(std::FILE* file, std::size_t bytes, std::string const& lineEnd)
{
    std::string const block = FillerBlock(lineEnd);
    while (bytes >= block.size()) {
        if (!WriteAll(file, block))
            return false;
        bytes -= block.size();
    }
    if (bytes == 0)
        return true;
    std::string tail = block.substr(0, bytes);
    // A cut between CR and LF would leave a lone CR at the very end.
    if (tail.back() == '\r')
        tail.back() = ' ';
    return WriteAll(file, tail);
}

bool WriteText(std::FILE* file, DemoOptions const& options)
{
    if (!WriteAll(file, DemoEntries(options)))
        return false;
    if (!WriteFiller(file, options.trailingBytes, options.LineEnd()))
        return false;
    return std::fflush(file) == 0;
}

// Writes the text into the file just made at path, and removes the file
// again when the text does not reach the disk whole.
bool FillNewFile(FilePtr file, fs::path const& path, DemoOptions const& options)
{
    bool const written = WriteText(file.get(), options);
    bool const closed = std::fclose(file.release()) == 0;
    if (written && closed)
        return true;
    std::error_code ec;
    fs::remove(path, ec);
    return false;
}

DemoWriteResult Failure(fs::path const& path, std::string const& what)
{
    return { DemoWriteResult::Outcome::Failed, path.string(), path.string() + ": " + what };
}

}

DemoWriteResult WriteDemoYear(DemoOptions const& options)
{
    fs::path const dir(options.dir);
    fs::path const path = dir / (YearStem(options.year) + ".txt");

    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec)
        return Failure(dir, ec.message());

    auto const status = fs::symlink_status(path, ec);
    if (fs::exists(status)) {
        if (!fs::is_regular_file(status))
            return Failure(path, "is in the way and is not a file");
        if (!options.force)
            return { DemoWriteResult::Outcome::LeftExisting, path.string(), {} };
    }

    if (!options.force) {
        // Exclusive creation: a file that appears meanwhile is still left alone.
        FilePtr file(std::fopen(path.c_str(), "wbx"));
        if (!file) {
            int const error = errno;
            if (error == EEXIST)
                return { DemoWriteResult::Outcome::LeftExisting, path.string(), {} };
            return Failure(path, std::strerror(error));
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
    fs::rename(temporary, path, ec);
    if (ec) {
        fs::remove(temporary, ec);
        return Failure(path, "could not be replaced");
    }
    return { DemoWriteResult::Outcome::Written, path.string(), {} };
}
