#include "engines/type_lien.h"

namespace tovik {

std::string GetTypeLien(std::string_view content) {
    return std::string(content.substr(0, content.find(';')));
}

}  // namespace tovik
