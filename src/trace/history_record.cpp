#include "trace/history_record.h"

namespace tovik {

std::string sessionShortName(std::int32_t code) {
    if (code == 1) return "OSess";
    if (code == 2) return "FSess";
    return {};
}

}  // namespace tovik
