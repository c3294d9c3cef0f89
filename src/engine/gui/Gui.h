#pragma once

#include <functional>
#include <limits>
#include <string>
#include <string_view>

#include "engine/core/Vec2.h"

// A small immediate-mode GUI for developer tools, drawn over the game in
// target pixels with the origin at the top-left (y grows down). Calls are
// made from a GuiComponent's OnGUI; texts take "<color=#rrggbbaa>…</color>"
// and "<b>…</b>". Only builds with developer tools have it.
namespace engine::gui {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  bool Contains(Vec2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
};

constexpr float kLargest = std::numeric_limits<float>::max();

// A window at `rect`; `content` draws inside it. Returns the rectangle the
// window has after this pass (moved when its drag strip was dragged). A
// window that does not take the pointer only shows (the game's touches pass
// through it).
Rect Window(int id, Rect rect, const std::function<void(int id)>& content, std::string_view title,
            bool takesPointer = true);
// Inside a window's content: the window can be dragged by this strip of its
// own rectangle (window-relative; a width of kLargest spans the window).
void DragWindow(Rect strip);

// True on the frame the button was pressed and released over.
bool Button(std::string_view text, float width = 0.0f, float height = 0.0f);
// A check box with its label; returns the new value.
bool Toggle(bool value, std::string_view text, float width = 0.0f, float height = 0.0f);
// A full-width line that shows whether it is on; returns the new value.
bool ToggleLine(bool value, std::string_view text);
void Label(std::string_view text);

// Items between these sit side by side.
void BeginHorizontal();
void EndHorizontal();
// In a horizontal row: the space that pushes the items after it to the
// row's right end.
void FlexibleSpace();
void Space(float pixels);

// A scroll view filling the width; a height of 0 takes what is left of the
// window, a negative one leaves that much below it. `boxed` draws a frame.
// Returns the scroll position to pass again next pass.
Vec2 BeginScrollView(Vec2 position, float height = 0.0f, bool boxed = true);
// `lockToEnd` keeps the view scrolled to its bottom.
void EndScrollView(bool lockToEnd = false);

// The system clipboard (an in-process one where there is no window).
void SetClipboardText(std::string text);
std::string ClipboardText();
// The window host connects the desktop's clipboard here.
void UseClipboard(std::function<void(const std::string&)> set, std::function<std::string()> get);

}  // namespace engine::gui
