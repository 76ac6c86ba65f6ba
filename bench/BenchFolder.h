#pragma once

#include <string>

// A fresh folder under $TMPDIR (or /tmp), removed with all it holds when the
// object goes.
class BenchFolder {
public:
    BenchFolder();
    ~BenchFolder();

    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    const std::string& Path() const { return m_strPath; }
    // A folder inside this one, made on the first call.
    std::string Subfolder(const std::string& strName) const;

private:
    std::string m_strPath;
};

// The viewer names its files relative to the working folder: this one moves
// there for as long as the object lives.
class ScopedWorkingFolder {
public:
    explicit ScopedWorkingFolder(const std::string& strPath);
    ~ScopedWorkingFolder();

    ScopedWorkingFolder(const ScopedWorkingFolder&) = delete;
    ScopedWorkingFolder& operator=(const ScopedWorkingFolder&) = delete;

private:
    std::string m_strPrevious;
};
