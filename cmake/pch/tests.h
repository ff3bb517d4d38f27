// The tests' precompiled prefix: the programs' one, GoogleTest, which every test reads, and
// where the tests find their data and the programs they start.
#pragma once

#include <gtest/gtest.h>

#include "programs.h"
#include "tests/support/build_paths.h"
