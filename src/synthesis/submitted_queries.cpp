#include <map>
#include <optional>

#include "search_session_steps.h"
#include "text/text.h"

namespace tovik {

namespace {

// Two result pages of one query: the same engine, kind of query and equation.
std::string queryKey(const ViewedPage& view) {
    return toLower(view.engine) + '\t' + toLower(view.queryType) + '\t' + toLower(view.equation);
}

// A result page is one more page of a query already submitted when the searcher came back to it
// through the history, or followed a link from a result page of that query in the same window
// (another packet); any other result page is a query submitted: from a form, a typed address, a
// bookmark, or a link to another query.
bool continuesQuery(const ViewedPage& view, const std::string& key,
                    const std::map<std::string, std::string>& lastKeyByWindow) {
    if (view.origin == Origin::History) return true;
    if (view.origin == Origin::Typed || view.origin == Origin::Bookmark ||
        view.origin == Origin::Form)
        return false;
    auto last = lastKeyByWindow.find(view.window);
    return last != lastKeyByWindow.end() && last->second == key;
}

QueryChange changeOf(const std::vector<SubmittedQuery>& queries, const SubmittedQuery& query) {
    if (queries.empty()) return QueryChange::First;
    const SubmittedQuery& previous = queries.back();
    if (query.terms == previous.terms)
        return equalsNoCase(query.engine, previous.engine) ? QueryChange::Repeat
                                                           : QueryChange::OtherEngine;
    for (std::size_t k = 0; k + 1 < queries.size(); ++k)
        if (queries[k].terms == query.terms) return QueryChange::Return;
    switch (classifyReformulation(previous.terms, query.terms)) {
        case Reformulation::Specialisation:
            return QueryChange::Specialisation;
        case Reformulation::Generalisation:
            return QueryChange::Generalisation;
        case Reformulation::Change:
            return QueryChange::Reformulation;
        default:
            return QueryChange::New;
    }
}

SubmittedQuery submitted(const SearchSession& session, std::size_t index,
                         const QueryTermReader& reader) {
    const ViewedPage& view = session.views[index];
    SubmittedQuery query;
    query.view = index;
    query.at = view.calledAt;
    query.date = view.calledDate;
    query.time = view.calledTime;
    query.engine = view.engine;
    query.queryType = view.queryType;
    query.equation = view.equation;
    query.terms = reader.terms(view.equation);
    query.change = changeOf(session.queries, query);
    query.engineChanged =
        !session.queries.empty() && !equalsNoCase(session.queries.back().engine, view.engine);
    return query;
}

}  // namespace

void findQueries(SearchSession& session, const QueryTermReader& reader) {
    std::map<std::string, std::size_t> latestByKey;      // query key → query
    std::map<std::string, std::string> lastKeyByWindow;  // window → key of its last result page
    for (std::size_t i = 0; i < session.views.size(); ++i) {
        ViewedPage& view = session.views[i];
        if (view.kind != PageKind::Results) continue;
        const std::string key = queryKey(view);
        auto known = latestByKey.find(key);
        std::size_t q = 0;
        if (known != latestByKey.end() && continuesQuery(view, key, lastKeyByWindow)) {
            q = known->second;
        } else {
            q = session.queries.size();
            session.queries.push_back(submitted(session, i, reader));
            latestByKey[key] = q;
        }
        session.queries[q].resultViews.push_back(i);
        view.query = q;
        lastKeyByWindow[view.window] = key;
    }
}

}  // namespace tovik
