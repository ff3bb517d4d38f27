#pragma once
// The elements of web/shell.html the game reaches by selector.
namespace web {

inline constexpr const char* kCanvas = "#canvas";
inline constexpr const char* kFrame = "#frame";  // the canvas's box in the page's layout

}  // namespace web
