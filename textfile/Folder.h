#pragma once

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

// strPath when its folder holds an entry of that exact name. Otherwise the
// folder's entry whose name equals it ignoring ASCII case ("26.TXT" for
// "26.txt"), the first in byte order of several; strPath again when there
// is none.
std::string FindEntryIgnoringCase(const std::string& strPath);
