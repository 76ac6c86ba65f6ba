// quorvel-icon-png: renders the program's XPM icon to PNG files of the sizes
// that icon themes ask for. Used by the build, so it needs nothing but the
// standard library.

#include "tools/icons/ImageScale.h"
#include "tools/icons/PngEncoder.h"
#include "tools/icons/XpmReader.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kUsageError = 2;
constexpr int kMaxIconSize = 1024;

char const kUsage[] = "usage: quorvel-icon-png ICON.xpm SIZE OUT.png [SIZE OUT.png ...]\n";

bool ReadWholeFile(std::string const& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return !in.bad();
}

// Writes beside the target and renames, so that a build stopped halfway
// never leaves a truncated icon that looks up to date.
bool WriteWholeFile(std::string const& path, std::string const& bytes)
{
    std::string const temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush()) {
            std::remove(temporary.c_str());
            return false;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

bool ParseSize(std::string const& word, int& size)
{
    char const* const end = word.data() + word.size();
    auto const [ptr, ec] = std::from_chars(word.data(), end, size);
    return ec == std::errc() && ptr == end && size >= 1 && size <= kMaxIconSize;
}

}

int main(int argc, char** argv)
{
    std::vector<std::string> const args(argv + 1, argv + argc);
    if (args.size() < 3 || args.size() % 2 == 0) {
        std::cerr << kUsage;
        return kUsageError;
    }
    std::vector<int> sizes;
    for (std::size_t i = 1; i < args.size(); i += 2) {
        int size = 0;
        if (!ParseSize(args[i], size)) {
            std::cerr << "quorvel-icon-png: size \"" << args[i] << "\" is not a whole number from 1 to " << kMaxIconSize
                      << "\n";
            return kUsageError;
        }
        sizes.push_back(size);
    }

    std::string text;
    if (!ReadWholeFile(args[0], text)) {
        std::cerr << "quorvel-icon-png: cannot read " << args[0] << "\n";
        return 1;
    }
    XpmReadResult const icon = ReadXpm(text);
    if (!icon.image) {
        std::cerr << "quorvel-icon-png: " << args[0] << ": " << icon.error << "\n";
        return 1;
    }
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        std::string const& path = args[2 + 2 * i];
        if (!WriteWholeFile(path, EncodePng(ScaleImage(*icon.image, sizes[i], sizes[i])))) {
            std::cerr << "quorvel-icon-png: cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
