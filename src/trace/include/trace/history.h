// The session history of a user: the records of <user>_Histo.csv in file order, each under the
// key "n" (the number of records held just before it was added), reachable by 1-based position
// or by key. Removing records one by one from a large history stays cheap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/env.h"
#include "trace/history_record.h"
#include "trace/live_positions.h"

namespace tovik {

class History {
    struct Slot {
        std::string key;
        HistoryRecord record;
        bool present = true;
    };

public:
    // Appends the records of a history file. An unknown kind letter (a history of an earlier
    // TOVIK) and any other failure are reported here; the records read before stay.
    void readFromFile(Env& env, std::string_view path);

    // Adds a record at the end under the key count(); false (nothing added) when a removal has
    // left that key in use.
    bool add(HistoryRecord record);

    std::int32_t count() const { return static_cast<std::int32_t>(positions_.count()); }
    // Null when the position (1-based) or the key matches nothing.
    const HistoryRecord* item(std::int32_t position) const;
    const HistoryRecord* item(std::string_view key) const;
    // False when the position or the key matches nothing.
    bool remove(std::int32_t position);
    bool remove(std::string_view key);
    // Removes every record, then raises historyCleared.
    void clear();

    std::int32_t lastSessionIndex = 0;
    bool analyzed = false;

    // Nothing in the system subscribes to these; recordAdded is never raised.
    std::function<void()> recordAdded;
    std::function<void()> historyCleared;
    std::function<void()> newHistoryFromFile;

    // The records in order.
    class RecordIterator {
    public:
        RecordIterator(const std::vector<Slot>* slots, std::size_t i) : slots_(slots), i_(i) {
            skipAbsent();
        }
        const HistoryRecord& operator*() const { return (*slots_)[i_].record; }
        const HistoryRecord* operator->() const { return &(*slots_)[i_].record; }
        RecordIterator& operator++() {
            ++i_;
            skipAbsent();
            return *this;
        }
        bool operator==(const RecordIterator& o) const { return i_ == o.i_; }

    private:
        void skipAbsent() {
            while (i_ < slots_->size() && !(*slots_)[i_].present) ++i_;
        }
        const std::vector<Slot>* slots_;
        std::size_t i_;
    };
    RecordIterator begin() const { return {&slots_, 0}; }
    RecordIterator end() const { return {&slots_, slots_.size()}; }

private:
    std::size_t slotOf(std::int32_t position) const;
    void removeSlot(std::size_t slot);
    // Drops the absent slots once they outnumber the present ones.
    void compact();

    std::vector<Slot> slots_;
    std::unordered_map<std::string, std::size_t> keys_;
    LivePositions positions_;
};

}  // namespace tovik
