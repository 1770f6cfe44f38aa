// The advertisement filter list pub.txt: texts whose presence in an event's content marks it as
// an advertisement. Section [TYPE 1] is compared with case, [TYPE 2] without regard to case.
#pragma once

#include <string>
#include <string_view>

#include "config/ad_filter.h"
#include "platform/env.h"

namespace tovik {

// Reads <adFilterFolder>\pub.txt into `adFilter` (emptied first). Every entry is kept, however
// many. When the file cannot be opened or read, warns that it was not found; the lists then stay as
// read.
void loadAdFilter(Env& env, const std::string& adFilterFolder, AdFilter& adFilter);

// Whether the content holds an entry of [TYPE 1] (with case) / of [TYPE 2] (without case).
bool isAdType1(const AdFilter& adFilter, std::string_view content);
bool isAdType2(const AdFilter& adFilter, std::string_view content);

}  // namespace tovik
