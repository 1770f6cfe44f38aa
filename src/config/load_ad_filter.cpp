/*
 * Loads the two advertisement lists from pub.txt and tests a content against them. readSections
 * first skips items up to the first [TYPE 1] or [TYPE 2] header. It then files each non-empty item
 * in the list of the section in force. The two tests scan their list for the first entry found in
 * the content, with or without regard to case.
 */
#include "config/load_ad_filter.h"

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
bool readSections(TextReader& file, AdFilter& adFilter) {
    std::string item;
    std::vector<std::string>* current = nullptr;
    while (!current) {
        // A file with no header ends here with true, so both lists stay empty and no warning is
        // given.
        if (!file.readItem(item) || file.failed()) return !file.failed();
        if (item == kType1) current = &adFilter.type1;
        if (item == kType2) current = &adFilter.type2;
    }
    // Example: the items x, [TYPE 2], foo, [TYPE 2], [TYPE 1], Bar give type2 = foo, [TYPE 2] and
    // type1 = Bar. The item x is skipped.
    while (file.readItem(item) && !file.failed()) {
        // Only the other section's header switches; the current one's is an ordinary entry.
        if (current == &adFilter.type1 && item == kType2) {
            current = &adFilter.type2;
        } else if (current == &adFilter.type2 && item == kType1) {
            current = &adFilter.type1;
        } else if (!item.empty()) {
            current->push_back(item);
        }
    }
    return !file.failed();
}

}  // namespace

void loadAdFilter(Env& env, const std::string& adFilterFolder, AdFilter& adFilter) {
    adFilter.type1.clear();
    adFilter.type2.clear();
    auto file = openTextReader(env.fs, joinPath(adFilterFolder, "pub.txt")).file;
    // A file that cannot be opened and a read failure give the same warning. Entries read before a
    // failure are kept.
    if (!file || !readSections(*file, adFilter)) warnNotFound(env.dialogs);
}

bool isAdType1(const AdFilter& adFilter, std::string_view content) {
    // An empty list never matches, so the test gives false.
    for (const auto& entry : adFilter.type1)
        if (contains(content, entry)) return true;
    return false;
}

bool isAdType2(const AdFilter& adFilter, std::string_view content) {
    for (const auto& entry : adFilter.type2)
        if (containsNoCase(content, entry)) return true;
    return false;
}

}  // namespace tovik
