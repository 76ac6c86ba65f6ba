#include "tests/demo/DemoTextParts.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "quorvel-demo-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("mkdtemp failed");
    m_path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

bool SplitDemoEntries(std::string const& text, std::string const& lineEnd, std::vector<DemoEntry>& entries)
{
    std::string const separator = lineEnd + lineEnd;
    std::vector<std::string> sections;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t const end = text.find(separator, start);
        if (end == std::string::npos)
            return false;
        sections.push_back(text.substr(start, end - start));
        start = end + separator.size();
    }
    if (sections.size() % 3 != 0)
        return false;
    entries.clear();
    for (std::size_t i = 0; i < sections.size(); i += 3)
        entries.push_back({ sections[i], sections[i + 1], sections[i + 2] });
    return true;
}

std::string ReadWholeFile(std::filesystem::path const& path)
{
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

void WriteWholeFile(std::filesystem::path const& path, std::string const& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}
