#include "io/buffered_output.h"

namespace tovik {

bool BufferedOutput::write(std::string_view bytes) {
    pending_ += bytes;
    if (pending_.size() >= kBlock) return flush();
    return ok_;
}

bool BufferedOutput::flush() {
    if (!file_) return false;
    if (!pending_.empty() && ok_) ok_ = file_->write(pending_);
    pending_.clear();
    return ok_;
}

bool BufferedOutput::close() {
    if (!file_) return ok_;
    flush();
    if (!file_->close()) ok_ = false;
    file_.reset();
    return ok_;
}

}  // namespace tovik
