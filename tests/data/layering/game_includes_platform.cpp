// Game code reaching a platform stand-in directly: must not compile.
#include "platform/store/sqlite_store.h"
