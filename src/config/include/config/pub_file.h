// The advertisement filter list pub.txt: texts whose presence in an event's content marks it as
// an advertisement. Section [TYPE 1] is compared with case, [TYPE 2] without regard to case.
#pragma once

#include <string>
#include <string_view>

#include "config/pub_filter.h"
#include "platform/env.h"

namespace tovik {

// Reads <pubPath>\pub.txt into `pub` (emptied first). Every entry is kept, however many. When the
// file cannot be opened or read, warns that it was not found; the lists then stay as read.
void LoadPubFile(Env& env, const std::string& pubPath, PubFilter& pub);

// Whether the content holds an entry of [TYPE 1] (with case) / of [TYPE 2] (without case).
bool IsPubType1(const PubFilter& pub, std::string_view content);
bool IsPubType2(const PubFilter& pub, std::string_view content);

}  // namespace tovik
