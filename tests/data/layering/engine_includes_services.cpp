// An engine source reaching up into the service requests: must not compile.
#include "services/ad_requests.h"
