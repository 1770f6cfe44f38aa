// The table of contents of a compiled help file: its sitemap file (.hhc) read into a tree.
#pragma once

#include <QString>
#include <vector>

namespace tovik {

struct HelpTopic {
    QString name;   // the title shown in the tree
    QString local;  // the page inside the help file; empty for a heading without a page
    std::vector<HelpTopic> children;
};

// The topics of a sitemap text (already decoded), in file order; each nested list belongs to the
// topic before it. Anything that is not a sitemap entry is ignored.
std::vector<HelpTopic> parseHelpContents(const QString& sitemap);

}  // namespace tovik
