#pragma once

#include <stdexcept>

#include <sys/resource.h>

// Lowers the process's file-size limit, as `ulimit -f` does for a shell, and
// puts back the old one afterwards. A write past it raises SIGXFSZ, which
// ends the process unless it is ignored.
class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(rlim_t nBytes)
    {
        if (getrlimit(RLIMIT_FSIZE, &m_old) != 0)
            throw std::runtime_error("cannot read the file-size limit");
        rlimit limit = m_old;
        limit.rlim_cur = nBytes;
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            throw std::runtime_error("cannot lower the file-size limit");
    }

    ~ScopedFileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }

    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

private:
    rlimit m_old {};
};
