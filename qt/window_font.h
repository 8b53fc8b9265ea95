// The window's fonts on Qt. Qt's device-independent pixels are pixels at 96 pixels per inch: on
// a screen of another density Qt scales fonts, places and sizes by the same ratio, so the layout
// keeps its proportions. The heights and the stand-in are the shared window's
// (window/controls.json).
#pragma once

class QWidget;

namespace rumbalis {

// The layout's font, "MS Sans Serif", is drawn in its stand-in (FreeSans, fonts-freefont-ttf,
// which Debian has and whose widths come nearest). Called before the window is built.
void UseFontStandIn();

// The layout file holds the font family and each control's style but cannot hold a height in
// pixels: this gives the window its height and every bold control the bold height.
void ApplyFontHeights(QWidget& window);

}  // namespace rumbalis
