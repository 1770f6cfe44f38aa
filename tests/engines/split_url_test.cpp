#include "engines/split_url.h"

#include <gtest/gtest.h>

#include <string>

namespace tovik {
namespace {

struct SplitCase {
    std::string address;
    UrlParts parts;
};

void expectParts(const UrlParts& actual, const UrlParts& expected, const std::string& address) {
    SCOPED_TRACE(address);
    EXPECT_EQ(actual.protocol, expected.protocol);
    EXPECT_EQ(actual.separators, expected.separators);
    EXPECT_EQ(actual.server, expected.server);
    EXPECT_EQ(actual.path, expected.path);
    EXPECT_EQ(actual.file, expected.file);
    EXPECT_EQ(actual.extension, expected.extension);
    EXPECT_EQ(actual.anchor, expected.anchor);
}

TEST(splitUrl, SplitsAddressesIntoTheirSevenParts) {
    const SplitCase cases[] = {
        {"proto://serveur/rech/result.php?q=chat#haut",
         {"proto:", "//", "serveur", "/rech/", "result", ".php?q=chat", "#haut"}},
        {"file:///C:/pages/a.htm", {"file:", "///", "C:", "/pages/", "a", ".htm", ""}},
        {"about:blank", {"", "", "about:blank", "", "", "", ""}},
        {"C:\\Users\\dupont\\html\\page1.htm",
         {"", "", "C:", "\\Users\\dupont\\html\\", "page1", ".htm", ""}},
        // A backslash first: "/" is an ordinary character of the parts.
        {"\\\\poste\\partage\\a/b.htm", {"", "\\\\", "poste", "\\partage\\", "a/b", ".htm", ""}},
        {"http://www.site.fr", {"http:", "//", "www.site.fr", "", "", "", ""}},
        {"http://www.site.fr/", {"http:", "//", "www.site.fr", "/", "", "", ""}},
        {"http://www.site.fr/rech/search?q=chat",
         {"http:", "//", "www.site.fr", "/rech/", "search?q=chat", "", ""}},
        // The last "." may lie inside the query.
        {"http://s/search?q=a.b", {"http:", "//", "s", "/", "search?q=a", ".b", ""}},
        {"http://s/p/#haut", {"http:", "//", "s", "/p/", "", "", "#haut"}},
        {"http://s/p/index#haut", {"http:", "//", "s", "/p/", "index#haut", "", ""}},
        {"http://s/a.htm#b.c#d", {"http:", "//", "s", "/", "a.htm#b", ".c", "#d"}},
        {"http://s/p.htm#", {"http:", "//", "s", "/", "p", ".htm", "#"}},
        // The last separator of the address, even inside a query.
        {"http://s/go?u=http://t/x", {"http:", "//", "s", "/go?u=http://t/", "x", "", ""}},
        {"www.site.fr/page.htm", {"", "", "www.site.fr", "/", "page", ".htm", ""}},
        {"", {"", "", "", "", "", "", ""}},
        {"////", {"", "////", "", "", "", "", ""}},
        {"/", {"", "", "", "/", "", "", ""}},
        {"\\", {"", "", "", "\\", "", "", ""}},
        {"a//", {"a", "//", "", "", "", "", ""}},
        {"...", {"", "", "...", "", "", "", ""}},
    };
    for (const SplitCase& c : cases) expectParts(splitUrl(c.address), c.parts, c.address);
}

std::string joined(const UrlParts& p) {
    std::string address;
    for (std::string_view part :
         {p.protocol, p.separators, p.server, p.path, p.file, p.extension, p.anchor})
        address += part;
    return address;
}

TEST(splitUrl, PartsJoinBackIntoAnyAddress) {
    const std::string addresses[] = {"",
                                     "#",
                                     "#.#",
                                     "//#",
                                     ".",
                                     "a.b.c",
                                     "%%%",
                                     "\\/\\//",
                                     "x//y//z/.#",
                                     "?&=#.",
                                     "http://s/a b/c.d#e f",
                                     "/\\a\\b/",
                                     "\xE9t\xE9//\xFF/\x01.\x7F",
                                     std::string(3, '\0') + "//" + std::string(2, '\0')};
    for (const std::string& a : addresses) EXPECT_EQ(joined(splitUrl(a)), a) << a;

    std::string longAddress = "http://serveur/";
    for (int i = 0; i < 20000; ++i) longAddress += "ab/.#";
    EXPECT_EQ(joined(splitUrl(longAddress)), longAddress);
    EXPECT_EQ(joined(splitUrl(std::string(100000, '/'))), std::string(100000, '/'));
}

TEST(splitUrl, RestIsWhatFollowsTheServer) {
    EXPECT_EQ(splitUrl("http://www.chercheur.fr/search?q=velo#r").rest(), "/search?q=velo#r");
    EXPECT_EQ(splitUrl("http://www.chercheur.fr").rest(), "");
}

}  // namespace
}  // namespace tovik
