#include "tests/support/CaseName.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <sys/wait.h>

namespace icon_tests {

namespace fs = std::filesystem;

int RunIconPng(const std::string& strArguments)
{
    const std::string strCommand = std::string("'") + QUORVEL_ICON_PNG + "' " + strArguments + " 2>/dev/null";
    const int nStatus = std::system(strCommand.c_str());
    return WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
}

QImage ReadPng(const std::string& strPath)
{
    return QImage(QString::fromStdString(strPath), "PNG").convertToFormat(QImage::Format_RGBA8888);
}

TEST(IconCommand, WritesEverySizeAsked)
{
    TempFolder folder;
    ASSERT_EQ(RunIconPng(std::string("'") + QUORVEL_ICON_XPM + "' 16 a.png 22 b.png 32 c.png 64 d.png"), 0);
    EXPECT_EQ(ReadPng("a.png").size(), QSize(16, 16));
    EXPECT_EQ(ReadPng("b.png").size(), QSize(22, 22));

    // At its own size the drawing comes out as drawn, transparency included.
    const QImage drawing = ReadPng("c.png");
    ASSERT_EQ(drawing.size(), QSize(32, 32));
    EXPECT_EQ(drawing.pixelColor(0, 0).alpha(), 0) << "the corner is transparent";
    EXPECT_EQ(drawing.pixelColor(13, 1), QColor(0xFF, 0xEB, 0xB0)) << "the sun's rim";

    // Twice the size repeats each pixel: the 2 x 2 block of the rim's pixel.
    const QImage doubled = ReadPng("d.png");
    ASSERT_EQ(doubled.size(), QSize(64, 64));
    for (const auto& [nX, nY] : { std::pair { 26, 2 }, { 27, 2 }, { 26, 3 }, { 27, 3 } })
        EXPECT_EQ(doubled.pixelColor(nX, nY), QColor(0xFF, 0xEB, 0xB0)) << "at " << nX << ", " << nY;
}

struct IconCommandFault {
    const char* pszName;
    const char* pszArguments; // ICON stands for the program icon
    int nStatus;
};

class IconCommandFaults : public testing::TestWithParam<IconCommandFault> { };

std::set<std::string> FolderEntries(const fs::path& folder)
{
    std::set<std::string> aNames;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        aNames.insert(fs::relative(entry.path(), folder).string());
    return aNames;
}

TEST_P(IconCommandFaults, FailsAndLeavesNoFile)
{
    TempFolder folder;
    fs::create_directory("folder");
    WriteFile("broken.xpm", "\"1 1 1 1\", \"a c #000\", \"b\"");
    std::string strArguments = GetParam().pszArguments;
    if (const std::size_t nAt = strArguments.find("ICON"); nAt != std::string::npos)
        strArguments.replace(nAt, 4, std::string("'") + QUORVEL_ICON_XPM + "'");

    EXPECT_EQ(RunIconPng(strArguments), GetParam().nStatus);
    EXPECT_EQ(FolderEntries(folder.Path()), (std::set<std::string> { "broken.xpm", "folder" }));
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
