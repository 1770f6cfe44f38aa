// What the engine and the site syntheses of a file share: the distinct pages of the rows a
// synthesis keeps, in order of first display and group by group, with that synthesis's totals;
// and the detailed section that lists the groups, each name written where it changes.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "synthesis/group_by_name.h"
#include "synthesis/page_visits.h"
#include "synthesis/retained_row.h"
#include "text/csv_line.h"

namespace tovik {

template <typename Page, typename Totals>
struct PageSynthesis {
    std::vector<Page> pages;    // in order of first display
    std::vector<Page> grouped;  // name by name (engine by engine, site by site)
    Totals totals;
};

// Each address of the rows that `keeps` once, at its first display, as `entryOf` makes it from
// the row and the address's displays. A row not kept does not list its address.
template <typename Page, typename Keeps, typename EntryOf>
std::vector<Page> listDistinctPages(const RetainedRows& rows, const PageVisits& visits, Keeps keeps,
                                    EntryOf entryOf) {
    std::vector<Page> pages;
    std::unordered_set<std::string_view> listed;
    for (const auto& row : rows) {
        if (!keeps(row) || !listed.insert(row.url).second) continue;
        pages.push_back(entryOf(row, visits.of(row.url)));
    }
    return pages;
}

// The synthesis of `pages`: their totals as `totalsOf` counts them, and the pages grouped by the
// name `nameOf` gives them.
template <typename Page, typename NameOf, typename TotalsOf>
auto synthesizePages(std::vector<Page> pages, NameOf nameOf, TotalsOf totalsOf)
    -> PageSynthesis<Page, std::invoke_result_t<TotalsOf, const std::vector<Page>&>> {
    PageSynthesis<Page, std::invoke_result_t<TotalsOf, const std::vector<Page>&>> result;
    result.totals = totalsOf(pages);
    result.grouped = groupByName(pages, nameOf);
    result.pages = std::move(pages);
    return result;
}

// The detailed section `title`, appended to `out`: an empty line, the title, an empty line, the
// column titles, then a line a page as `lineOf(page, name)` writes it, `name` being the page's
// name where it differs from the page before and the empty text within a group.
template <typename Page, typename NameOf, typename LineOf>
void writeGroupedPages(std::string& out, std::string_view title, const CsvLine& columns,
                       const std::vector<Page>& grouped, NameOf nameOf, LineOf lineOf) {
    out += CsvLine().text("").line();
    out += CsvLine().text(title).line();
    out += CsvLine().text("").line();
    out += columns.line();
    const Page* previous = nullptr;
    for (const auto& page : grouped) {
        // Case counts: a page of another case form within a group shows its own form.
        const bool first = !previous || nameOf(page) != nameOf(*previous);
        out += lineOf(page, first ? std::string_view(nameOf(page)) : std::string_view());
        previous = &page;
    }
}

}  // namespace tovik
