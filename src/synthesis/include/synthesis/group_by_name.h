// Engines and sites are told apart by name without regard to case: names that differ only in case
// make one engine (one site), and every page of either form joins that one group, so that no page
// is lost from the detailed lists.
#pragma once

#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "text/text_hash.h"

namespace tovik {

// The entries group by group, groups in the order of their first entry, entries of a group in
// list order. `name` gives the name of an entry.
template <typename Entry, typename NameOf>
std::vector<Entry> groupByName(const std::vector<Entry>& entries, NameOf name) {
    // Keyed by views of the entries' own names: no name is copied.
    std::unordered_map<std::string_view, std::size_t, NoCaseHash, NoCaseEqual> groupOf;
    std::vector<std::vector<const Entry*>> groups;
    for (const auto& entry : entries) {
        auto [it, added] = groupOf.try_emplace(std::string_view(name(entry)), groups.size());
        if (added) groups.emplace_back();
        groups[it->second].push_back(&entry);
    }
    std::vector<Entry> grouped;
    grouped.reserve(entries.size());
    for (const auto& group : groups)
        for (const Entry* entry : group) grouped.push_back(*entry);
    return grouped;
}

// The number of names that differ without regard to case.
template <typename Entry, typename NameOf>
int countDistinctNames(const std::vector<Entry>& entries, NameOf name) {
    std::unordered_set<std::string_view, NoCaseHash, NoCaseEqual> seen;
    for (const auto& entry : entries) seen.insert(std::string_view(name(entry)));
    return static_cast<int>(seen.size());
}

}  // namespace tovik
