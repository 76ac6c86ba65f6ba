// Writes a well-formed yearly text, for the scripts that run whole
// start-ups: write-year-text YEAR STYLE FILE.

#include "tests/support/Files.h"
#include "tests/support/YearText.h"

#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: write-year-text YEAR STYLE FILE\n";
        return 2;
    }
    try {
        WriteFile(argv[3], MakeYearText(std::stoi(argv[1]), std::stoi(argv[2])));
    } catch (const std::exception& error) {
        std::cerr << "write-year-text: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
