// The shipped definitions of today's engines, through `tovik-at-cli url` as an operator checks
// them: addresses in the forms the engines give today (home pages, queries with their result
// packets, the links out to a result) and pages of the same servers that are no engine pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/run_cli_captured.h"
#include "support/fixtures.h"

namespace tovik {
namespace {

using testing::crlf;
using testing::TempDir;

struct Expected {
    std::string address;
    std::string engine, kind, equation, packet;  // all empty: not an engine page
};

const std::vector<Expected> kCases = {
    {"https://www.google.com/", "Google", "Appel", "", ""},
    {"https://www.google.fr/webhp", "Google", "Appel", "", ""},
    {"https://www.google.com/search?q=volcans+actifs&sca_esv=1&source=hp", "Google", "Simple",
     "volcans actifs", "1"},
    {"https://www.google.fr/search?q=volcans+actifs&start=10", "Google", "Simple", "volcans actifs",
     "10"},
    {"https://www.google.com/url?q=https://www.volcans.example/etna.html&sa=U&ved=2ah", "Google",
     "Appel Indirect", "https://www.volcans.example/etna.html&sa=U&ved=2ah", ""},
    {"https://scholar.google.com/scholar?hl=fr&as_sdt=0%2C5&q=magma+basaltique&start=20",
     "Google Scholar", "Simple", "magma basaltique", "20"},
    {"https://scholar.google.fr/schhp", "Google Scholar", "Appel", "", ""},
    {"https://www.bing.com/", "Bing", "Appel", "", ""},
    {"https://www.bing.com/search?q=volcans&form=QBLH&first=11", "Bing", "Simple", "volcans", "11"},
    {"https://www.bing.com/images/search?q=etna&form=HDRSC3", "Bing", "Simple", "etna", "1"},
    {"https://www.bing.com/ck/a?!&&p=9f&u=a1aHR0cHM6Ly93d3c&ntb=1", "Bing", "Appel Indirect",
     "u=a1aHR0cHM6Ly93d3c&ntb=1", ""},
    {"https://duckduckgo.com/", "DuckDuckGo", "Appel", "", ""},
    {"https://duckduckgo.com/?q=volcans+d%27europe&t=h_&ia=web", "DuckDuckGo", "Simple",
     "volcans d'europe", "1"},
    {"https://html.duckduckgo.com/html/?q=volcans&s=30", "DuckDuckGo", "Simple", "volcans", "30"},
    {"https://duckduckgo.com/l/?uddg=https%3A%2F%2Fwww.volcans.example%2F&rut=1", "DuckDuckGo",
     "Appel Indirect", "https%3A%2F%2Fwww.volcans.example%2F&rut=1", ""},
    {"https://www.qwant.com/", "Qwant", "Appel", "", ""},
    {"https://www.qwant.com/?q=volcans&t=web", "Qwant", "Simple", "volcans", "1"},
    {"https://www.qwant.com/?q=volcans&t=web&p=2", "Qwant", "Simple", "volcans", "2"},
    {"https://www.ecosia.org/search?method=index&q=volcans", "Ecosia", "Simple", "volcans", "1"},
    {"https://www.ecosia.org/search?method=index&q=volcans&p=1", "Ecosia", "Simple", "volcans",
     "1"},
    {"https://www.startpage.com/sp/search?query=volcans&page=2", "Startpage", "Simple", "volcans",
     "2"},
    {"https://www.startpage.com/do/dsearch?query=volcans&cat=web&pl=opensearch", "Startpage",
     "Simple", "volcans", "1"},
    {"https://fr.search.yahoo.com/search?p=volcans&fr=yfp-t&b=11", "Yahoo", "Simple", "volcans",
     "11"},
    {"https://search.yahoo.com/search?p=volcanoes&fr=yfp-t", "Yahoo", "Simple", "volcanoes", "1"},
    {"https://r.search.yahoo.com/_ylt=AwrX/RU=https%3a%2f%2fwww.volcans.example%2f/RK=2/RS=x",
     "Yahoo", "Appel Indirect", "https%3a%2f%2fwww.volcans.example%2f/RK=2/RS=x", ""},
    {"https://fr.wikipedia.org/w/index.php?search=volcans+actifs&title=Sp%C3%A9cial%3ARecherche"
     "&fulltext=1",
     "Wikipédia", "Simple", "volcans actifs", "1"},
    {"https://en.wikipedia.org/w/index.php?search=volcano&fulltext=1&offset=20", "Wikipédia",
     "Simple", "volcano", "20"},
    {"https://fr.wikipedia.org/wiki/Volcan", "", "", "", ""},
    {"https://www.youtube.com/", "YouTube", "Appel", "", ""},
    // Today's engines encode in UTF-8: the query reads as typed.
    {"https://www.youtube.com/results?search_query=%C3%A9ruption+etna", "YouTube", "Simple",
     "éruption etna", "1"},
    {"https://www.youtube.com/watch?v=abc123", "", "", "", ""},
};

// The last four fields of each line: engine, kind, equation, packet.
std::vector<std::string> lastFields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        fields.push_back(line.substr(start, tab - start));
    fields.push_back(line.substr(start));
    return {fields.end() - 4, fields.end()};
}

TEST(WebEnginesTest, TodaysAddressFormsAreRecognised) {
    TempDir prog;
    prog.write("tovik.ini",
               crlf({"[SAVE_PATH_USERS]", "MODE=ABSOLUTE", "REPERTOIRE=" + prog.path() + "/Users",
                     "", "[PASSWORD]", "' CODE=", "", "[PUB_PATH]", "MODE=ABSOLUTE",
                     "REPERTOIRE=" + prog.path()}));
    prog.write("pub.txt", crlf({"[TYPE 1]", "[TYPE 2]"}));
    TempDir data;
    for (const char* name : {"Moteur_web.txt", "Moteur_generaliste.txt"}) {
        const std::string shipped = std::string(TOVIK_SOURCE_DIR) + "/data/Moteurs/" + name;
        std::FILE* f = std::fopen(shipped.c_str(), "rb");
        ASSERT_NE(f, nullptr) << shipped;
        prog.write(std::string("Moteurs/") + name, testing::readAndClose(f));
    }
    std::vector<std::string> args = {"--program-dir", prog.path(), "url"};
    for (const Expected& e : kCases) args.push_back(e.address);
    const testing::CliOutcome outcome = testing::runCliCaptured(args, prog.path());
    ASSERT_EQ(outcome.exit, 0) << outcome.err;
    std::size_t start = 0;
    for (const Expected& e : kCases) {
        const std::size_t end = outcome.out.find('\n', start);
        ASSERT_NE(end, std::string::npos) << e.address;
        const std::vector<std::string> got = lastFields(outcome.out.substr(start, end - start));
        start = end + 1;
        EXPECT_EQ(got, (std::vector<std::string>{e.engine, e.kind, e.equation, e.packet}))
            << e.address;
    }
}

}  // namespace
}  // namespace tovik
