// The texts of the export's cells and files: RFC 4180 fields, ISO 8601 date-times from TOVIK's
// days, decimals with a point, JSON strings.
#include <gtest/gtest.h>

#include <string>

#include "export/csv_table.h"
#include "export/data_package.h"
#include "export/export_cells.h"
#include "text/cp1252.h"

namespace tovik {
namespace {

TEST(ExportCells, Rfc4180Fields) {
    EXPECT_EQ(csvField("volcan"), "volcan");
    EXPECT_EQ(csvField(""), "");
    EXPECT_EQ(csvField("a,b"), "\"a,b\"");
    EXPECT_EQ(csvField("l'\"Etna\""), "\"l'\"\"Etna\"\"\"");
    EXPECT_EQ(csvField("deux\r\nlignes"), "\"deux\r\nlignes\"");
    CsvTable table{
        "t",   "", {{"a", ColumnType::String, "", ""}, {"b", ColumnType::Integer, "1", ""}},
        {"a"}, {}, {{"x,y", "1"}, {"", ""}}};
    EXPECT_EQ(formatCsvTable(table), "a,b\r\n\"x,y\",1\r\n,\r\n");
}

TEST(ExportCells, DateTimesFromTheRecordedDayAndTime) {
    const struct {
        std::string date, time, cell;
    } cases[] = {
        {"03/12/2026", "09:05:07", "2026-12-03T09:05:07"},
        {"3/2/2024", "9:05:07", "2024-02-03T09:05:07"},
        {"29/02/2024", "23:59:59", "2024-02-29T23:59:59"},
        {"29/02/2023", "10:00:00", ""},  // no such day
        {"2026-12-03", "10:00:00", ""},
        {"03/12/26", "10:00:00", ""},
        {"03/12/2026", "25:00:00", ""},
        {"03/12/2026", "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(dateTimeCell(c.date, c.time), c.cell) << c.date;
}

TEST(ExportCells, NumbersTruthValuesAndTexts) {
    EXPECT_EQ(hundredthsCell(150), "1.50");
    EXPECT_EQ(hundredthsCell(5), "0.05");
    EXPECT_EQ(hundredthsCell(0), "0.00");
    EXPECT_EQ(integerCell(std::optional<long long>()), "");
    EXPECT_EQ(integerCell(std::optional<long long>(42)), "42");
    EXPECT_EQ(booleanCell(true), "true");
    EXPECT_EQ(textCell("cœur"_cp), "c\xC5\x93ur");
    EXPECT_EQ(jsonString("a\"b\\c\r\n\x01"), "\"a\\\"b\\\\c\\u000d\\u000a\\u0001\"");
}

}  // namespace
}  // namespace tovik
