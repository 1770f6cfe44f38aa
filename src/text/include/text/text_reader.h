// Reading the field-by-field files (trace, history, users list, event table) and the item-by-item
// files (tovik.ini, pub.txt) from a stream of bytes.
//
// The file is one stream of fields: a line end only ends a field. Blanks before a field are
// skipped; a field that begins with a double quote runs to the next double quote (across line
// ends: a page title may hold a line break and must come back whole), and the text between that
// quote and the next comma or line end is dropped; any other field runs to the next comma or line
// end, trailing blanks removed; an empty line is one empty field. Line ends are CR LF, a bare LF
// or a bare CR.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace tovik {

// Where a TextReader takes its bytes from when they are not all in memory (an open file).
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Reads up to `size` bytes; 0 at the end or on a failure (see failed()).
    virtual std::size_t read(char* buffer, std::size_t size) = 0;
    virtual bool failed() const = 0;
};

class TextReader {
public:
    // Reads from a source (which it owns).
    explicit TextReader(std::unique_ptr<ByteSource> source);
    // Reads from bytes held in memory (which must outlive the reader).
    explicit TextReader(std::string_view bytes);

    // True when no byte is left.
    bool atEnd();
    // True when the underlying file reported a read failure.
    bool failed() const { return failed_; }

    // A whole line without its line end; false at the end of the stream.
    bool readLine(std::string& line);
    // One field; false when the stream ends before a field begins.
    bool readField(std::string& field);
    // The same, appended to `out`: the parts of a field that several fields make need no copy.
    bool appendField(std::string& out);
    // One item of tovik.ini or pub.txt: a field trimmed of spaces at both ends.
    bool readItem(std::string& item);

private:
    int peek();
    int get();
    bool fill();
    void skipLineEnd(int c);
    // Appends (when out is given) the bytes up to the next byte of `stops`, which is returned and
    // left unread; -1 at the end of the stream.
    int appendUntil(std::string* out, std::string_view stops);

    std::unique_ptr<ByteSource> file_;
    std::string buffer_;
    std::string_view data_;
    std::size_t pos_ = 0;
    bool failed_ = false;
};

}  // namespace tovik
