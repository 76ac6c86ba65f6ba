#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Paths of the folder that holds the yearly text and its index. A folder is
// named as the user gave it; the empty name stands for the current folder.

// The folder itself, for the calls that take it by name: "." for the
// current one.
std::string FolderName(const std::string& strFolder);

// The folder part of a path, with its trailing slash; empty for a bare name.
std::string FolderOf(const std::string& strPath);

// What follows the path's last slash.
std::string NameOf(const std::string& strPath);

// The path of a name in a folder.
std::string JoinPath(const std::string& strFolder, const std::string& strName);

// 0 when the folder exists and is one; else the errno that tells why not
// (ENOTDIR for a file).
int FolderError(const std::string& strFolder);

// The folder's absolute path as realpath gives it, links resolved. One that
// cannot be resolved, such as a folder that does not exist, is made absolute
// by putting the current folder in front of it as it stands.
std::string AbsoluteFolder(const std::string& strFolder);

// strPath when its folder holds an entry of that exact name (of any kind, a
// dangling link too) or cannot tell, as when it cannot be searched.
// Otherwise the folder's entry whose name equals it ignoring ASCII case
// ("26.TXT" for "26.txt"), the first in byte order of several; nothing when
// there is none.
std::optional<std::string> FindEntryIgnoringCase(const std::string& strPath);

// Whether strPath names a regular file (links followed) whose name equals
// strName ignoring ASCII case.
bool NamesFileIgnoringCase(const std::string& strPath, const std::string& strName);

// The name of another year's text in the folder ("26.txt" when nStem is
// 27), of the stem nearest below nStem, else of the one nearest above;
// nothing when the folder holds none or cannot be read.
std::optional<std::string> FindOtherYearText(const std::string& strFolder, std::int32_t nStem);
