// One session of a searcher as the research measures see it: its page views, the queries it
// submitted and the clicks from their result pages, rebuilt from the rows of the event table and
// what the trace records beside them (origins, windows, clicked addresses). docs/class_overview.md
// defines each item.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "synthesis/query_terms.h"

namespace tovik {

// What a page view shows, from its level and engine columns.
enum class PageKind {
    Site,      // a page of a site (level "Site")
    Results,   // a result page of a query: simple, advanced, or a search within a theme
    Redirect,  // an engine's click-through page ("Appel Indirect")
    Call,      // an engine's home page, form, directory page or other page
    Local,     // a page under the users folder ("Page locale", "Rapport")
    Other,     // a page of the browser itself (no address analysed)
};

// How a page was asked for, as the trace's origin says ("origine : lien" …).
enum class Origin { Unknown, Link, Typed, Bookmark, History, Form, Other };

struct ViewedPage {
    std::size_t row = 0;                 // index of its "Fin page" row among the session's rows
    std::optional<std::size_t> callRow;  // the "Appel page" row that asked for it
    long long at = 0;                    // seconds since the session opened
    std::string date, time;
    long long calledAt = 0;  // its call (the "Fin page" row when none was found)
    std::string calledDate, calledTime;
    std::string window, url, server, level, engine, queryType, equation, packet, title;
    PageKind kind = PageKind::Other;
    Origin origin = Origin::Unknown;
    std::string originText;            // after "origine : ", as recorded
    std::optional<long long> dwell;    // the display time; none when "xxxxxxxx"
    int sequence = 0;                  // navigation sequences begun before it
    std::optional<std::size_t> query;  // the query a result page belongs to
    std::optional<std::size_t> click;  // the click whose landing page it is
    bool revisit = false;              // a site page already viewed in the session
};

enum class QueryChange {
    First,           // the session's first query
    Repeat,          // "répétition": the same terms on the same engine
    OtherEngine,     // "même requête, autre moteur"
    Return,          // "retour à une requête antérieure"
    Specialisation,  // terms added
    Generalisation,  // terms removed
    Reformulation,   // some terms kept, some changed
    New,             // no term in common
};

struct SubmittedQuery {
    std::size_t view = 0;  // its first result page view
    long long at = 0;      // when it was submitted (the call of that page)
    std::string date, time;
    std::string engine, queryType, equation;
    QueryTerms terms;
    QueryChange change = QueryChange::First;
    bool engineChanged = false;
    std::vector<std::size_t> resultViews;  // every view of its result pages
    std::vector<std::size_t> clicks;
};

struct ResultClick {
    std::size_t query = 0;
    std::size_t resultView = 0;  // the result page clicked on
    long long at = 0;            // the click ("Clic" row)
    std::string date, time;
    std::string address;     // the clicked address, whole
    bool newWindow = false;  // the landing page opened in another window
    bool throughRedirect = false;
    std::optional<std::size_t> landingView;
    std::optional<long long> landingDwell;  // display time of the landing page
    std::optional<long long> reading;       // landing page and the site pages followed from it
    int readingViews = 0;
    bool satisfied = false;         // reading >= 30 s
    bool satisfiedLanding = false;  // landing display time >= 30 s
};

struct SearchSession {
    int ordinal = 0;       // 1, 2, … in trace order among the user's sessions
    std::string line;      // "dd/mm/yyyy hh:mm:ss", as the session list shows it
    int sameLineRank = 1;  // 2, 3 … for a further session opened in the same second
    bool openingFiltered = false;
    std::string date, time;  // of the opening
    long long seconds = 0;   // until its closing, or its last row
    bool closed = false;
    long long navigationCount = 0, navigationSeconds = 0;
    long long noteCount = 0, noteSeconds = 0;
    std::vector<ViewedPage> views;
    std::vector<SubmittedQuery> queries;
    std::vector<ResultClick> clicks;
};

// The text of a change of query, as the overview and the export write it.
std::string_view queryChangeText(QueryChange change);
std::string_view pageKindText(PageKind kind);

}  // namespace tovik
