/*
 * Runs the icon program as a separate process and judges it by its exit status and the PNG files
 * it leaves. RunIconPng starts it through the shell and ReadPng loads the results, so both sides
 * share only the current folder, which TempFolder provides. One test checks exact pixels made from
 * the small drawing. Another compares the scalable drawing with it, using MixedBlocks for
 * sharpness and MeanDifference for likeness. The fault table checks that a refused command writes
 * nothing.
 */
#include "tests/support/CaseName.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"
#include "tools/icons/ImageScale.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <sys/wait.h>

namespace icon_tests {

namespace fs = std::filesystem;

int RunIconPng(const std::string& strArguments)
{
    // The quotes keep a program path with spaces in one piece, but strArguments goes to the shell
    // as it is, so callers must quote their own paths. The program's error messages are discarded.
    const std::string strCommand = std::string("'") + QUORVEL_ICON_PNG + "' " + strArguments + " 2>/dev/null";
    const int nStatus = std::system(strCommand.c_str());
    // A process that did not exit normally gives -1, which no test expects. A command the shell
    // cannot find gives 127, which does not match either.
    return WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
}

QImage ReadPng(const std::string& strPath)
{
    // A file that cannot be read gives a null image of size 0 x 0, so callers check the size
    // before they look at pixels.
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
    // Pixel (13, 1) of the drawing covers columns 26 and 27 of rows 2 and 3 here.
    for (const auto& [nX, nY] : { std::pair { 26, 2 }, { 27, 2 }, { 26, 3 }, { 27, 3 } })
        EXPECT_EQ(doubled.pixelColor(nX, nY), QColor(0xFF, 0xEB, 0xB0)) << "at " << nX << ", " << nY;
}

// How far apart two images of one size are: the mean difference of their
// colour channels, weighted by coverage, from 0 to 255.
double MeanDifference(const QImage& first, const QImage& second)
{
    // The loops take their bounds from the first image, so both must have the same size.
    double dTotal = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            const QColor a = first.pixelColor(x, y);
            const QColor b = second.pixelColor(x, y);
            const double dAlphaA = a.alphaF();
            const double dAlphaB = b.alphaF();
            // Colours are multiplied by alpha first, so two fully transparent pixels are equal
            // whatever colour they carry. Opaque red against a clear pixel adds 255 for red and
            // 255 for alpha, 510 in all, which is 127.5 after the division by four channels.
            dTotal += std::abs(a.red() * dAlphaA - b.red() * dAlphaB)
                + std::abs(a.green() * dAlphaA - b.green() * dAlphaB)
                + std::abs(a.blue() * dAlphaA - b.blue() * dAlphaB) + 255 * std::abs(dAlphaA - dAlphaB);
        }
    }
    return dTotal / (4.0 * first.width() * first.height());
}

// The blocks of factor x factor pixels, on the grid of a drawing enlarged
// that many times, that hold more than one colour.
int MixedBlocks(const QImage& image, int nFactor)
{
    int nMixed = 0;
    for (int by = 0; by < image.height(); by += nFactor) {
        for (int bx = 0; bx < image.width(); bx += nFactor) {
            bool bMixed = false;
            // Every pixel is compared with the block's top left one, and both loops stop at the
            // first difference. The image's sides must be multiples of nFactor, or the last blocks
            // would reach past the edge.
            for (int y = by; y < by + nFactor && !bMixed; ++y)
                for (int x = bx; x < bx + nFactor && !bMixed; ++x)
                    bMixed = image.pixel(x, y) != image.pixel(bx, by);
            nMixed += bMixed ? 1 : 0;
        }
    }
    return nMixed;
}

// The large sizes are drawn anew from the scalable drawing: no longer the
// 32 x 32 pixels enlarged, but the same picture.
TEST(IconCommand, ScalableDrawingMakesLargeSizesOfTheSameIcon)
{
    TempFolder folder;
    ASSERT_EQ(RunIconPng(std::string("'") + QUORVEL_ICON_SVG + "' 48 a.png 256 b.png"), 0);
    ASSERT_EQ(RunIconPng(std::string("'") + QUORVEL_ICON_XPM + "' 32 pixels.png 256 enlarged.png"), 0);
    const QImage large = ReadPng("b.png");
    ASSERT_EQ(ReadPng("a.png").size(), QSize(48, 48));
    ASSERT_EQ(large.size(), QSize(256, 256));
    EXPECT_EQ(large.pixelColor(0, 0).alpha(), 0) << "the corner is transparent";

    const QImage enlarged = ReadPng("enlarged.png");
    // From 32 to 256 is a factor of 8, so each original pixel fills one 8 x 8 block. This also
    // shows that the count works on the right grid before it is used on the other image.
    EXPECT_EQ(MixedBlocks(enlarged, 8), 0) << "the enlarged pixels are blocks of one colour";
    // There are 32 x 32 = 1024 blocks in all, so at least about a tenth of them must hold an edge.
    EXPECT_GT(MixedBlocks(large, 8), 100) << "the drawing's edges do not follow the 32 x 32 grid";

    // Each pixel of the result averages an 8 x 8 block, which brings both images to the one size
    // that MeanDifference needs.
    const QImage reduced = ScaleImage(large, 32, 32).convertToFormat(QImage::Format_RGBA8888);
    // About 17 apart; the pixels turned upside down are about 45 from themselves.
    EXPECT_LT(MeanDifference(reduced, ReadPng("pixels.png")), 25.0) << "reduced to 32 x 32, the drawing is the pixels";
}

struct IconCommandFault {
    const char* pszName;
    const char* pszArguments; // ICON stands for the program icon
    int nStatus;
};

class IconCommandFaults : public testing::TestWithParam<IconCommandFault> { };

// Goes into subfolders and gives names relative to the top, so a file written inside "folder"
// would show up as an extra entry.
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
    // The header promises one colour and one row, but the row uses the key b, which is not
    // defined.
    WriteFile("broken.xpm", "\"1 1 1 1\", \"a c #000\", \"b\"");
    // Ends in the middle of an attribute, so it is not well-formed XML.
    WriteFile("broken.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 8 8\"><path d=");
    std::string strArguments = GetParam().pszArguments;
    // Only the first ICON is replaced, by the quoted path; 4 is the length of the word. Rows that
    // name another input are passed on unchanged.
    if (const std::size_t nAt = strArguments.find("ICON"); nAt != std::string::npos)
        strArguments.replace(nAt, 4, std::string("'") + QUORVEL_ICON_XPM + "'");

    EXPECT_EQ(RunIconPng(strArguments), GetParam().nStatus);
    EXPECT_EQ(FolderEntries(folder.Path()), (std::set<std::string> { "broken.svg", "broken.xpm", "folder" }));
}

// Status 2 stands for a command line that makes no sense, 1 for a file that cannot be read or
// written. In size_without_file the first pair is valid, yet out.png must not appear, so a
// complete pair is not written when a later one is incomplete.
INSTANTIATE_TEST_SUITE_P(Cases, IconCommandFaults,
    testing::Values(IconCommandFault { "no_size", "ICON", 2 },
        IconCommandFault { "size_without_file", "ICON 16 out.png 32", 2 },
        IconCommandFault { "size_zero", "ICON 0 out.png", 2 },
        IconCommandFault { "size_not_a_number", "ICON 16px out.png", 2 },
        IconCommandFault { "icon_missing", "nothing.xpm 16 out.png", 1 },
        IconCommandFault { "icon_is_a_folder", "folder 16 out.png", 1 },
        IconCommandFault { "icon_malformed", "broken.xpm 16 out.png", 1 },
        IconCommandFault { "drawing_malformed", "broken.svg 48 out.png", 1 },
        IconCommandFault { "drawing_missing", "nothing.svg 48 out.png", 1 },
        IconCommandFault { "output_is_a_folder", "ICON 16 folder", 1 },
        IconCommandFault { "output_folder_missing", "ICON 16 missing/out.png", 1 }),
    CaseName());

}
