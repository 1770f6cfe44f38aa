#include "export/data_package.h"

#include <cstdio>

#include "export/export_cells.h"
#include "text/cp1252.h"

namespace tovik {

namespace {

// Date-times as the trace records them: local time, no zone.
constexpr std::string_view kDateTimeFormat = "%Y-%m-%dT%H:%M:%S";

std::string_view typeName(ColumnType type) {
    switch (type) {
        case ColumnType::String:
            return "string";
        case ColumnType::Integer:
            return "integer";
        case ColumnType::Number:
            return "number";
        case ColumnType::Boolean:
            return "boolean";
        case ColumnType::DateTime:
            return "datetime";
    }
    return "string";
}

std::string stringList(const std::vector<std::string>& names) {
    std::string out = "[";
    for (std::size_t k = 0; k < names.size(); ++k) {
        if (k > 0) out += ", ";
        out += jsonString(names[k]);
    }
    return out + "]";
}

std::string field(const ExportColumn& column) {
    std::string out = "          {\"name\": " + jsonString(column.name) +
                      ", \"type\": " + jsonString(typeName(column.type));
    if (column.type == ColumnType::DateTime) out += ", \"format\": " + jsonString(kDateTimeFormat);
    if (column.type == ColumnType::Boolean)
        out += R"(, "trueValues": ["true"], "falseValues": ["false"])";
    out += ", \"unit\": ";
    out += column.unit.empty() ? std::string("null") : jsonString(column.unit);
    out += ", \"description\": " + jsonString(textCell(column.description)) + "}";
    return out;
}

std::string schema(const CsvTable& table) {
    std::string out = "        \"fields\": [\n";
    for (std::size_t k = 0; k < table.columns.size(); ++k)
        out += field(table.columns[k]) + (k + 1 < table.columns.size() ? ",\n" : "\n");
    out += "        ],\n";
    out += "        \"missingValues\": [\"\"],\n";
    out += "        \"primaryKey\": " + stringList(table.primaryKey);
    if (!table.foreignKeys.empty()) {
        out += ",\n        \"foreignKeys\": [\n";
        for (std::size_t k = 0; k < table.foreignKeys.size(); ++k) {
            const auto& key = table.foreignKeys[k];
            out += R"(          {"fields": )" + stringList(key.fields) +
                   R"(, "reference": {"resource": )" + jsonString(key.table) + R"(, "fields": )" +
                   stringList(key.tableFields) + "}}";
            out += k + 1 < table.foreignKeys.size() ? ",\n" : "\n";
        }
        out += "        ]";
    }
    return out + "\n";
}

std::string resource(const CsvTable& table) {
    std::string out = "    {\n";
    out += "      \"name\": " + jsonString(table.name) + ",\n";
    out += "      \"path\": " + jsonString(table.name + ".csv") + ",\n";
    out += "      \"profile\": \"tabular-data-resource\",\n";
    out += "      \"description\": " + jsonString(textCell(table.description)) + ",\n";
    out += "      \"format\": \"csv\",\n";
    out += "      \"mediatype\": \"text/csv\",\n";
    out += "      \"encoding\": \"utf-8\",\n";
    out +=
        "      \"dialect\": {\"delimiter\": \",\", \"doubleQuote\": true, \"header\": true, "
        "\"lineTerminator\": \"\\r\\n\", \"quoteChar\": \"\\\"\"},\n";
    out += "      \"schema\": {\n" + schema(table) + "      }\n";
    return out + "    }";
}

}  // namespace

std::string jsonString(std::string_view utf8) {
    std::string out = "\"";
    for (char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

std::string formatDataPackage(const std::vector<CsvTable>& tables) {
    std::string out = "{\n";
    out += "  \"profile\": \"tabular-data-package\",\n";
    out += "  \"name\": \"tovik-at-export\",\n";
    out += "  \"title\": " + jsonString(textCell("Recherches enregistrées avec TOVIK"_cp)) + ",\n";
    out += "  \"description\": " +
           jsonString(textCell("Séances, pages vues, requêtes, clics depuis les résultats et "
                               "mesures de recherche, définis dans l'aide de tovik-at (Mesures "
                               "de recherche)."_cp)) +
           ",\n";
    out += "  \"resources\": [\n";
    for (std::size_t k = 0; k < tables.size(); ++k)
        out += resource(tables[k]) + (k + 1 < tables.size() ? ",\n" : "\n");
    out += "  ]\n}\n";
    return out;
}

}  // namespace tovik
