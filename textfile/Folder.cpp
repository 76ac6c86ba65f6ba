/*
 * Splits and joins paths and looks up folder entries whose names may differ in case or year.
 * FolderOf keeps the trailing slash, so its result can be put straight in front of an entry name;
 * FolderName turns an empty folder into "." before a system call sees it.
 */
#include "textfile/Folder.h"

#include "core/YearFiles.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct FolderCloser {
    void operator()(DIR* pFolder) const { closedir(pFolder); }
};

char LowerAscii(char ch)
{
    // Maps A to Z alone, whatever the locale; bytes of UTF-8 letters pass unchanged.
    return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}

bool EqualIgnoringAsciiCase(const std::string& strFirst, const char* pszSecond)
{
    std::size_t nAt = 0;
    for (; nAt < strFirst.size() && pszSecond[nAt] != '\0'; ++nAt) {
        if (LowerAscii(strFirst[nAt]) != LowerAscii(pszSecond[nAt]))
            return false;
    }
    // Both names must end together, or "26.txt" would match "26.txt.bak".
    return nAt == strFirst.size() && pszSecond[nAt] == '\0';
}

std::string CurrentFolder()
{
    // With a null buffer and size 0, getcwd allocates the result with malloc, so free must release
    // it.
    std::unique_ptr<char, decltype(&std::free)> pszFolder(getcwd(nullptr, 0), &std::free);
    return pszFolder ? std::string(pszFolder.get()) : std::string(".");
}

}

std::string FolderName(const std::string& strFolder)
{
    return strFolder.empty() ? std::string(".") : strFolder;
}

std::string FolderOf(const std::string& strPath)
{
    const auto nSlash = strPath.rfind('/');
    // "a/b/26.txt" gives "a/b/", and a file in the root gives "/", not the empty name that means
    // the current folder.
    return nSlash == std::string::npos ? std::string() : strPath.substr(0, nSlash + 1);
}

std::string NameOf(const std::string& strPath)
{
    const auto nSlash = strPath.rfind('/');
    return nSlash == std::string::npos ? strPath : strPath.substr(nSlash + 1);
}

std::string JoinPath(const std::string& strFolder, const std::string& strName)
{
    if (strFolder.empty())
        return strName;
    return strFolder.back() == '/' ? strFolder + strName : strFolder + "/" + strName;
}

int FolderError(const std::string& strFolder)
{
    struct stat info { };
    if (stat(FolderName(strFolder).c_str(), &info) != 0)
        return errno;
    return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
}

std::string AbsoluteFolder(const std::string& strFolder)
{
    std::unique_ptr<char, decltype(&std::free)> pszResolved(
        realpath(FolderName(strFolder).c_str(), nullptr), &std::free);
    if (pszResolved)
        return pszResolved.get();
    if (strFolder.starts_with('/'))
        return strFolder;
    return JoinPath(CurrentFolder(), strFolder);
}

std::optional<std::string> FindEntryIgnoringCase(const std::string& strPath)
{
    struct stat info { };
    // lstat looks at the entry itself, so a dangling link counts as present. An error other than
    // ENOENT leaves the question open, and the path goes back unchanged.
    if (lstat(strPath.c_str(), &info) == 0 || errno != ENOENT)
        return strPath;
    const std::string strFolder = FolderOf(strPath);
    const std::string strName = NameOf(strPath);
    const std::unique_ptr<DIR, FolderCloser> pFolder(opendir(FolderName(strFolder).c_str()));
    if (!pFolder)
        return std::nullopt;
    std::string strFound;
    while (const dirent* pEntry = readdir(pFolder.get())) {
        // readdir promises no order, so the smallest name is kept to make the choice repeatable:
        // "26.TXT" wins over "26.Txt", since 'X' sorts before 'x'.
        if (EqualIgnoringAsciiCase(strName, pEntry->d_name)
            && (strFound.empty() || std::strcmp(pEntry->d_name, strFound.c_str()) < 0))
            strFound = pEntry->d_name;
    }
    if (strFound.empty())
        return std::nullopt;
    return strFolder + strFound;
}

bool NamesFileIgnoringCase(const std::string& strPath, const std::string& strName)
{
    struct stat info { };
    // The names are compared first, so a path with another name costs no system call.
    return EqualIgnoringAsciiCase(NameOf(strPath), strName.c_str()) && stat(strPath.c_str(), &info) == 0
        && S_ISREG(info.st_mode);
}

std::optional<std::string> FindOtherYearText(const std::string& strFolder, std::int32_t nStem)
{
    const std::unique_ptr<DIR, FolderCloser> pFolder(opendir(FolderName(strFolder).c_str()));
    if (!pFolder)
        return std::nullopt;
    std::optional<std::string> strBelow;
    std::optional<std::string> strAbove;
    std::int32_t nBelow = 0;
    std::int32_t nAbove = 0;
    while (const dirent* pEntry = readdir(pFolder.get())) {
        const auto nOther = YearTextStem(pEntry->d_name);
        if (!nOther || *nOther == nStem)
            continue;
        // One pass keeps the nearest stem on each side. For 27 among 24, 26 and 29, strBelow ends
        // as "26.txt" and strAbove as "29.txt", in whatever order they are read. The name is
        // copied because the next readdir may overwrite the entry.
        if (*nOther < nStem && (!strBelow || *nOther > nBelow)) {
            strBelow = pEntry->d_name;
            nBelow = *nOther;
        } else if (*nOther > nStem && (!strAbove || *nOther < nAbove)) {
            strAbove = pEntry->d_name;
            nAbove = *nOther;
        }
    }
    // An earlier year wins even when a later one is nearer: for 27 among 20 and 28, the text of 20
    // is returned.
    return strBelow ? strBelow : strAbove;
}
