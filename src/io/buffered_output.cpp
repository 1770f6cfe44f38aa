#include "io/buffered_output.h"

namespace tovik {

bool BufferedOutput::write(std::string_view bytes) {
    pending_ += bytes;
    if (pending_.size() >= kBlock) return flush();
    return ok_;
}

bool BufferedOutput::flush() {
    if (!file_) return false;
    if (!pending_.empty() && ok_) {
        ok_ = file_->write(pending_);
        if (!ok_) noteFailure();
    }
    pending_.clear();
    return ok_;
}

void BufferedOutput::noteFailure() {
    failure_ = file_->failure();
    if (failure_.ok()) failure_ = FsStatus::failure(FsError::Other);
}

bool BufferedOutput::close() {
    if (!file_) return ok_;
    flush();
    if (!file_->close() && ok_) {
        ok_ = false;
        noteFailure();
    }
    file_.reset();
    return ok_;
}

}  // namespace tovik
