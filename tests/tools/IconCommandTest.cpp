#include "tests/support/CaseName.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace icon_tests {

namespace fs = std::filesystem;

int RunIconPng(std::string const& arguments)
{
    std::string const command = std::string("'") + QUORVEL_ICON_PNG + "' " + arguments + " 2>/dev/null";
    int const status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Width and height from the IHDR chunk, which follows the 8-byte signature
// and the chunk's length and type.
std::pair<std::uint32_t, std::uint32_t> PngSize(std::string const& bytes)
{
    auto const word = [&bytes](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i)
            value = value << 8 | static_cast<std::uint8_t>(bytes.at(at + i));
        return value;
    };
    return { word(16), word(20) };
}

TEST(IconCommand, WritesEverySizeAsked)
{
    TempFolder folder;
    ASSERT_EQ(RunIconPng(std::string("'") + QUORVEL_ICON_XPM + "' 16 a.png 22 b.png 256 c.png"), 0);
    EXPECT_EQ(PngSize(ReadFile("a.png")), std::make_pair(16u, 16u));
    EXPECT_EQ(PngSize(ReadFile("b.png")), std::make_pair(22u, 22u));
    EXPECT_EQ(PngSize(ReadFile("c.png")), std::make_pair(256u, 256u));
}

struct IconCommandFault {
    char const* pszName;
    char const* arguments; // ICON stands for the program icon
    int status;
};

class IconCommandFaults : public testing::TestWithParam<IconCommandFault> { };

TEST_P(IconCommandFaults, FailsAndLeavesNoFile)
{
    TempFolder folder;
    fs::create_directory("folder");
    WriteFile("broken.xpm", "\"1 1 1 1\", \"a c #000\", \"b\"");
    std::string arguments = GetParam().arguments;
    if (std::size_t const at = arguments.find("ICON"); at != std::string::npos)
        arguments.replace(at, 4, std::string("'") + QUORVEL_ICON_XPM + "'");

    EXPECT_EQ(RunIconPng(arguments), GetParam().status);
    EXPECT_FALSE(fs::exists("out.png"));
    EXPECT_FALSE(fs::exists("folder/out.png.part"));
    EXPECT_FALSE(fs::exists("missing"));
}

INSTANTIATE_TEST_SUITE_P(Cases, IconCommandFaults,
    testing::Values(IconCommandFault { "no_size", "ICON", 2 },
        IconCommandFault { "size_without_file", "ICON 16 out.png 32", 2 },
        IconCommandFault { "size_zero", "ICON 0 out.png", 2 },
        IconCommandFault { "size_not_a_number", "ICON 16px out.png", 2 },
        IconCommandFault { "icon_missing", "nothing.xpm 16 out.png", 1 },
        IconCommandFault { "icon_is_a_folder", "folder 16 out.png", 1 },
        IconCommandFault { "icon_malformed", "broken.xpm 16 out.png", 1 },
        IconCommandFault { "output_is_a_folder", "ICON 16 folder", 1 },
        IconCommandFault { "output_folder_missing", "ICON 16 missing/out.png", 1 }),
    CaseName());

}
