/*
 * Compiles an ABC score by running abc2midi as a child process. compileToMidi reserves a temporary
 * file, lets the program write to it, searches the printed report for complaints and reads the
 * result back. The temporary file goes away with its ScratchFile object, also when one of these
 * steps throws.
 */
#include "bake/sound/Midi.h"

#include <glib.h>
#include <unistd.h>

#include <sstream>
#include <stdexcept>
#include <vector>

namespace ivel::bake {
namespace {

/// abc2midi seeks in what it writes, so a pipe will not do.
class ScratchFile
{
public:
    ScratchFile() : _path((std::filesystem::temp_directory_path() / "ivel-midi-XXXXXX").string())
    {
        // mkstemp overwrites the X characters in _path with the name it chose and creates the
        // file. Only the name is needed, so the descriptor is closed at once.
        const int descriptor = mkstemp(_path.data());
        if (descriptor < 0) {
            throw std::runtime_error("cannot create " + _path);
        }
        close(descriptor);
    }
    // A copy would unlink the same file a second time.
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    ~ScratchFile() { unlink(_path.c_str()); }

    const std::string& path() const { return _path; }

private:
    std::string _path;
};

/// Runs a program without a shell and answers what it printed.
std::string run(std::vector<std::string> command)
{
    // The pointers lead into the strings of command, which must stay unchanged until the call is
    // over. The list has to end with a null pointer.
    std::vector<char*> arguments;
    for (std::string& argument : command) {
        arguments.push_back(argument.data());
    }
    arguments.push_back(nullptr);

    g_autofree char* output = nullptr;
    g_autoptr(GError) error = nullptr;
    int status = 0;
    // Either call sets error when it fails: the first if the program cannot be run, the second if
    // it ends with a bad status. So error may be read in this branch, whereas output may be null.
    if (!g_spawn_sync(nullptr, arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &output, nullptr,
                      &status, &error) ||
        !g_spawn_check_wait_status(status, &error)) {
        throw std::runtime_error(command.front() + ": " + error->message + "\n" + (output ? output : ""));
    }
    return output;
}

/// abc2midi exits with 0 whatever it thinks of the score.
void rejectComplaints(const std::string& report)
{
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("Error") || line.starts_with("Warning")) {
            throw std::runtime_error(line);
        }
    }
}

} // namespace

Bytes compileToMidi(const Path& score)
{
    const ScratchFile midi;
    rejectComplaints(run({"abc2midi", std::filesystem::absolute(score).string(), "-o", midi.path()}));

    Bytes bytes = readFile(midi.path());
    // The scratch file exists, empty, before abc2midi runs, so no bytes means that nothing was
    // written to it.
    if (bytes.empty()) {
        throw std::runtime_error("the score holds no tune");
    }
    return bytes;
}

} // namespace ivel::bake
