#pragma once

namespace orvant {

// A window that is not modal but should, when first shown, be placed as the modal dialogs are:
// over the active window, on the screen and clear of the windows kept on top. Set as a dynamic
// property, true, on the window.
inline constexpr char kPlaceClearWhenShown[] = "orvantPlaceClearWhenShown";

} // namespace orvant
