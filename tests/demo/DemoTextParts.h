#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string_view>
#include <string>
#include <vector>

// A temporary folder, removed with everything in it at the end of the test.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(TemporaryFolder const&) = delete;
    TemporaryFolder& operator=(TemporaryFolder const&) = delete;

    std::filesystem::path const& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

struct DemoEntry {
    std::string label;
    std::string scripture;
    std::string comment;
};

// Cuts a demo text into its entries at the blank lines; false when the
// sections do not come in threes.
bool SplitDemoEntries(std::string const& text, std::string const& lineEnd, std::vector<DemoEntry>& entries);

std::string ReadWholeFile(std::filesystem::path const& path);
void WriteWholeFile(std::filesystem::path const& path, std::string const& bytes);

namespace demo_tests {

// Names a table row after its name field, for the test's own name.
struct RowName {
    template<typename Row> std::string operator()(testing::TestParamInfo<Row> const& row) const
    {
        return row.param.name;
    }
};

// Prints a table row as its name, so that test listings stay readable.
template<typename Row>
requires requires(Row const& row)
{
    std::string_view(row.name);
}
void PrintTo(Row const& row, std::ostream* out)
{
    *out << row.name;
}

}
