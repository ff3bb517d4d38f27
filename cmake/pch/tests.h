// The tests' precompiled prefix: the libraries' one and GoogleTest, which every test reads.
#pragma once

#include "common.h"

#include <gtest/gtest.h>
