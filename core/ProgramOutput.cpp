/*
 * Ties two streams to the standard descriptors and turns the outcome into an exit status. Finish
 * belongs after the last output, as it sees only the errors met so far.
 */
#include "core/ProgramOutput.h"

#include "core/CommandLine.h"

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace {

constexpr int kExitCannotWrite = 1;
constexpr int kExitUsage = 2;

}

ProgramOutput::ProgramOutput(std::string_view strProgram)
    : m_strProgram(strProgram)
    , m_outBuffer(STDOUT_FILENO)
    , m_errBuffer(STDERR_FILENO)
    , m_out(&m_outBuffer)
    , m_err(&m_errBuffer)
{
}

int ProgramOutput::Finish(int nExit)
{
    const int nError = m_outBuffer.Error();
    if (nError == 0)
        return nExit;
    // A closed pipe still returns 1, only without the message.
    if (nError != EPIPE)
        m_err << m_strProgram << ": cannot write the output: " << std::strerror(nError) << '\n';
    return kExitCannotWrite;
}

int ProgramOutput::UsageError(std::string_view strComplaint)
{
    m_err << UsageErrorText(m_strProgram, strComplaint);
    return kExitUsage;
}
