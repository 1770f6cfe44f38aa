/*
 * Reads the CODE= line that follows a [PASSWORD] header and, when it holds a code, asks for that
 * code in a loop until the typed answer matches, or the answer is empty or cancelled.
 */
#include "config/check_access_code.h"

#include <string>

#include "config/config_text.h"
#include "text/app_title.h"
#include "text/cp1252.h"
#include "text/text.h"

namespace tovik {

namespace {
constexpr std::string_view kCodeKey = "CODE=";
constexpr std::string_view kQuestion = "Tapez le code d'accès :"_cp;
constexpr std::string_view kWrongCode = "Code d'accès NON VALIDE !!!"_cp;
}  // namespace

bool checkAccessCode(Dialogs& dialogs, std::string_view& text) {
    // When there is no complete CODE= line, nothing is consumed and access is allowed.
    if (!holdsLineEnd(text) || !startsWith(firstLine(text), kCodeKey)) return true;
    const std::string code = toUpper(trimSpaces(firstLine(text).substr(kCodeKey.size())));
    consumeLine(text);
    if (code.empty()) return true;

    std::string prompt;
    // The input box starts with one blank. After a wrong answer, it shows that answer again.
    std::string entry = " ";
    for (;;) {
        // The first question has no warning above it. Each later one starts with the warning and
        // two line ends.
        std::string question = prompt;
        question += kCrLf;
        question += kCrLf;
        question += kQuestion;
        auto answer = dialogs.input(question, kAppTitle, entry);
        if (!answer || answer->empty()) return false;
        if (toUpper(trimSpaces(*answer)) == code) return true;
        entry = *answer;
        prompt = kWrongCode;
        dialogs.beep();
    }
}

}  // namespace tovik
