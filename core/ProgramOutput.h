#pragma once

#include "core/DescriptorBuffer.h"

#include <ostream>
#include <string>
#include <string_view>

// The standard output and standard error of a program of the package, each
// written straight to its descriptor: a write that fails is known with its
// errno, and one that writes nothing fails too, where the C library's
// streams would try again for ever.
class ProgramOutput {
public:
    explicit ProgramOutput(std::string_view strProgram);

    ProgramOutput(const ProgramOutput&) = delete;
    ProgramOutput& operator=(const ProgramOutput&) = delete;

    std::ostream& Out() { return m_out; }
    std::ostream& Err() { return m_err; }

    // The exit status once everything is written: nExit, or 1, told on
    // standard error, when standard output could not be written. A reader
    // that has gone (a closed pipe, as head leaves it) ends it quietly.
    int Finish(int nExit);

    // A wrong command line: the complaint, which the caller has made safe
    // for the terminal, and where to read what is right; the exit status 2.
    int UsageError(std::string_view strComplaint);

private:
    std::string m_strProgram;
    DescriptorBuffer m_outBuffer;
    DescriptorBuffer m_errBuffer;
    std::ostream m_out;
    std::ostream m_err;
};
