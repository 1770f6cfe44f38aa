/*
 * Runs an executable in a child process with the given folder as its current directory. The child
 * reads stdinText from a file, and its standard output and error go to files in a temporary
 * folder. The parent reads these files back after the child ends.
 */
#include "support/run_process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/fixtures.h"

namespace tovik::testing {

ProcessResult runProcess(const std::string& executable, const std::vector<std::string>& args,
                         const std::string& folder, const std::string& stdinText) {
    TempDir io;
    io.write("stdin", stdinText);
    const std::string in = io.path() + "/stdin", out = io.path() + "/out", err = io.path() + "/err";
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(executable.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    ProcessResult result;
    pid_t child = ::fork();
    if (child < 0) return result;
    if (child == 0) {
        int fdIn = ::open(in.c_str(), O_RDONLY);
        int fdOut = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int fdErr = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Exit code 127 signals that the files could not be opened, the folder changed or the
        // program started; the parent cannot tell this from a program that itself exits with 127.
        if (fdIn < 0 || fdOut < 0 || fdErr < 0 || ::chdir(folder.c_str()) != 0) ::_exit(127);
        ::dup2(fdIn, 0);
        ::dup2(fdOut, 1);
        ::dup2(fdErr, 2);
        ::execv(executable.c_str(), argv.data());
        ::_exit(127);
    }
    int status = 0;
    // A child ended by a signal leaves exit as ProcessResult sets it, but its output is still read
    // back.
    if (::waitpid(child, &status, 0) == child && WIFEXITED(status))
        result.exit = WEXITSTATUS(status);
    result.out = io.read("out");
    result.err = io.read("err");
    return result;
}

}  // namespace tovik::testing
