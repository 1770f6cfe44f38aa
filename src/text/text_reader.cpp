#include "text/text_reader.h"

#include <cstring>

#include "text/text.h"

namespace tovik {

namespace {
constexpr std::size_t kChunk = 1 << 16;
}

TextReader::TextReader(std::unique_ptr<ByteSource> source) : file_(std::move(source)) {}

TextReader::TextReader(std::string_view bytes) : data_(bytes) {}

bool TextReader::fill() {
    if (!file_ || failed_) return false;
    buffer_.resize(kChunk);
    std::size_t n = file_->read(buffer_.data(), buffer_.size());
    if (n == 0) {
        if (file_->failed()) failed_ = true;
        buffer_.clear();
        data_ = {};
        pos_ = 0;
        return false;
    }
    buffer_.resize(n);
    data_ = buffer_;
    pos_ = 0;
    return true;
}

int TextReader::peek() {
    if (pos_ >= data_.size() && !fill()) return -1;
    return static_cast<unsigned char>(data_[pos_]);
}

int TextReader::get() {
    int c = peek();
    if (c >= 0) ++pos_;
    return c;
}

bool TextReader::atEnd() {
    return peek() < 0;
}

int TextReader::appendUntil(std::string* out, std::string_view stops) {
    for (;;) {
        if (pos_ >= data_.size() && !fill()) return -1;
        // A plain scan: the stop sets have one to three bytes (asserted by the callers' literals),
        // and find_first_of would search the set once per byte of the text.
        const char* begin = data_.data() + pos_;
        const char* end = data_.data() + data_.size();
        const char* p = begin;
        if (stops.size() == 1) {
            p = static_cast<const char*>(std::memchr(begin, stops[0], end - begin));
            if (!p) p = end;
        } else {
            const char a = stops[0], b = stops[1], c = stops.size() > 2 ? stops[2] : stops[1];
            while (p < end && *p != a && *p != b && *p != c) ++p;
        }
        if (out) out->append(begin, p);
        pos_ += static_cast<std::size_t>(p - begin);
        if (p < end) return static_cast<unsigned char>(*p);
    }
}

void TextReader::skipLineEnd(int c) {
    if (c == '\r' && peek() == '\n') get();
}

bool TextReader::readLine(std::string& line) {
    line.clear();
    int c = get();
    if (c < 0) return false;
    if (c != '\r' && c != '\n') {
        line += static_cast<char>(c);
        c = appendUntil(&line, "\r\n");
        get();
    }
    skipLineEnd(c);
    return true;
}

bool TextReader::readField(std::string& field) {
    field.clear();
    return appendField(field);
}

bool TextReader::appendField(std::string& out) {
    int c = peek();
    while (c == ' ') {
        get();
        c = peek();
    }
    if (c < 0) return false;
    if (c == '"') {
        get();
        appendUntil(&out, "\"");
        get();
        // What stands between the closing quote and the field's end is dropped; nearly always
        // nothing does.
        c = peek();
        if (c >= 0 && c != ',' && c != '\r' && c != '\n') c = appendUntil(nullptr, ",\r\n");
        get();
        skipLineEnd(c);
        return true;
    }
    const std::size_t start = out.size();
    c = appendUntil(&out, ",\r\n");
    get();
    skipLineEnd(c);
    out.erase(start + trimRightSpaces(std::string_view(out).substr(start)).size());
    return true;
}

bool TextReader::readItem(std::string& item) {
    if (!readField(item)) return false;
    std::string_view trimmed = trimSpaces(item);
    item = std::string(trimmed);
    return true;
}

}  // namespace tovik
