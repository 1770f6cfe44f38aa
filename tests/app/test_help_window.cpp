// The program's own help window over the compiled help file that the build lays out: the table of
// contents as a tree, the pages with their style sheet, links and pictures read from the file.
#include <QTest>
#include <QTextDocument>
#include <QTreeWidget>

#include "app/chm_file.h"
#include "app/help_browser.h"
#include "app/help_contents.h"
#include "app/help_window.h"
#include "app_test_support.h"

using namespace tovik;
using namespace tovik::testing;

namespace {

const std::string kBuiltHelp = TOVIK_PROGRAM_DIR "/aide/tovik-at.chm";

// The topics as "name>local" lines, children indented by two spaces.
QString outline(const std::vector<HelpTopic>& topics, const QString& indent = {}) {
    QString text;
    for (const HelpTopic& topic : topics)
        text += indent + topic.name + u'>' + topic.local + u'\n' +
                outline(topic.children, indent + QStringLiteral("  "));
    return text;
}

QStringList treeTexts(QTreeWidget* tree) {
    QStringList texts;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) texts << (*it)->text(0);
    return texts;
}

QTreeWidgetItem* itemNamed(QTreeWidget* tree, const QString& name) {
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->text(0) == name) return *it;
    return nullptr;
}

}  // namespace

#define REQUIRE_BUILT_HELP()                                \
    if (!QFile::exists(QString::fromStdString(kBuiltHelp))) \
    QSKIP("the help file is not built here (no chmcmd)")

class HelpWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void contentsParsing_data() {
        QTest::addColumn<QString>("sitemap");
        QTest::addColumn<QString>("expected");
        const QString entry =
            QStringLiteral(R"(<LI><OBJECT type="text/sitemap"><param name="Name" value="%1">)"
                           R"(<param name="Local" value="%2"></OBJECT>)");
        QTest::newRow("flat, site properties ignored")
            << (QStringLiteral(R"(<object type="text/site properties"><param name="Name" )"
                               R"(value="x"></object><ul>)") +
                entry.arg(QStringLiteral("Un"), QStringLiteral("un.html")) +
                entry.arg(QStringLiteral("Deux"), QStringLiteral("deux.html")) +
                QStringLiteral("</ul>"))
            << QStringLiteral("Un>un.html\nDeux>deux.html\n");
        QTest::newRow("a nested list belongs to the topic before it")
            << (QStringLiteral("<UL>") +
                entry.arg(QStringLiteral("Chapitre"), QStringLiteral("c.html")) +
                QStringLiteral("<UL>") +
                entry.arg(QStringLiteral("Section"), QStringLiteral("c.html#s")) +
                QStringLiteral("<ul>") +
                entry.arg(QStringLiteral("Point"), QStringLiteral("p.html")) +
                QStringLiteral("</ul></UL>") +
                entry.arg(QStringLiteral("Suite"), QStringLiteral("s.html")) +
                QStringLiteral("</UL>"))
            << QStringLiteral(
                   "Chapitre>c.html\n  Section>c.html#s\n    Point>p.html\nSuite>s.html\n");
        QTest::newRow("a heading without a page, references and quotes")
            << (QStringLiteral("<ul><li><object type='text/sitemap'><param name=Name "
                               "value='R&eacute;f&#233;rences &amp; co'></object><ul>") +
                entry.arg(QStringLiteral("Fin"), QStringLiteral("fin.htm")) +
                QStringLiteral("</ul></ul>"))
            << QStringLiteral("Références & co>\n  Fin>fin.htm\n");
        QTest::newRow("no lists, unclosed lists")
            << (entry.arg(QStringLiteral("Seul"), QStringLiteral("a.html")) +
                QStringLiteral("</ul></ul>"))
            << QStringLiteral("Seul>a.html\n");
        QTest::newRow("not a sitemap")
            << QStringLiteral("<html><body>Rien</body></html>") << QString();
    }

    void contentsParsing() {
        QFETCH(QString, sitemap);
        QFETCH(QString, expected);
        QCOMPARE(outline(parseHelpContents(sitemap)), expected);
    }

    void theBuiltFileNamesItsContentsAndHomePage() {
        REQUIRE_BUILT_HELP();
        ChmFile file(kBuiltHelp);
        QVERIFY(file.isOpen());
        QCOMPARE(file.contentsPath().toLower(), QStringLiteral("/tovik-at.hhc"));
        QCOMPARE(file.homePath(), QStringLiteral("/index.html"));
        QVERIFY(file.read(QStringLiteral("style.css")));
        QVERIFY(!file.read(QStringLiteral("/absent.html")));
    }

    void opensAtTheContentsPageWithTheTableOnTheLeft() {
        REQUIRE_BUILT_HELP();
        HelpWindow window(kBuiltHelp);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(
            treeTexts(window.contentsTree),
            QStringList({QStringLiteral("Présentation"), QStringLiteral("La fenêtre principale"),
                         QStringLiteral("Les menus"), QStringLiteral("Lancer une analyse"),
                         QStringLiteral("Chronologie d'une session"),
                         QStringLiteral("Synthèse de la classe"),
                         QStringLiteral("Mesures de recherche et export pour les statistiques"),
                         QStringLiteral("Importer un historique de navigateur"),
                         QStringLiteral("Les fichiers produits"),
                         QStringLiteral("Configuration, moteurs de recherche et publicités"),
                         QStringLiteral("Utilisation en ligne de commande")}));
        QCOMPARE(window.pageView->source(), HelpBrowser::pageUrl(QStringLiteral("index.html")));
        QCOMPARE(window.pageView->documentTitle(), QStringLiteral("Présentation"));
        QVERIFY(window.pageView->toPlainText().contains(
            QStringLiteral("Analyse des événements enregistrés avec TOVIK")));
        QCOMPARE(window.contentsTree->currentItem()->text(0), QStringLiteral("Présentation"));
    }

    void aTopicOfTheTreeAndALinkOfThePageOpenTheirPage() {
        REQUIRE_BUILT_HELP();
        HelpWindow window(kBuiltHelp);
        QTreeWidgetItem* menus = itemNamed(window.contentsTree, QStringLiteral("Les menus"));
        QVERIFY(menus);
        window.contentsTree->setCurrentItem(menus);
        Q_EMIT window.contentsTree->itemActivated(menus, 0);
        QCOMPARE(window.pageView->source(), HelpBrowser::pageUrl(QStringLiteral("menus.html")));
        QVERIFY(window.pageView->toPlainText().contains(QStringLiteral("Synthèse générale")));

        // The link back to the contents page ("index.html"), resolved against the page.
        window.pageView->setSource(window.pageView->source().resolved(QUrl("index.html")));
        QCOMPARE(window.pageView->documentTitle(), QStringLiteral("Présentation"));
        QCOMPARE(window.contentsTree->currentItem()->text(0), QStringLiteral("Présentation"));
    }

    // The style sheet and the picture of the contents page come out of the help file.
    void theStyleSheetAndPicturesAreReadFromTheFile() {
        REQUIRE_BUILT_HELP();
        HelpWindow window(kBuiltHelp);
        const QVariant css = window.pageView->loadResource(QTextDocument::StyleSheetResource,
                                                           QUrl(QStringLiteral("style.css")));
        QVERIFY(css.toString().contains(u'{'));
        QTextDocument* document = window.pageView->document();
        const QVariant logo = document->resource(QTextDocument::ImageResource,
                                                 HelpBrowser::pageUrl(QStringLiteral("logo.png")));
        QVERIFY(logo.isValid());
        QVERIFY(!window.pageView
                     ->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("logo.png")))
                     .toByteArray()
                     .isEmpty());
        QVERIFY(!window.pageView
                     ->loadResource(QTextDocument::ImageResource,
                                    QUrl(QStringLiteral("https://example.org/x.png")))
                     .isValid());
    }

    void aFileThatIsNotAHelpFileSaysSoInTheWindow() {
        TestProgram t;
        t.temp.write("program/aide/tovik-at.chm", "pas un fichier d'aide");
        HelpWindow window(t.temp.path() + "/program/aide/tovik-at.chm");
        QVERIFY(window.pageView->toPlainText().startsWith(
            QStringLiteral("Le fichier d'aide ne peut pas être lu")));
        QCOMPARE(window.contentsTree->topLevelItemCount(), 0);
    }

    // One window, raised again on each request; closing the main window still ends the program.
    void theViewerKeepsOneWindow() {
        REQUIRE_BUILT_HELP();
        HelpViewer viewer = helpWindowViewer();
        viewer(kBuiltHelp);
        viewer(kBuiltHelp);
        int shown = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* help = qobject_cast<HelpWindow*>(widget); help && help->isVisible()) {
                ++shown;
                QVERIFY(!help->testAttribute(Qt::WA_QuitOnClose));
            }
        QCOMPARE(shown, 1);
    }
};

QTEST_MAIN(HelpWindowTest)
#include "test_help_window.moc"
