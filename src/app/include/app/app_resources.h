// The pictures of the program (logo, icon), compiled into it.
#pragma once

namespace tovik {

// Registers them; a static library's resources are not registered by themselves.
void initAppResources();

}  // namespace tovik
