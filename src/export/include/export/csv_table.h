// One table of the export for statistics: its columns, as the data package describes them, and
// its rows, written as RFC 4180 comma-separated values (UTF-8, header line, CR LF line ends).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tovik {

// The Frictionless Table Schema types the export uses.
enum class ColumnType { String, Integer, Number, Boolean, DateTime };

struct ExportColumn {
    std::string_view name;
    ColumnType type;
    std::string_view unit;         // "s", "1"; empty for texts, truth values and date-times
    std::string_view description;  // one French sentence (Windows-1252)
};

struct CsvTable {
    std::string name;  // the resource name; the file is name + ".csv"
    std::string_view description;
    std::vector<ExportColumn> columns;
    std::vector<std::string> primaryKey;
    struct ForeignKey {
        std::vector<std::string> fields;
        std::string table;
        std::vector<std::string> tableFields;
    };
    std::vector<ForeignKey> foreignKeys;
    // Each row holds one UTF-8 text per column; an empty text is a missing value.
    std::vector<std::vector<std::string>> rows;
};

// One field as RFC 4180 writes it: between double quotes, inner quotes doubled, when it holds a
// comma, a double quote or a line break; as it stands otherwise.
std::string csvField(std::string_view text);

// The header line and every row, each line ended by CR LF.
std::string formatCsvTable(const CsvTable& table);

}  // namespace tovik
