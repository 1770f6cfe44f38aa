#include "trace/histo_records.h"

namespace tovik {

std::string reqString(std::int32_t code) {
    if (code == 1) return "OSess";
    if (code == 2) return "FSess";
    return {};
}

}  // namespace tovik
