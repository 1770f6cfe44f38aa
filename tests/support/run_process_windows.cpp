/*
 * Starts a child process with no shell, feeding its standard input from a file and capturing its
 * standard output and error in two more files inside a temporary folder, then reads those files
 * back once it has ended. The command line is built by quoting each argument so that the child's C
 * runtime splits it back into the same strings. The three files are opened as inheritable handles
 * and passed through STARTUPINFOW.
 */
#include <windows.h>

#include "platform/wide_text.h"
#include "support/fixtures.h"
#include "support/run_process.h"

namespace tovik::testing {

namespace {

// One argument quoted as the C runtime of the child reads it back: backslashes are literal
// unless they come before a quote.
std::wstring quoted(const std::wstring& arg) {
    std::wstring out = L"\"";
    std::size_t backslashes = 0;
    for (wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes in front of a quote are doubled and one more escapes the quote itself, so
        // a\"b becomes a\\\"b. Any other backslash run is copied as it stands.
        out.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        out += c;
    }
    out.append(backslashes * 2, L'\\');
    return out + L"\"";
}

std::wstring fullPath(const std::wstring& path) {
    wchar_t full[MAX_PATH * 4];
    DWORD size = ::GetFullPathNameW(path.c_str(), MAX_PATH * 4, full, nullptr);
    // The given path is kept when the call fails, or when the result does not fit and size holds
    // the length that would be needed.
    return size == 0 || size >= MAX_PATH * 4 ? path : std::wstring(full, size);
}

HANDLE inheritable(const std::string& path, bool writing) {
    // bInheritHandle is TRUE, and CreateProcessW below is called with handle inheritance on, so
    // the child receives these handles.
    SECURITY_ATTRIBUTES inherit{static_cast<DWORD>(sizeof(SECURITY_ATTRIBUTES)), nullptr, TRUE};
    // Output files are created or truncated. The input file is opened only if it already exists,
    // which is why runProcess writes it first.
    return ::CreateFileW(widen(path).c_str(), writing ? GENERIC_WRITE : GENERIC_READ,
                         FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                         writing ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

ProcessResult runProcess(const std::string& executable, const std::vector<std::string>& args,
                         const std::string& folder, const std::string& stdinText) {
    // The temporary folder holds stdin, out and err and has to outlive the reads at the end of the
    // function.
    TempDir io;
    io.write("stdin", stdinText);
    const std::wstring exe = fullPath(widen(executable));
    std::wstring commandLine = quoted(exe);
    for (const std::string& a : args) commandLine += L" " + quoted(widen(a));

    ProcessResult result;
    HANDLE in = inheritable(io.hostPath("stdin"), false);
    HANDLE out = inheritable(io.hostPath("out"), true);
    HANDLE err = inheritable(io.hostPath("err"), true);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in;
    startup.hStdOutput = out;
    startup.hStdError = err;
    PROCESS_INFORMATION process{};
    const std::wstring current = widen(folder);
    // commandLine.data() is passed because CreateProcessW may write into the command-line buffer.
    if (::CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                         current.c_str(), &startup, &process)) {
        ::WaitForSingleObject(process.hProcess, INFINITE);
        DWORD code = 0;
        // If the exit code cannot be read, result.exit keeps its default of -1.
        if (::GetExitCodeProcess(process.hProcess, &code)) result.exit = static_cast<int>(code);
        ::CloseHandle(process.hThread);
        ::CloseHandle(process.hProcess);
    }
    // A file that failed to open gives INVALID_HANDLE_VALUE and is skipped here.
    for (HANDLE h : {in, out, err})
        if (h != INVALID_HANDLE_VALUE) ::CloseHandle(h);
    // The outputs are read even when the process never started, and then they are whatever the
    // created files hold.
    result.out = io.read("out");
    result.err = io.read("err");
    return result;
}

}  // namespace tovik::testing
