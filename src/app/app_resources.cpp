#include "app/app_resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must stand outside any namespace.
static void initTovikResources() {
    Q_INIT_RESOURCE(tovik_at);
}

namespace tovik {

void initAppResources() {
    static const bool done = (initTovikResources(), true);
    (void)done;
}

}  // namespace tovik
