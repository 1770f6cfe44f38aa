// datapackage.json: the Frictionless Data Package that describes the export's tables (Tabular
// Data Package, Table Schema): each file, its dialect, and each column's name, type, unit and
// description, with the keys that join the tables. The same tables give the same bytes.
#pragma once

#include <string>
#include <vector>

#include "export/csv_table.h"

namespace tovik {

std::string formatDataPackage(const std::vector<CsvTable>& tables);

// A JSON string of a UTF-8 text, quotes included.
std::string jsonString(std::string_view utf8);

}  // namespace tovik
