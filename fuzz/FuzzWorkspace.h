#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <ctime>
#include <string>

// The viewer works on bare names in the current folder, so every target that
// links this runs inside a private folder of its own: libFuzzer's
// initialisation hook, defined beside ConsumeFuzzDate, makes it and enters
// it, and it is removed at exit. The time zone is UTC. The targets write and
// read their files with the tests' own helpers (tests/support/Files.h).

// A start-up date: one of a few years that differ in year stem and leap rule,
// and a day of that year, at noon UTC.
struct FuzzDate {
    int nYear = 0;
    int nDaysInYear = 0;
    std::time_t nTime = 0;
    std::string strTextFile;
    std::string strIndexFile;
    // The comment of a start on a text without a single day heading, which
    // names the text's absolute path.
    std::string strNoHeading;
    // The same for a text that begins with a UTF-16 byte-order mark.
    std::string strUtf16;
};

// The comment of a start that failed on a text of these bytes.
const std::string& FailedStartComment(const FuzzDate& date, const std::string& strText);
// Taken from the end of the input, before anything else.
FuzzDate ConsumeFuzzDate(FuzzedDataProvider& input);
