#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <ctime>
#include <string>
#include <string_view>

// The viewer works on bare names in the current folder, so every target that
// uses these runs inside a private folder of its own: libFuzzer's
// initialisation hook, defined beside them, makes it and enters it, and it is
// removed at exit. The time zone is UTC.

void WriteWholeFile(const std::string& strName, std::string_view strBytes);
std::string ReadWholeFile(const std::string& strName);
void RemoveFile(const std::string& strName);
// Moves the file's last-write time back, so that an index written after it
// counts as newer whatever the clock's resolution.
void AgeFile(const std::string& strName, int nSeconds);

// A start-up date: one of a few years that differ in year stem and leap rule,
// and a day of that year, at noon UTC.
struct FuzzDate {
    int nYear = 0;
    int nDaysInYear = 0;
    std::time_t nTime = 0;
    std::string strTextFile;
    std::string strIndexFile;
};
// Taken from the end of the input, before anything else.
FuzzDate ConsumeFuzzDate(FuzzedDataProvider& input);
