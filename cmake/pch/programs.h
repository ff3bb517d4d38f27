// The programs' precompiled prefix: the libraries' one and what the programs know of their build.
#pragma once

#include "app/build_info.h"
#include "common.h"
