/*
 * Lays the tool GUI's windows and controls over Dear ImGui, with labels drawn from rich-text runs.
 * Window sets currentWindow while its content runs, and the controls take their ImGui ids from
 * that window's counters, so an item is known from pass to pass by its place in the call order.
 * Open horizontal rows form a stack that decides whether an item goes beside the last one or below
 * it. Row widths and scroll positions are remembered between passes, because a layout made in one
 * go cannot know what comes later.
 */
#include "engine/gui/Gui.h"

#include <imgui.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/gui/ImmediateGui.h"
#include "engine/gui/RichText.h"

namespace engine::gui {
namespace {

// Window paints the title bar itself, since ImGui's own is switched off, and starts the content
// below this height.
constexpr float kTitleHeight = 24.0f;

// One open horizontal row. The id finds its width from the last pass, items counts what has been
// placed, and a negative flexEndX means that no flexible space has been put in.
struct Row {
  ImGuiID id = 0;
  int items = 0;
  float flexEndX = -1.0f;
};

// Lives on the stack of Window for one pass. The rectangle is what Window returns, so DragWindow
// moves the window by changing it.
struct WindowState {
  Rect rect;
  int nextItem = 0;
  int nextRow = 0;
};

// The state of the window being drawn and of the rows open in it.
WindowState* currentWindow = nullptr;
std::vector<Row> rows;
// Per row, how wide its items after the flexible space were last pass.
std::map<ImGuiID, float> trailingWidths;
// Per scroll view, the position it reported last pass.
std::map<ImGuiID, Vec2> reportedScroll;

std::function<void(const std::string&)> clipboardSet;
std::function<std::string()> clipboardGet;
std::string localClipboard;

// Relies on the atlas order, regular first and bold second. With a single font, bold text uses the
// regular one.
ImFont* FontOf(bool bold) {
  ImFontAtlas* fonts = ImGui::GetIO().Fonts;
  return bold && fonts->Fonts.Size > 1 ? fonts->Fonts[1] : fonts->Fonts[0];
}

// Takes red from the top byte and alpha from the lowest: 0xff8000ff becomes red 255, green 128,
// blue 0, alpha 255.
ImU32 ToImColour(std::uint32_t rgba) {
  return IM_COL32((rgba >> 24) & 0xff, (rgba >> 16) & 0xff, (rgba >> 8) & 0xff, rgba & 0xff);
}

// Every item of a horizontal row but the first goes to the right of the one
// before.
void BeforeItem() {
  if (rows.empty()) return;
  if (rows.back().items++ > 0) ImGui::SameLine();
}

// The caller must pop the id again. As ids follow the call order, an item that appears or vanishes
// shifts the ids of those after it in the window.
void PushItemId() { ImGui::PushID(currentWindow ? currentWindow->nextItem++ : 0); }

// Measures the runs as a single line: widths add up and the tallest run gives the height.
ImVec2 MeasureRuns(const std::vector<TextRun>& runs) {
  ImVec2 size(0.0f, 0.0f);
  for (const TextRun& run : runs) {
    const ImVec2 s = FontOf(run.bold)->CalcTextSizeA(FontOf(run.bold)->FontSize, 1.0e9f, 0.0f, run.text.c_str());
    size.x += s.x;
    size.y = std::max(size.y, s.y);
  }
  return size;
}

// Draws the runs on one line from `at`, clipped by the current clip rect,
// the fonts scaled by `scale`.
void DrawRuns(ImDrawList* draw, ImVec2 at, const std::vector<TextRun>& runs, float scale = 1.0f) {
  for (const TextRun& run : runs) {
    ImFont* font = FontOf(run.bold);
    const float size = font->FontSize * scale;
    draw->AddText(font, size, at, ToImColour(run.rgba), run.text.c_str());
    at.x += font->CalcTextSizeA(size, 1.0e9f, 0.0f, run.text.c_str()).x;
  }
}

// A label centred in the rectangle, shrunk to fit its width.
void DrawCentred(ImVec2 min, ImVec2 max, std::string_view text) {
  const auto runs = ParseRichText(text);
  ImVec2 size = MeasureRuns(runs);
  const float room = max.x - min.x - 4.0f;
  // Only shrinks, never enlarges. Text 200 wide in a rectangle 104 wide has room for 100 and is
  // drawn at half size; the lower limit of 1 keeps the scale positive in a very narrow rectangle.
  const float scale = size.x > room && size.x > 0.0f ? std::max(room, 1.0f) / size.x : 1.0f;
  size.x *= scale;
  size.y *= scale;
  const ImVec2 at((min.x + max.x - size.x) * 0.5f, (min.y + max.y - size.y) * 0.5f);
  ImGui::PushClipRect(min, max, true);
  DrawRuns(ImGui::GetWindowDrawList(), at, runs, scale);
  ImGui::PopClipRect();
}

// A fixed size is kept where the window has room for it, else it shrinks to
// the room left (a small window's button stays inside the window).
ImVec2 ItemSize(std::string_view text, float width, float height) {
  const ImVec2 textSize = MeasureRuns(ParseRichText(text));
  const ImGuiStyle& style = ImGui::GetStyle();
  ImVec2 size(width > 0.0f ? width : textSize.x + style.FramePadding.x * 2.0f,
              height > 0.0f ? height : textSize.y + style.FramePadding.y * 2.0f);
  const ImVec2 room = ImGui::GetContentRegionAvail();
  // In a row the width is left alone, as the items share the line; the height is limited in both
  // cases.
  if (rows.empty() && room.x > 1.0f) size.x = std::min(size.x, room.x);
  if (room.y > 1.0f) size.y = std::min(size.y, room.y);
  return size;
}

}  // namespace

Rect Window(int id, Rect rect, const std::function<void(int id)>& content, std::string_view title,
            bool takesPointer) {
  ImGui::SetNextWindowPos(ImVec2(rect.x, rect.y), ImGuiCond_Always);
  ImGui::SetNextWindowSize(ImVec2(rect.width, rect.height), ImGuiCond_Always);
  // The name comes from the id and not from the title, so ImGui keeps treating it as the same
  // window when the title changes.
  const std::string name = "##gui-window-" + std::to_string(id);
  const ImGuiWindowFlags flags = (takesPointer ? ImGuiWindowFlags_None : ImGuiWindowFlags_NoInputs) |
                                  ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                      ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                                      ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoScrollbar |
                                      ImGuiWindowFlags_NoScrollWithMouse;
  WindowState state{rect};
  // Kept so that a window opened inside another's content gives the outer one its state back.
  WindowState* outer = currentWindow;
  currentWindow = &state;
  if (ImGui::Begin(name.c_str(), nullptr, flags)) {
    const ImVec2 origin = ImGui::GetWindowPos();
    ImGui::GetWindowDrawList()->AddRectFilled(origin, ImVec2(origin.x + rect.width, origin.y + kTitleHeight),
                                              ImGui::GetColorU32(ImGuiCol_TitleBgActive), 4.0f);
    DrawCentred(origin, ImVec2(origin.x + rect.width, origin.y + kTitleHeight), title);
    ImGui::SetCursorPosY(kTitleHeight + ImGui::GetStyle().WindowPadding.y);
    content(id);
    while (!rows.empty()) EndHorizontal();
  }
  // ImGui wants End after every Begin, even one that returned false, so this stands outside the
  // condition.
  ImGui::End();
  currentWindow = outer;
  // Comes after the content, so the rectangle noted already includes a drag made in this pass.
  if (ImmediateGui* gui = ImmediateGui::Current(); gui != nullptr && takesPointer) gui->NoteWindow(state.rect);
  return state.rect;
}

void DragWindow(Rect strip) {
  if (currentWindow == nullptr) return;
  // The strip is an overlay: putting the cursor back keeps it from taking room in the layout.
  const ImVec2 keep = ImGui::GetCursorPos();
  // Cuts the strip at the window's right edge. In a window 400 wide, a strip at x 10 with width
  // kLargest becomes 390 wide.
  const float width = std::min(strip.width, currentWindow->rect.width - strip.x);
  ImGui::SetCursorPos(ImVec2(strip.x, strip.y));
  ImGui::InvisibleButton("##drag-strip", ImVec2(std::max(width, 1.0f), std::max(strip.height, 1.0f)));
  // The zero threshold lets the drag follow from the first pixel. The move shows on the next pass,
  // and only if the caller hands the returned rectangle back to Window, which sets the position
  // each time.
  if (ImGui::IsItemActive() && ImGui::IsMouseDragging(ImGuiMouseButton_Left, 0.0f)) {
    const ImVec2 delta = ImGui::GetIO().MouseDelta;
    currentWindow->rect.x += delta.x;
    currentWindow->rect.y += delta.y;
  }
  ImGui::SetCursorPos(keep);
}

bool Button(std::string_view text, float width, float height) {
  BeforeItem();
  PushItemId();
  // ImGui gets a label with no visible part, only for the id and the frame; the rich text is then
  // drawn over the item's rectangle.
  const bool pressed = ImGui::Button("##button", ItemSize(text, width, height));
  DrawCentred(ImGui::GetItemRectMin(), ImGui::GetItemRectMax(), text);
  ImGui::PopID();
  return pressed;
}

bool Toggle(bool value, std::string_view text, float width, float height) {
  BeforeItem();
  PushItemId();
  const float box = ImGui::GetFrameHeight();
  // A given width is the least: the box and the whole label always fit.
  ImVec2 size = ItemSize(text, 0.0f, height);
  size.x = std::max(width, size.x + box + ImGui::GetStyle().ItemInnerSpacing.x);
  const bool clicked = ImGui::InvisibleButton("##toggle", size);
  const ImVec2 min = ImGui::GetItemRectMin();
  const ImVec2 max = ImGui::GetItemRectMax();
  ImDrawList* draw = ImGui::GetWindowDrawList();
  const float top = (min.y + max.y - box) * 0.5f;
  const ImU32 frame = ImGui::GetColorU32(ImGui::IsItemHovered() ? ImGuiCol_FrameBgHovered : ImGuiCol_FrameBg);
  draw->AddRectFilled(ImVec2(min.x, top), ImVec2(min.x + box, top + box), frame, 3.0f);
  if (value) {
    const float pad = box * 0.25f;
    draw->AddRectFilled(ImVec2(min.x + pad, top + pad), ImVec2(min.x + box - pad, top + box - pad),
                        ImGui::GetColorU32(ImGuiCol_CheckMark), 2.0f);
  }
  const auto runs = ParseRichText(text);
  const ImVec2 textSize = MeasureRuns(runs);
  ImGui::PushClipRect(min, max, true);
  DrawRuns(draw, ImVec2(min.x + box + ImGui::GetStyle().ItemInnerSpacing.x, (min.y + max.y - textSize.y) * 0.5f),
           runs);
  ImGui::PopClipRect();
  ImGui::PopID();
  return clicked ? !value : value;
}

bool ToggleLine(bool value, std::string_view text) {
  BeforeItem();
  // A line scrolled out of view only keeps its place: long lists stay cheap.
  const float height = ImGui::GetTextLineHeight();
  if (!ImGui::IsRectVisible(ImVec2(ImGui::GetContentRegionAvail().x, height))) {
    ImGui::Dummy(ImVec2(1.0f, height));
    // Uses up the number PushItemId would have taken, so the ids of later items do not change as
    // lines scroll in and out of view.
    if (currentWindow != nullptr) ++currentWindow->nextItem;
    return value;
  }
  PushItemId();
  const bool clicked = ImGui::Selectable("##line", value, ImGuiSelectableFlags_None, ImVec2(0.0f, height));
  DrawRuns(ImGui::GetWindowDrawList(), ImGui::GetItemRectMin(), ParseRichText(text));
  ImGui::PopID();
  return clicked ? !value : value;
}

void Label(std::string_view text) {
  BeforeItem();
  const auto runs = ParseRichText(text);
  // Runs follow each other on a line; a line break in a run starts the next.
  bool continueLine = false;
  // A run "a\nb" followed by a run "c" gives two lines, "a" and "bc": the last piece of each run
  // leaves its line open for the next run.
  for (const TextRun& run : runs) {
    std::string_view rest = run.text;
    ImGui::PushFont(FontOf(run.bold));
    ImGui::PushStyleColor(ImGuiCol_Text, ToImColour(run.rgba));
    while (true) {
      const std::size_t newline = rest.find('\n');
      const std::string_view line = rest.substr(0, newline);
      if (continueLine) ImGui::SameLine(0.0f, 0.0f);
      ImGui::TextUnformatted(line.data(), line.data() + line.size());
      if (newline == std::string_view::npos) {
        continueLine = true;
        break;
      }
      continueLine = false;
      rest = rest.substr(newline + 1);
    }
    ImGui::PopStyleColor();
    ImGui::PopFont();
  }
  // An empty label still places an item, so it takes up a line and a row's next SameLine has
  // something to follow.
  if (runs.empty()) ImGui::TextUnformatted("");
}

void BeginHorizontal() {
  BeforeItem();
  const int index = currentWindow ? currentWindow->nextRow++ : 0;
  Row row;
  // Built from the row's number in the window, so the same row finds its entry in trailingWidths
  // on the next pass while the order of rows holds.
  row.id = ImGui::GetID(("##row-" + std::to_string(index)).c_str());
  rows.push_back(row);
  // The group makes the whole row one item to whatever encloses it, which is why BeforeItem ran
  // before this row was pushed.
  ImGui::BeginGroup();
}

void EndHorizontal() {
  if (rows.empty()) return;
  const Row row = rows.back();
  if (row.flexEndX >= 0.0f && row.items > 0) {
    // Must be read before EndGroup, which makes the group the last item. If the space ended at 300
    // and the last item ends at 380, 80 is stored, gaps included; with nothing after the space it
    // is 0.
    trailingWidths[row.id] = std::max(0.0f, ImGui::GetItemRectMax().x - row.flexEndX);
  }
  rows.pop_back();
  ImGui::EndGroup();
}

void FlexibleSpace() {
  BeforeItem();
  // On a row's first pass no width is known, so the space takes all the room and the items after
  // it land too far right; the next pass puts them in place.
  float trailing = 0.0f;
  if (!rows.empty()) {
    if (auto it = trailingWidths.find(rows.back().id); it != trailingWidths.end()) trailing = it->second;
  }
  const float width = std::max(1.0f, ImGui::GetContentRegionAvail().x - trailing);
  ImGui::Dummy(ImVec2(width, 1.0f));
  if (!rows.empty()) rows.back().flexEndX = ImGui::GetItemRectMax().x;
}

void Space(float pixels) {
  // The gap follows the layout: sideways in a row, downwards outside one.
  if (!rows.empty()) {
    BeforeItem();
    ImGui::Dummy(ImVec2(pixels, 1.0f));
    return;
  }
  ImGui::Dummy(ImVec2(1.0f, pixels));
}

Vec2 BeginScrollView(Vec2 position, float height, bool boxed) {
  BeforeItem();
  PushItemId();
  const ImGuiID id = ImGui::GetID("##scroll");
  ImGui::BeginChild(id, ImVec2(0.0f, height), boxed, ImGuiWindowFlags_HorizontalScrollbar);
  Vec2 shown(ImGui::GetScrollX(), ImGui::GetScrollY());
  // A position equal to the one last reported means the caller only handed it back, so the user's
  // scrolling stands. After a report of (0, 120), passing (0, 0) moves the view to its top. On the
  // first pass nothing has been reported and the position passed in is not used.
  auto reported = reportedScroll.find(id);
  if (reported != reportedScroll.end() && (reported->second.x != position.x || reported->second.y != position.y)) {
    // The caller moved the view (back to its top, say).
    ImGui::SetScrollX(position.x);
    ImGui::SetScrollY(position.y);
    shown = position;
  }
  reportedScroll[id] = shown;
  return shown;
}

void EndScrollView(bool lockToEnd) {
  // Has to come after the last item and before EndChild: it scrolls to the cursor, which is then
  // at the end of the content.
  if (lockToEnd) ImGui::SetScrollHereY(1.0f);
  ImGui::EndChild();
  // Matches the PushItemId in BeginScrollView, which stays in force for the whole content.
  ImGui::PopID();
}

void SetClipboardText(std::string text) {
  if (clipboardSet) {
    clipboardSet(text);
    return;
  }
  localClipboard = std::move(text);
}

std::string ClipboardText() { return clipboardGet ? clipboardGet() : localClipboard; }

// Either function may be empty; that direction then uses the in-process string.
void UseClipboard(std::function<void(const std::string&)> set, std::function<std::string()> get) {
  clipboardSet = std::move(set);
  clipboardGet = std::move(get);
}

}  // namespace engine::gui
