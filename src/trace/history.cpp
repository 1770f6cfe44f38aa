#include "trace/history.h"

#include "io/text_file.h"
#include "text/cp1252.h"
#include "text/text_reader.h"

namespace tovik {

namespace {

// Reads the given fields one after another; line ends are only field ends.
bool readFields(TextReader& file, std::initializer_list<std::string*> fields) {
    for (std::string* field : fields)
        if (!file.readField(*field) || file.failed()) return false;
    return true;
}

enum class RecordRead { Read, OldVersion, Failed };

RecordRead readRecord(TextReader& file, HistoryRecord& record) {
    std::string ident, kind;
    if (!readFields(file, {&ident, &kind})) return RecordRead::Failed;
    bool read = false;
    if (kind == "S") {
        PageRecord r;
        read =
            readFields(file, {&r.site, &r.rest, &r.frame, &r.url, &r.date, &r.time, &r.savedCopy});
        r.key = ident;
        record = std::move(r);
    } else if (kind == "O") {
        SessionRecord r;
        read = readFields(file, {&r.session, &r.date, &r.time});
        r.key = ident;
        record = std::move(r);
    } else if (kind == "M") {
        EngineQuery r;
        read = readFields(file, {&r.engineName, &r.queryKind, &r.searchEquation, &r.other, &r.url,
                                 &r.date, &r.time, &r.savedCopy, &r.packet, &r.theme});
        r.key = ident;
        record = std::move(r);
    } else {
        return RecordRead::OldVersion;
    }
    return read ? RecordRead::Read : RecordRead::Failed;
}

void showOldVersion(Dialogs& dialogs) {
    dialogs.message(
        "Le fichier HISTORIQUE correspond à\r\nune version précédente.\r\n\r\n"
        "Ce fichier doit être recréé à partir des TRACES."_cp,
        Icon::None);
}

}  // namespace

void History::readFromFile(Env& env, std::string_view path) {
    auto fail = [&] {
        env.dialogs.message(std::string("Création de l'historique : "_cp) + std::string(path),
                            Icon::None);
        if (newHistoryFromFile) newHistoryFromFile();
    };
    auto file = openTextReader(env.fs, path).file;
    std::string header;
    if (!file || !file->readLine(header) || !file->readLine(header) || file->failed())
        return fail();
    while (!file->atEnd()) {
        HistoryRecord record;
        switch (readRecord(*file, record)) {
            case RecordRead::OldVersion:
                return showOldVersion(env.dialogs);
            case RecordRead::Failed:
                return fail();
            case RecordRead::Read:
                break;
        }
        if (!add(std::move(record))) return fail();
    }
    if (file->failed()) fail();
}

bool History::add(HistoryRecord record) {
    std::string key = std::to_string(count());
    auto [it, added] = keys_.try_emplace(key, slots_.size());
    if (!added) return false;
    slots_.push_back({std::move(key), std::move(record)});
    positions_.push();
    return true;
}

std::size_t History::slotOf(std::int32_t position) const {
    if (position < 1) return LivePositions::kNoSlot;
    return positions_.slotAt(static_cast<std::size_t>(position));
}

const HistoryRecord* History::item(std::int32_t position) const {
    std::size_t slot = slotOf(position);
    return slot == LivePositions::kNoSlot ? nullptr : &slots_[slot].record;
}

const HistoryRecord* History::item(std::string_view key) const {
    auto it = keys_.find(std::string(key));
    return it == keys_.end() ? nullptr : &slots_[it->second].record;
}

bool History::remove(std::int32_t position) {
    std::size_t slot = slotOf(position);
    if (slot == LivePositions::kNoSlot) return false;
    removeSlot(slot);
    return true;
}

bool History::remove(std::string_view key) {
    auto it = keys_.find(std::string(key));
    if (it == keys_.end()) return false;
    removeSlot(it->second);
    return true;
}

void History::removeSlot(std::size_t slot) {
    Slot& s = slots_[slot];
    keys_.erase(s.key);
    s.present = false;
    s.record = {};
    positions_.erase(slot);
    compact();
}

void History::compact() {
    if (slots_.size() < 64 || positions_.count() * 2 > slots_.size()) return;
    std::vector<Slot> kept;
    kept.reserve(positions_.count());
    for (Slot& s : slots_)
        if (s.present) kept.push_back(std::move(s));
    slots_ = std::move(kept);
    positions_.clear();
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        keys_[slots_[i].key] = i;
        positions_.push();
    }
}

void History::clear() {
    slots_.clear();
    keys_.clear();
    positions_.clear();
    if (historyCleared) historyCleared();
}

}  // namespace tovik
