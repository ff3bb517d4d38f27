// Precompiled once and prefixed to every file of the libraries and programs: the standard
// library's common parts and nlohmann/json, which nearly every file reads through the engine's
// component header. Only headers that change with the compiler, never with the game, go here.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>
