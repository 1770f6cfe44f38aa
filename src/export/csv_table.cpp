#include "export/csv_table.h"

namespace tovik {

namespace {

void appendLine(std::string& out, const std::vector<std::string>& fields) {
    for (std::size_t k = 0; k < fields.size(); ++k) {
        if (k > 0) out += ',';
        out += csvField(fields[k]);
    }
    out += "\r\n";
}

}  // namespace

std::string csvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
    return out;
}

std::string formatCsvTable(const CsvTable& table) {
    std::string out;
    std::vector<std::string> titles;
    titles.reserve(table.columns.size());
    for (const ExportColumn& column : table.columns) titles.emplace_back(column.name);
    appendLine(out, titles);
    for (const auto& row : table.rows) appendLine(out, row);
    return out;
}

}  // namespace tovik
