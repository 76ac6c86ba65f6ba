/*
 * Hands out the version and the desktop entry name from macros, and builds the --version text
 * around the former.
 */
#include "core/ProgramInfo.h"

std::string_view ProgramVersion()
{
    return QUORVEL_VERSION;
}

std::string_view DesktopEntryName()
{
    return QUORVEL_APP_ID;
}

std::string VersionText(std::string_view strProgram)
{
    // An owned copy, since a string_view cannot be appended to.
    std::string strText(strProgram);
    strText += " (Quorvel) ";
    strText += ProgramVersion();
    strText += "\nCopyright (C) 2026 The Quorvel developers\n"
               "License MIT: <https://opensource.org/licenses/MIT>\n"
               "This is free software: you are free to change and redistribute it.\n"
               "There is NO WARRANTY, to the extent permitted by law.\n";
    return strText;
}
