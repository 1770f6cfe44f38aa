/*
 * Fills the two PubFilter lists from pub.txt in the given folder and checks a content against
 * them. readSections skips items until a [TYPE 1] or [TYPE 2] header, then appends each non-empty
 * item to the list of the current section. IsPubType1 searches with case and IsPubType2 without,
 * each stopping at the first entry found.
 */
#include "config/pub_file.h"

#include "io/text_file.h"
#include "text/cp1252.h"
#include "text/paths.h"
#include "text/text.h"
#include "text/text_reader.h"

namespace tovik {

namespace {

constexpr std::string_view kType1 = "[TYPE 1]";
constexpr std::string_view kType2 = "[TYPE 2]";

void warnNotFound(Dialogs& dialogs) {
    dialogs.message(
        "Le fichier des publicités à filtrer et/ou éliminer n'a pas été trouvé.\r\n"
        "Vous pouvez continuer ou quitter le logiciel et installer ce fichier\r\n"
        "dans le répertoire d'installation ou de votre choix (dans ce cas il\r\n"
        "vous faudra peut-être modifier le fichier tovik.ini....)\r\n\r\n"
        "Pour plus d'informations, consultez le fichier Lisezmoi.txt"_cp,
        Icon::Warning);
}

// Reads the sections; false when the file fails while being read.
bool readSections(TextReader& file, PubFilter& pub) {
    std::string item;
    std::vector<std::string>* current = nullptr;
    while (!current) {
        // When the file ends before any header, the result is true with both lists empty, so no
        // warning is shown.
        if (!file.readItem(item) || file.failed()) return !file.failed();
        if (item == kType1) current = &pub.PubType1;
        if (item == kType2) current = &pub.PubType2;
    }
    // Example: the items a, [TYPE 1], k, [TYPE 1], [TYPE 2], m give PubType1 = k, [TYPE 1] and
    // PubType2 = m.
    while (file.readItem(item) && !file.failed()) {
        // Only the other section's header switches; the current one's is an ordinary entry.
        if (current == &pub.PubType1 && item == kType2) {
            current = &pub.PubType2;
        } else if (current == &pub.PubType2 && item == kType1) {
            current = &pub.PubType1;
        } else if (!item.empty()) {
            current->push_back(item);
        }
    }
    return !file.failed();
}

}  // namespace

void LoadPubFile(Env& env, const std::string& pubPath, PubFilter& pub) {
    pub.PubType1.clear();
    pub.PubType2.clear();
    FsStatus status;
    auto file = openTextReader(env.fs, joinPath(pubPath, "pub.txt"), status);
    // Opening and reading failures both lead to the same warning. Whatever was read before a
    // failure stays in the lists.
    if (!file || !readSections(*file, pub)) warnNotFound(env.dialogs);
}

bool IsPubType1(const PubFilter& pub, std::string_view content) {
    for (const auto& entry : pub.PubType1)
        if (contains(content, entry)) return true;
    return false;
}

bool IsPubType2(const PubFilter& pub, std::string_view content) {
    // With no entries, the loop does not run and the answer is false.
    for (const auto& entry : pub.PubType2)
        if (containsNoCase(content, entry)) return true;
    return false;
}

}  // namespace tovik
