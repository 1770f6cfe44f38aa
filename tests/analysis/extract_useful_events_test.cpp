#include "analysis/extract_useful_events.h"

#include "analysis_fixture.h"
#include "event_table/code_label.h"
#include "io/replacing_file.h"
#include "text/cp1252.h"
#include "text/paths.h"

namespace tovik::testing {
namespace {

using Extraction = AnalysisTest;

TEST_F(Extraction, KeepsUsefulEventsOfChosenSessionsWithTraceLineReferences) {
    program.adFilter.type2 = {"regie"};
    program.adFilter.type1 = {"Pub"};
    writeTrace({
        pageCall("09:59:00", 1, "http://a.fr/avant.htm"),          // 3: before any session
        opening("10:00:00"),                                       // 4
        event("10:00:01", 40, 1, {"balise : A", "http://a.fr/"}),  // 5: not useful
        R"("12/03/2002","10:00:05",10,"DNav",1,"origine : lien","vers cadre : - ",http://a.fr/x"y)",  // 6
        click("10:00:06", 1, "balise : A;B", "http://a.fr/b.htm"),  // 7: ";" in the tag
        opening("11:00:00"),                                        // 8: not chosen
        pageCall("11:00:01", 1, "http://a.fr/c.htm"),               // 9
        event("12:00:00", 1, 0, {"ouverture REGIE.com"}),           // 10: advertisement
        marker("12:00:01", 3),                                      // 11
        pageCall("12:00:02", 1, "http://pub.fr/Pub.gif"),           // 12: advertisement
        pageCall("12:00:03", 1, "http://pub.fr/pub.gif"),           // 13: [TYPE 1] has case
        opening("12:00:00"),                                        // 14: same second
        opening("13:00:00", "12/mar/2002"),                         // 15: tail, any case
        event("13:00:01", 7, 1, {"code inconnu"}),                  // 16: not useful
    });
    extract({"12/03/2002 10:00:00", "12/03/2002 12:00:00", "x12/MAR/2002 13:00:00"});

    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(
        keptLines(),
        crlf({
            "version 4.3",
            "dupont",
            R"("4","12/03/2002","10:00:00",1,"Ouverture Session",0,"ouverture")",
            R"("6","12/03/2002","10:00:05",10,"Appel page",1,"origine : lien","vers cadre : - ","http://a.fr/x'y")",
            R"("7","12/03/2002","10:00:06",41,"Clic",1,"balise : A","B;http://a.fr/b.htm")",
            std::string(R"("11","12/03/2002","12:00:01",3,")") +
                std::string(codeLabel(EventCode::NavigationStart)) + R"(",1,"marqueur")",
            R"("13","12/03/2002","12:00:03",10,"Appel page",1,"origine : lien","vers cadre : - ","http://pub.fr/pub.gif")",
            R"("14","12/03/2002","12:00:00",1,"Ouverture Session",0,"ouverture")",
            R"("15","12/mar/2002","13:00:00",1,"Ouverture Session",0,"ouverture")",
        }));
    // The table reads the texts without their double quotes; the parts join back unchanged.
    ASSERT_EQ(useful.events.size(), 7u);
    EXPECT_EQ(useful.events[1].event.content, "origine : lien;vers cadre : - ;http://a.fr/x'y");
    EXPECT_EQ(useful.events[2].event.content, "balise : A;B;http://a.fr/b.htm");
    EXPECT_EQ(runProgress.total(), 9);  // 2 + the events kept
    // Nothing is written beside the trace.
    EXPECT_FALSE(temporaryFilesLeft());
    // Shown but not advanced during the extraction.
    EXPECT_EQ(progress.events, (std::vector<std::string>{"open", "close"}));
}

TEST_F(Extraction, LabelsEveryUsefulCode) {
    const std::vector<std::pair<int, std::string_view>> labels = {{1, "Ouverture Session"},
                                                                  {2, "Fermeture Session"},
                                                                  {3, "Début de navigation"_cp},
                                                                  {4, "Fin de navigation"},
                                                                  {5, "Début de notes"_cp},
                                                                  {6, "Fin de notes"},
                                                                  {10, "Appel page"},
                                                                  {13, "Fin page"},
                                                                  {14, "Page affichée"_cp},
                                                                  {30, "Ouverture Fenêtre"_cp},
                                                                  {32, "Fermeture Fenêtre"_cp},
                                                                  {41, "Clic"}};
    for (const auto& [code, label] : labels) EXPECT_EQ(codeLabel(EventCode{code}), label) << code;
    for (int code : {0, 7, 11, 12, 20, 31, 40, -1})
        EXPECT_EQ(codeLabel(EventCode{code}), "") << code;
}

struct ExtractionFailure {
    const char* name;
    std::string trace;        // the trace file's bytes; empty: no trace file
    std::string failingPath;  // a path text whose every operation fails
    std::string kept;         // the events kept afterwards, as keptLines gives them
};

class ExtractionFailures : public AnalysisTest,
                           public ::testing::WithParamInterface<ExtractionFailure> {};

TEST_P(ExtractionFailures, EndTheExtractionWithItsMessage) {
    const auto& c = GetParam();
    if (!c.trace.empty()) dir.write("Users/dupont/dupont.csv", c.trace);
    fs.failPathContaining = c.failingPath;
    extract({"12/03/2002 10:00:00"});
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "Problème rencontré (garder_evt_utiles)"_cp);
    EXPECT_EQ(dialogs.messages[0].icon, Icon::Error);
    EXPECT_EQ(dialogs.messages[0].title, "");
    EXPECT_EQ(keptLines(), c.kept);
    EXPECT_FALSE(temporaryFilesLeft());
}

const std::string kHead = crlf({"version 4.3", "dupont"});
const std::string kOpening = R"("4","12/03/2002","10:00:00",1,"Ouverture Session",0,"ouverture")";

INSTANTIATE_TEST_SUITE_P(
    Cases, ExtractionFailures,
    ::testing::Values(ExtractionFailure{"TraceMissing", "", "", ""},
                      ExtractionFailure{
                          "TraceCutInsideAnEvent",
                          kHead +
                              crlf({pageCall("09:00:00", 1, "http://a.fr/"), opening("10:00:00")}) +
                              R"("12/03/2002","10:00:01",10,"DNav",1,"origine : lien")",
                          "", kHead + crlf({kOpening})},
                      ExtractionFailure{"TraceNotReadable", kHead + crlf({opening("10:00:00")}),
                                        "dupont.csv", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Extraction, ReferencesAreSixteenBitCounters) {
    // A trace of 32 767 lines is the format's limit; one line more is an error.
    for (int extra : {0, 1}) {
        std::vector<std::string> events{opening("10:00:00")};
        events.resize(32765 + extra, marker("10:00:01", 11));
        writeTrace(events);
        dialogs.messages.clear();
        extract({"12/03/2002 10:00:00"});
        EXPECT_EQ(dialogs.messages.size(), static_cast<std::size_t>(extra)) << extra;
    }
}

}  // namespace
}  // namespace tovik::testing
