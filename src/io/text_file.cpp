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

Opened<TextReader> openTextReader(const FileSystem& fs, std::string_view path) {
    Opened<InputFile> in = fs.openRead(path);
    if (!in.file) return {nullptr, in.status};
    return {std::make_unique<TextReader>(std::make_unique<FileSource>(std::move(in.file))), {}};
}

}  // namespace tovik
