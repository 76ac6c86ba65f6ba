#pragma once

// The program's version data: file and product version, for US English.
// Nothing decides anything by it at run time.
struct VersionInfo {
    int nMajor;
    int nMinor;
    int nRevision;
    int nBuild;
    const char* pszLanguage;
};

inline constexpr VersionInfo kFileVersion { 1, 0, 0, 1, "en-US" };
inline constexpr VersionInfo kProductVersion { 1, 0, 0, 1, "en-US" };
inline constexpr const char* kVersionText = "1.0.0.1";
