// A platform stand-in reaching into the service requests: must not compile.
#include "services/ad_platform.h"
