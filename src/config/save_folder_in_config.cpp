/*
 * Rewrites the configuration text so that its [SAVE_PATH_USERS] section holds the given folder,
 * then replaces the file on disk. rewriteSavePathUsers trims each line and feeds it to
 * SectionRewriter, a three-state machine. Copy passes lines through until it meets the section
 * header. AfterHeader writes the mode line and the folder setting right after the header.
 * InSection comments out the other lines of the section and drops some repeated ones.
 * saveFolderInConfig writes the result beside the file under a "_new" name and renames it onto the
 * original only if that write succeeded.
 */
#include "config/save_folder_in_config.h"

#include <unordered_set>

#include "config/config_file.h"
#include "text/text.h"
#include "text/text_reader.h"

namespace tovik {

namespace {

constexpr std::string_view kSectionHeader = "[SAVE_PATH_USERS]";
constexpr std::string_view kCommentMark = "' ";

// Whatever its name, a bracketed line starts another section: TOVIK's own sections, and those
// of programs this one does not know, must never be commented out.
bool isSectionHeader(std::string_view line) {
    // A bare "[]" also counts, but a single "[" or "]" does not.
    return line.size() >= 2 && line.front() == '[' && line.back() == ']';
}

class SectionRewriter {
public:
    // setting_ is kFolderKey followed by the folder, built once and written each time the header
    // is met.
    explicit SectionRewriter(std::string_view folder)
        : setting_(std::string(kFolderKey) + std::string(folder)) {}

    void feed(std::string_view line) {
        switch (state_) {
            case State::Copy:
                copy(line);
                break;
            case State::AfterHeader:
                afterHeader(line);
                break;
            case State::InSection:
                inSection(line);
                break;
        }
    }

    const std::string& output() const { return out_; }

private:
    enum class State { Copy, AfterHeader, InSection };

    void write(std::string_view line) {
        out_ += line;
        out_ += kCrLf;
    }

    void copy(std::string_view line) {
        write(line);
        // The header itself is written before the state changes, so the setting lines always
        // follow it directly.
        if (line == kSectionHeader) state_ = State::AfterHeader;
    }

    void writeSetting(std::string_view modeLine = kModeAbsolute) {
        write(modeLine);
        write(setting_);
    }

    // The first line after the header decides what surrounds the setting: a mode line is replaced
    // by the mode line and the setting, an empty line is kept after them, and any other line is
    // commented out after them.
    void afterHeader(std::string_view line) {
        if (line == kModeAbsolute) {
            writeSetting(line);
        } else if (isSectionHeader(line)) {
            // An empty section still gets the setting, and the next header goes through copy,
            // which may enter AfterHeader again if it repeats the save header.
            writeSetting();
            state_ = State::Copy;
            copy(line);
            return;
        } else if (line.empty()) {
            writeSetting();
            write(line);
        } else {
            writeSetting();
            write(std::string(kCommentMark) + std::string(line));
        }
        startSection();
    }

    // The setting is recorded in lower case, so a later line equal to it in any case, commented or
    // not, is dropped rather than kept twice.
    void startSection() {
        present_.clear();
        present_.insert(toLower(setting_));
        state_ = State::InSection;
    }

    // Whether `line` is one of the lines already present, without regard to case.
    bool isPresent(std::string_view line) const { return present_.contains(toLower(line)); }

    void inSection(std::string_view line) {
        if (line.empty()) {
            write(line);
        } else if (line.front() == '\'') {
            // The text after the quote is trimmed before the lookup, so "'   X" is dropped when X
            // matches the setting.
            if (isPresent(trimSpaces(line.substr(1)))) return;
            write(line);
            present_.insert(toLower(line));
        } else if (isSectionHeader(line)) {
            state_ = State::Copy;
            copy(line);
        } else {
            if (isPresent(line)) return;
            std::string commented = std::string(kCommentMark) + std::string(line);
            write(commented);
            // The line is recorded in its written form, with kCommentMark in front.
            present_.insert(toLower(commented));
        }
    }

    const std::string setting_;
    State state_ = State::Copy;
    std::unordered_set<std::string> present_;
    std::string out_;
};

}  // namespace

std::string rewriteSavePathUsers(std::string_view configBytes, std::string_view folder) {
    TextReader reader(configBytes);
    SectionRewriter rewriter(folder);
    std::string line;
    while (reader.readLine(line)) rewriter.feed(trimSpaces(line));
    return rewriter.output();
}

bool saveFolderInConfig(Env& env, const Config& config) {
    const std::string path = configFilePath(config);
    const std::string newPath = path + "_new";
    std::string bytes;
    // If the file cannot be read, nothing is written.
    if (!env.fs.readAll(path, bytes).ok()) return false;
    // The rename runs only after the write succeeds.
    if (env.fs.writeAll(newPath, rewriteSavePathUsers(bytes, config.savePathUsers)).ok() &&
        env.fs.renameFile(newPath, path).ok())
        return true;
    static_cast<void>(env.fs.removeFile(newPath));  // tovik.ini itself is untouched
    return false;
}

}  // namespace tovik
