#pragma once

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace ivel::test {

/// Another program, started without a shell. It is ended when this object goes, if it still runs.
class Process
{
public:
    explicit Process(std::vector<std::string> command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// None while it runs; -1 when a signal ended it.
    std::optional<int> exitCode() { return reap(false); }
    int wait() { return *reap(true); }

private:
    std::optional<int> reap(bool block);

    pid_t _id = 0;
    std::optional<int> _exitCode;
};

} // namespace ivel::test
