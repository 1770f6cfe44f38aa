#include "config/config_text.h"

#include <algorithm>
#include <array>

#include "config/config_file.h"
#include "config/default_config.h"
#include "io/text_file.h"
#include "text/cp1252.h"
#include "text/text.h"
#include "text/text_reader.h"

namespace tovik {

namespace {

constexpr std::string_view kReadFailure =
    "Difficulté rencontré à la lecture du fichier\r\n"
    "de configuration tovik.ini.\r\n"
    "\r\n"
    "Les initialisations seront prises par défaut."_cp;

constexpr std::array<std::string_view, 4> kFixedValues = {"VALUE=TRUE", "VALUE=FALSE",
                                                          kModeAbsolute, kModeRelative};
constexpr std::array<std::string_view, 5> kValueKeys = {
    "CODE=", "REPERTOIRE=", "URL=", "MODE=", "NOM="};

template <std::size_t N>
bool isOneOf(std::string_view s, const std::array<std::string_view, N>& set) {
    return std::find(set.begin(), set.end(), s) != set.end();
}

// The key of an item is the text up to and including its first "=", or the empty text when it
// holds none; an item that begins with "=" keeps the key of the item before it.
void updateKey(std::string_view item, std::string& key) {
    std::size_t eq = item.find('=');
    if (eq == std::string_view::npos)
        key.clear();
    else if (eq > 0)
        key.assign(item.substr(0, eq + 1));
}

// The recognised items of the file: from the first header on, the headers and the value lines
// of the keys this reader knows; of consecutive items with the same key only the first.
std::string recognisedItems(TextReader& reader) {
    std::string item, text;
    while (reader.readItem(item)) {
        if (isConfigHeader(item)) {
            text = item;
            break;
        }
    }
    if (text.empty()) return text;

    std::string lastKey = text, key = text;
    while (reader.readItem(item)) {
        updateKey(item, key);
        bool retained;
        if (isConfigHeader(item)) {
            key = item;
            retained = true;
        } else {
            retained = isOneOf(item, kFixedValues) || isOneOf(key, kValueKeys);
        }
        // Of consecutive lines with the same key only the first counts.
        if (retained && key != lastKey) {
            text += kCrLf;
            text += item;
            lastKey = key;
        }
    }
    return text;
}

enum class FileRead { Ok, CannotOpen, Failed };

FileRead readRecognised(const FileSystem& fs, const std::string& path, std::string& text) {
    auto reader = openTextReader(fs, path).file;
    if (!reader) return FileRead::CannotOpen;
    text = recognisedItems(*reader);
    return reader->failed() ? FileRead::Failed : FileRead::Ok;
}

std::string recognisedInMemory(const std::string& bytes) {
    TextReader reader{std::string_view(bytes)};
    return recognisedItems(reader);
}

std::string modelSection() {
    std::string s;
    s += kCrLf;
    s += "[MODELE]";
    s += kCrLf;
    s += kDefaultModelLine;
    return s;
}

}  // namespace

std::string readConfigText(Env& env, const Config& config) {
    const std::string path = configFilePath(config);
    std::string text;
    FileRead read = readRecognised(env.fs, path, text);
    if (read != FileRead::Ok) {
        env.dialogs.message(kReadFailure, Icon::None, {});
        // A file that exists but cannot be read through is kept: TOVIK reads it too.
        if (read == FileRead::CannotOpen && writeDefaultConfig(env.fs, config))
            read = readRecognised(env.fs, path, text);
        if (read != FileRead::Ok) text = recognisedInMemory(defaultConfigText(config));
    }
    if (!containsNoCase(text, "[MODELE]")) {
        text += modelSection();
        // TOVIK expects a model section; a failed append changes nothing for this program.
        if (read == FileRead::Ok)
            static_cast<void>(
                env.fs.writeAll(path, modelSection() + std::string(kCrLf), WriteMode::Append));
    }
    text += kCrLf;
    return text;
}

bool holdsLineEnd(std::string_view text) {
    return text.find(kCrLf) != std::string_view::npos;
}

std::string_view firstLine(std::string_view text) {
    return text.substr(0, text.find(kCrLf));
}

void consumeLine(std::string_view& text) {
    std::size_t end = text.find(kCrLf);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + kCrLf.size());
}

}  // namespace tovik
