// The tests' precompiled prefix: the libraries' one and GoogleTest, which every test reads.
#pragma once

#include <gtest/gtest.h>

#include "common.h"
