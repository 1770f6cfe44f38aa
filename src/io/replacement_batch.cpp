#include "io/replacement_batch.h"

namespace tovik {

void ReplacementBatch::add(std::unique_ptr<ReplacingFile> file,
                           std::function<void(FsStatus)> failed) {
    // A target written again (a session chosen twice) keeps its last file, as if each had been
    // renamed in turn; the earlier temporary file went when the later one was created.
    std::erase_if(pending_, [&](const Pending& p) { return p.file->target() == file->target(); });
    pending_.push_back({std::move(file), std::move(failed)});
}

void ReplacementBatch::commit() {
    std::vector<FileSystem::Move> moves;
    moves.reserve(pending_.size());
    for (const Pending& p : pending_)
        moves.push_back({p.file->temporaryPath(), p.file->target(), {}});
    fs_.renameAll(moves);
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        if (moves[i].status.ok())
            pending_[i].file->committed();
        else
            pending_[i].failed(moves[i].status);
    }
    pending_.clear();
}

}  // namespace tovik
