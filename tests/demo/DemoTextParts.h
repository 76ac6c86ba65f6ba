#pragma once

#include <string>
#include <vector>

// The demo tests' own reading of a demo text: the generator's output cut at
// its blank lines, without the viewer's scan, so that the tests check the
// generator against the file layout itself.
struct DemoEntry {
    std::string strLabel;
    std::string strScripture;
    std::string strComment;
};

// Cuts a demo text into its entries at the blank lines; false when the
// sections do not come in threes.
bool SplitDemoEntries(const std::string& strText, const std::string& strLineEnd, std::vector<DemoEntry>& aEntries);
