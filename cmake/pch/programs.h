// The programs' precompiled prefix: the libraries' one and what the programs know of their build.
#pragma once

#include "common.h"
#include "app/build_info.h"
