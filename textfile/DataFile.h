#pragma once

#include <cstdio>
#include <memory>
#include <string>

struct DataFileCloser {
    void operator()(std::FILE* pFile) const { std::fclose(pFile); }
};

using DataFilePtr = std::unique_ptr<std::FILE, DataFileCloser>;

// Opens a yearly text or index file for binary reading, but only when it is
// a regular file that 32-bit offsets can describe. A FIFO or a device is
// refused without blocking and without reading from it.
DataFilePtr OpenDataFile(const std::string& strPath);
