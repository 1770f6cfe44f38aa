#include "trace/histo.h"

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

RecordRead readRecord(TextReader& file, HistoRecord& record) {
    std::string ident, kind;
    if (!readFields(file, {&ident, &kind})) return RecordRead::Failed;
    bool read = false;
    if (kind == "S") {
        RequeteSite r;
        read = readFields(
            file, {&r.Site, &r.Reste, &r.Cadre, &r.URL, &r.Jour, &r.Heure, &r.FichierHTMLLocal});
        r.Ident = ident;
        record = std::move(r);
    } else if (kind == "O") {
        RequeteSession r;
        read = readFields(file, {&r.Session, &r.Jour, &r.Heure});
        r.Ident = ident;
        record = std::move(r);
    } else if (kind == "M") {
        RequeteMoteur r;
        read = readFields(file, {&r.NomMoteur, &r.TypeRech, &r.EqRech, &r.Autre, &r.URL, &r.Jour,
                                 &r.Heure, &r.FichierHTMLLocal, &r.Paquet, &r.Theme});
        r.Ident = ident;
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

void Histo::ReadFromFile(Env& env, std::string_view FullFileName) {
    auto fail = [&] {
        env.dialogs.message(
            std::string("Création de l'historique : "_cp) + std::string(FullFileName), Icon::None);
        if (NewHistoFromFile) NewHistoFromFile();
    };
    FsStatus status;
    auto file = openTextReader(env.fs, FullFileName, status);
    std::string header;
    if (!file || !file->readLine(header) || !file->readLine(header) || file->failed())
        return fail();
    while (!file->atEnd()) {
        HistoRecord record;
        switch (readRecord(*file, record)) {
            case RecordRead::OldVersion:
                return showOldVersion(env.dialogs);
            case RecordRead::Failed:
                return fail();
            case RecordRead::Read:
                break;
        }
        if (!Add(std::move(record))) return fail();
    }
    if (file->failed()) fail();
}

bool Histo::Add(HistoRecord record) {
    std::string key = std::to_string(Count());
    auto [it, added] = keys_.try_emplace(key, slots_.size());
    if (!added) return false;
    slots_.push_back({std::move(key), std::move(record)});
    positions_.push();
    return true;
}

std::size_t Histo::slotOf(std::int32_t position) const {
    if (position < 1) return LivePositions::npos;
    return positions_.slotAt(static_cast<std::size_t>(position));
}

const HistoRecord* Histo::Item(std::int32_t position) const {
    std::size_t slot = slotOf(position);
    return slot == LivePositions::npos ? nullptr : &slots_[slot].record;
}

const HistoRecord* Histo::Item(std::string_view key) const {
    auto it = keys_.find(std::string(key));
    return it == keys_.end() ? nullptr : &slots_[it->second].record;
}

bool Histo::Remove(std::int32_t position) {
    std::size_t slot = slotOf(position);
    if (slot == LivePositions::npos) return false;
    removeSlot(slot);
    return true;
}

bool Histo::Remove(std::string_view key) {
    auto it = keys_.find(std::string(key));
    if (it == keys_.end()) return false;
    removeSlot(it->second);
    return true;
}

void Histo::removeSlot(std::size_t slot) {
    Slot& s = slots_[slot];
    keys_.erase(s.key);
    s.present = false;
    s.record = {};
    positions_.erase(slot);
    compact();
}

void Histo::compact() {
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

void Histo::Clear() {
    slots_.clear();
    keys_.clear();
    positions_.clear();
    if (HistoCleared) HistoCleared();
}

}  // namespace tovik
