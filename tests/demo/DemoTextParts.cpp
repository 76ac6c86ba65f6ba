/*
 * Cuts a text into sections, each of which must end in two line ends, then groups them by threes;
 * an empty text gives no entries and counts as success.
 */
#include "tests/demo/DemoTextParts.h"

bool SplitDemoEntries(const std::string& strText, const std::string& strLineEnd, std::vector<DemoEntry>& aEntries)
{
    const std::string strSeparator = strLineEnd + strLineEnd;
    std::vector<std::string> aSections;
    std::size_t nStart = 0;
    while (nStart < strText.size()) {
        const std::size_t nEnd = strText.find(strSeparator, nStart);
        if (nEnd == std::string::npos)
            return false;
        aSections.push_back(strText.substr(nStart, nEnd - nStart));
        nStart = nEnd + strSeparator.size();
    }
    if (aSections.size() % 3 != 0)
        return false;
    // The list is cleared only here, so a false return leaves it untouched.
    aEntries.clear();
    for (std::size_t i = 0; i < aSections.size(); i += 3)
        aEntries.push_back({ aSections[i], aSections[i + 1], aSections[i + 2] });
    return true;
}
