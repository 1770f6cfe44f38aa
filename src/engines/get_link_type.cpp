#include "engines/get_link_type.h"

namespace tovik {

std::string getLinkType(std::string_view content) {
    return std::string(content.substr(0, content.find(';')));
}

}  // namespace tovik
