#include "app/help_contents.h"

#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <utility>

namespace tovik {

namespace {

QString attribute(const QString& attributes, QStringView name) {
    static const QRegularExpression pattern(
        QStringLiteral(R"re(([\w-]+)\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>]+)))re"));
    for (auto it = pattern.globalMatch(attributes); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.captured(1).compare(name, Qt::CaseInsensitive) != 0) continue;
        for (int group = 2; group <= 4; ++group)
            if (match.capturedStart(group) >= 0) return match.captured(group);
    }
    return {};
}

// Values may hold character references (&eacute;, &#233;, &amp;).
QString decodeReferences(const QString& value) {
    if (!value.contains(u'&')) return value;
    return QTextDocumentFragment::fromHtml(value).toPlainText();
}

}  // namespace

std::vector<HelpTopic> parseHelpContents(const QString& sitemap) {
    static const QRegularExpression tag(QStringLiteral(R"(<\s*(/?)\s*([A-Za-z]+)([^>]*)>)"));
    std::vector<HelpTopic> roots;
    // The path of open lists: at each level, the list that receives the next topic.
    std::vector<std::vector<HelpTopic>*> lists{&roots};
    bool inTopic = false;
    HelpTopic topic;

    for (auto it = tag.globalMatch(sitemap); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const bool closing = !match.captured(1).isEmpty();
        const QString name = match.captured(2).toLower();
        const QString attributes = match.captured(3);
        if (name == u"ul") {
            // A nested list belongs to the last topic of the enclosing list.
            if (!closing) {
                std::vector<HelpTopic>* current = lists.back();
                lists.push_back(current->empty() ? current : &current->back().children);
            } else if (lists.size() > 1) {
                lists.pop_back();
            }
        } else if (name == u"object") {
            if (!closing) {
                inTopic =
                    attribute(attributes, u"type").compare(u"text/sitemap", Qt::CaseInsensitive) ==
                    0;
                topic = HelpTopic{};
            } else if (inTopic) {
                inTopic = false;
                lists.back()->push_back(std::exchange(topic, {}));
            }
        } else if (name == u"param" && inTopic) {
            const QString key = attribute(attributes, u"name");
            const QString value = decodeReferences(attribute(attributes, u"value"));
            if (key.compare(u"Name", Qt::CaseInsensitive) == 0 && topic.name.isEmpty())
                topic.name = value;
            else if (key.compare(u"Local", Qt::CaseInsensitive) == 0 && topic.local.isEmpty())
                topic.local = value;
        }
    }
    return roots;
}

}  // namespace tovik
