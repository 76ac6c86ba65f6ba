/*
 * Ties a scratch folder and the process's working folder to object lifetimes: constructors create
 * or enter and throw on failure, destructors remove or go back without throwing.
 */
#include "bench/BenchFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

BenchFolder::BenchFolder()
{
    const char* pszTemp = std::getenv("TMPDIR");
    std::string strTemplate = std::string(pszTemp && *pszTemp ? pszTemp : "/tmp") + "/quorvel-bench-XXXXXX";
    // mkdtemp replaces the Xs in place, so strTemplate holds the real path afterwards.
    if (!mkdtemp(strTemplate.data()))
        throw std::runtime_error("cannot make a scratch folder under " + strTemplate);
    m_strPath = strTemplate;
}

BenchFolder::~BenchFolder()
{
    std::error_code error;
    std::filesystem::remove_all(m_strPath, error);
}

std::string BenchFolder::Subfolder(const std::string& strName) const
{
    const std::string strPath = m_strPath + "/" + strName;
    // The result is ignored, so a folder that already exists simply gives its path again.
    mkdir(strPath.c_str(), 0755);
    return strPath;
}

ScopedWorkingFolder::ScopedWorkingFolder(const std::string& strPath)
    : m_strPrevious(std::filesystem::current_path().string())
{
    // The previous folder is recorded before this move. The working folder belongs to the whole
    // process, so nested objects must end in reverse order.
    if (chdir(strPath.c_str()) != 0)
        throw std::runtime_error("cannot enter " + strPath);
}

ScopedWorkingFolder::~ScopedWorkingFolder()
{
    if (chdir(m_strPrevious.c_str()) != 0) {
        // Nothing sensible is left to do in a destructor; later runs name
        // their folders by absolute path.
    }
}
