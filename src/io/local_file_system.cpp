#include "io/local_file_system.h"

#include "text/cp1252.h"

namespace tovik {

namespace {

std::string logicalToHost(std::string_view logical) {
    return toUtf8(logical);
}

std::optional<std::string> hostToLogical(std::string_view host) {
    std::string logical;
    // A name that Windows-1252 cannot spell cannot be named by the logic either.
    if (!fromUtf8(host, logical)) return std::nullopt;
    return logical;
}

}  // namespace

NameEncoding windows1252Names() {
    return {logicalToHost, hostToLogical};
}

}  // namespace tovik
