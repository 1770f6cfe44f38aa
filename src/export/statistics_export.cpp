#include "export/statistics_export.h"

#include "export/data_package.h"

namespace tovik {

std::vector<ExportFile> statisticsExport(const std::vector<ExportUser>& users) {
    const std::vector<CsvTable> tables = tidyTables(users);
    std::vector<ExportFile> files;
    files.reserve(tables.size() + 1);
    for (const CsvTable& table : tables)
        files.push_back({table.name + ".csv", formatCsvTable(table)});
    files.push_back({"datapackage.json", formatDataPackage(tables)});
    return files;
}

}  // namespace tovik
