/*
 * Turns the C source text of an XPM image into an RgbaImage or an error message. CollectStrings
 * reduces the text to its string literals, and ReadXpm then takes them by position: the header,
 * the colour lines, the rows. ParseColourLine supplies the palette entries, and each row is cut
 * into pixel keys that are looked up in that palette. The first problem found ends the read with
 * the error set and the image left empty, so a partly filled image is not returned.
 */
#include "tools/icons/XpmReader.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <map>
#include <sstream>
#include <vector>

namespace {

constexpr int kMaxCharsPerPixel = 2;

// When error is not empty, items holds only the strings found before the problem.
struct Strings {
    std::vector<std::string> items;
    std::string error;
};

// Collects the C string literals of the text in order, outside comments.
Strings CollectStrings(std::string_view text)
{
    Strings result;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text.compare(i, 2, "/*") == 0) {
            std::size_t const end = text.find("*/", i + 2);
            if (end == std::string_view::npos) {
                result.error = "unterminated comment";
                return result;
            }
            i = end + 2;
        } else if (text.compare(i, 2, "//") == 0) {
            std::size_t const end = text.find('\n', i);
            i = end == std::string_view::npos ? text.size() : end + 1;
        } else if (text[i] == '"') {
            std::string item;
            ++i;
            while (i < text.size() && text[i] != '"' && text[i] != '\n') {
                // The backslash is dropped and the character after it kept as it stands, so an
                // escaped quote joins the item instead of ending it.
                if (text[i] == '\\' && i + 1 < text.size())
                    ++i;
                item += text[i];
                ++i;
            }
            // The loop also stops at a line end, so a literal has to close on the line where it
            // opens.
            if (i >= text.size() || text[i] != '"') {
                result.error = "unterminated string";
                return result;
            }
            ++i;
            result.items.push_back(std::move(item));
        } else {
            ++i;
        }
    }
    return result;
}

// Succeeds only if the whole word is a number that fits an int: "32x" fails because parsing stops
// at the x. A minus sign is accepted, so callers check the range.
bool ParseInt(std::string const& word, int& value)
{
    char const* const end = word.data() + word.size();
    auto const [ptr, ec] = std::from_chars(word.data(), end, value);
    return ec == std::errc() && ptr == end;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads #RGB, #RRGGBB or #RRRRGGGGBBBB into 8-bit samples, keeping the most
// significant digits of each channel.
bool ParseHexColour(std::string const& value, std::uint8_t rgb[3])
{
    if (value.empty() || value[0] != '#')
        return false;
    std::size_t const digits = value.size() - 1;
    if (digits != 3 && digits != 6 && digits != 12)
        return false;
    std::size_t const perChannel = digits / 3;
    for (std::size_t channel = 0; channel < 3; ++channel) {
        int sample = 0;
        for (std::size_t d = 0; d < perChannel; ++d) {
            int const digit = HexDigit(value[1 + channel * perChannel + d]);
            if (digit < 0)
                return false;
            // Later digits are checked but not used: the channel FF80 gives 0xFF, or 255.
            if (d < 2)
                sample = sample * 16 + digit;
        }
        // Multiplying by 17 repeats the single digit: 8 becomes 136, which is 0x88, and F becomes
        // 255.
        if (perChannel == 1)
            sample *= 17;
        rgb[channel] = static_cast<std::uint8_t>(sample);
    }
    return true;
}

struct Colour {
    std::uint8_t rgba[RgbaImage::kChannels] {};
};

// One colour line: the pixel key, then pairs of context and value; only the
// colour context "c" is used.
bool ParseColourLine(std::string const& line, int charsPerPixel, std::string& key, Colour& colour, std::string& error)
{
    if (line.size() < static_cast<std::size_t>(charsPerPixel)) {
        error = "colour line shorter than its key";
        return false;
    }
    // The key is cut by position and not read as a word, because a space may be part of a key.
    key = line.substr(0, static_cast<std::size_t>(charsPerPixel));
    std::istringstream words(line.substr(static_cast<std::size_t>(charsPerPixel)));
    std::string context;
    std::string value;
    // Pairs with another context are read and passed over, so "m white c #FFF" still reaches its c
    // value.
    while (words >> context) {
        if (!(words >> value)) {
            error = "colour line \"" + line + "\" has a context without a value";
            return false;
        }
        if (context != "c")
            continue;
        if (value == "None") {
            // All samples become zero, alpha included, which makes the pixel fully transparent.
            colour = Colour {};
            return true;
        }
        std::uint8_t rgb[3] {};
        if (!ParseHexColour(value, rgb)) {
            error = "colour \"" + value + "\" is neither None nor #RGB, #RRGGBB or #RRRRGGGGBBBB";
            return false;
        }
        colour.rgba[0] = rgb[0];
        colour.rgba[1] = rgb[1];
        colour.rgba[2] = rgb[2];
        colour.rgba[3] = 255;
        return true;
    }
    error = "colour line \"" + line + "\" has no c value";
    return false;
}

}

XpmReadResult ReadXpm(std::string_view text)
{
    XpmReadResult result;
    Strings const strings = CollectStrings(text);
    if (!strings.error.empty()) {
        result.error = strings.error;
        return result;
    }
    if (strings.items.empty()) {
        result.error = "no header string";
        return result;
    }

    std::istringstream header(strings.items[0]);
    std::string words[4];
    int values[4] {};
    for (int i = 0; i < 4; ++i) {
        // Words after the fourth are left unread, so a header that also gives a hot spot is
        // accepted.
        if (!(header >> words[i]) || !ParseInt(words[i], values[i])) {
            result.error = "header \"" + strings.items[0] + "\" is not width height colours chars-per-pixel";
            return result;
        }
    }
    int const width = values[0];
    int const height = values[1];
    int const colours = values[2];
    int const charsPerPixel = values[3];
    // These limits come before the casts to std::size_t and the allocation below: a negative count
    // would turn into a huge one. The largest image accepted takes 4096 * 4096 * 4 bytes, or 64
    // MiB.
    if (width < 1 || width > kXpmMaxSide || height < 1 || height > kXpmMaxSide) {
        result.error = "size " + std::to_string(width) + " x " + std::to_string(height) + " is out of range";
        return result;
    }
    if (colours < 1 || colours > kXpmMaxColours || charsPerPixel < 1 || charsPerPixel > kMaxCharsPerPixel) {
        result.error = "colour count or chars per pixel out of range";
        return result;
    }
    // One header, the colours and the rows: a 32 x 32 image with 5 colours needs 38 strings.
    // Strings beyond that are ignored.
    std::size_t const needed = 1 + static_cast<std::size_t>(colours) + static_cast<std::size_t>(height);
    if (strings.items.size() < needed) {
        result.error = "expected " + std::to_string(colours) + " colours and " + std::to_string(height)
            + " rows, found " + std::to_string(strings.items.size() - 1) + " strings";
        return result;
    }

    std::map<std::string, Colour> palette;
    for (int i = 0; i < colours; ++i) {
        std::string key;
        Colour colour;
        if (!ParseColourLine(strings.items[1 + static_cast<std::size_t>(i)], charsPerPixel, key, colour, result.error))
            return result;
        // emplace leaves an existing entry alone and reports false, which is how a repeated key is
        // noticed.
        if (!palette.emplace(key, colour).second) {
            result.error = "pixel key \"" + key + "\" is defined twice";
            return result;
        }
    }

    RgbaImage image(width, height);
    std::size_t const rowLength = static_cast<std::size_t>(width) * static_cast<std::size_t>(charsPerPixel);
    for (int y = 0; y < height; ++y) {
        std::string const& row = strings.items[1 + static_cast<std::size_t>(colours) + static_cast<std::size_t>(y)];
        // The exact length keeps each substr below inside the row and full-sized. With 2
        // characters per pixel, a row of 32 pixels must have 64.
        if (row.size() != rowLength) {
            result.error = "row " + std::to_string(y + 1) + " has " + std::to_string(row.size())
                + " characters, expected " + std::to_string(rowLength);
            return result;
        }
        for (int x = 0; x < width; ++x) {
            std::string const key = row.substr(static_cast<std::size_t>(x) * static_cast<std::size_t>(charsPerPixel),
                static_cast<std::size_t>(charsPerPixel));
            auto const found = palette.find(key);
            if (found == palette.end()) {
                result.error = "row " + std::to_string(y + 1) + " uses the undefined pixel key \"" + key + "\"";
                return result;
            }
            std::uint8_t* const pixel = image.Pixel(x, y);
            for (int c = 0; c < RgbaImage::kChannels; ++c)
                pixel[c] = found->second.rgba[c];
        }
    }
    // The image is handed over only after every row has been read.
    result.image = std::move(image);
    return result;
}
