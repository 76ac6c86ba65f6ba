#pragma once

// The yearly texts the window tests write, and the long texts they show.

#include <string>

#include "tests/support/YearText.h"

namespace test {

inline constexpr int kYear = 2026;
inline const char* const kTextFile = "26.txt";

// Every day of kYear, each with its own scripture and comment.
inline std::string FullYear()
{
    return MakeYearText(kYear, kStyleFullPadded);
}

// The same year, but day 60 (March 1, the day the tests open on) has these.
inline std::string YearWithDay60(const std::string& strScripture, const std::string& strComment)
{
    std::string strYear = FullYear();
    strYear.replace(strYear.find(ScriptureOf(60)), ScriptureOf(60).size(), strScripture);
    strYear.replace(strYear.find(CommentOf(60)), CommentOf(60).size(), strComment);
    return strYear;
}

// A scripture of a realistic length: a few lines, which fit the scripture
// panel at the normal text size and not at the largest.
inline const char* const kLongScripture
    = "Let the word of the Christ dwell in you richly in all wisdom. Keep on teaching and admonishing one another "
      "with psalms, praises to God, spiritual songs sung with gratitude, singing in your hearts.";

// A comment of about 1300 bytes, taller than the comment panel at every
// screen setting, that ends in kLongCommentEnd.
inline const char* const kLongCommentEnd = "The end.";
inline std::string LongComment()
{
    std::string strComment;
    for (int i = 1; i <= 170; ++i)
        strComment += "Word" + std::to_string(i) + " ";
    return strComment + kLongCommentEnd;
}

} // namespace test
