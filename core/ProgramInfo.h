#pragma once

#include <string>
#include <string_view>

// The version of both programs, as the build names it ("1.0.0.1").
std::string_view ProgramVersion();

// The name of the desktop entry that starts the window ("org.quorvel.Quorvel").
std::string_view DesktopEntryName();

// What --version prints for a program of the package: its name and
// version, the copyright and the licence, in the GNU manner.
std::string VersionText(std::string_view strProgram);
