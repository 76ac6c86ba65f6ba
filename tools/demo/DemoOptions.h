#pragma once

#include <cstddef>
#include <string>
#include <vector>

// What one run of the demo year generator makes, as given on its command line.
struct DemoOptions {
    static constexpr int kFirstYear = 1900;
    static constexpr int kLastYear = 9999;
    static constexpr int kMaxDays = 366;

    int year { 0 };
    std::string dir { "." };
    int style { 0 };
    bool lfOnly { false };
    int days { kMaxDays };
    std::size_t scriptureMin { 100 };
    std::size_t scriptureMax { 250 };
    std::size_t commentMin { 600 };
    std::size_t commentMax { 1600 };
    std::size_t trailingBytes { 0 };
    bool force { false };
    bool help { false };

    std::string LineEnd() const { return lfOnly ? "\n" : "\r\n"; }
};

// Reads the arguments after the program name into options, which holds the
// defaults on entry (the caller sets the current year). Returns false with a
// message in error when an argument is unknown, malformed or out of range.
bool ParseDemoOptions(std::vector<std::string> const& args, DemoOptions& options, std::string& error);

std::string DemoUsage();
