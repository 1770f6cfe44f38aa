#include "io/text_file.h"

namespace tovik {

namespace {

class FileSource final : public ByteSource {
public:
    explicit FileSource(std::unique_ptr<InputFile> file) : file_(std::move(file)) {}
    std::size_t read(char* buffer, std::size_t size) override { return file_->read(buffer, size); }
    bool failed() const override { return file_->failed(); }

private:
    std::unique_ptr<InputFile> file_;
};

}  // namespace

std::unique_ptr<TextReader> openTextReader(const FileSystem& fs, std::string_view path,
                                           FsStatus& status) {
    auto file = fs.openRead(path, status);
    if (!file) return nullptr;
    return std::make_unique<TextReader>(std::make_unique<FileSource>(std::move(file)));
}

}  // namespace tovik
