/*
 * Starts a program found through PATH and collects its exit code once, for both polling and
 * waiting.
 */
#include "window/Process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace ivel::test {

Process::Process(std::vector<std::string> command)
{
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    if (posix_spawnp(&_id, arguments.front(), nullptr, nullptr, arguments.data(), environ) != 0)
        throw std::runtime_error("cannot start " + command.front());
}

Process::~Process()
{
    if (exitCode())
        return;
    // The id still belongs to our child, because exitCode has just found it not yet reaped.
    kill(_id, SIGTERM);
    wait();
}

std::optional<int> Process::reap(bool block)
{
    int status = 0;
    // A reaped id may be given to another process, so waitpid is not called again once the code is
    // known.
    if (!_exitCode && waitpid(_id, &status, block ? 0 : WNOHANG) == _id)
        _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return _exitCode;
}

} // namespace ivel::test
