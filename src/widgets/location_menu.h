#pragma once
// The menu of a row or a clock: its location setup and its alarm list. It opens on a right
// click, and from the keyboard with the Menu key or Shift+F10 while the widget has the focus.

#include <functional>

class QWidget;

namespace orvant {

struct LocationMenuEntries {
    std::function<void()> locationSetup;
    std::function<void()> alarmList;
};

// Offers the menu on `widget` and on its children that pass their menu request on.
void offerLocationMenu(QWidget* widget, LocationMenuEntries entries);

} // namespace orvant
